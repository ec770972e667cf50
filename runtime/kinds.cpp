/*
 * Turns the short rows of a level's tables into the Chains, Steps and OneOffs that they stand for.
 * Each conversion copies what its row says into plain fields, and adds closures where a puzzle has
 * to judge clicks. Those closures run later against a Mechanism: they listen to its children, keep
 * or read the entry, and call complete() once the solution shows and the gates are open. A toggle
 * is the exception, as it goes both ways and so runs as a behaviour of its own that reads its
 * state from Data.
 */
#include "runtime/kinds.h"

#include <algorithm>
#include <memory>

#include "runtime/mechanism.h"

namespace runtime {
namespace {

using engine::Clip;

/// Long enough to see the last wheel or button settle before the lock opens.
constexpr Millis openingDelay = 400ms;

/// What a click step waits for a click on.
const Need clickable{"mc"};

void sound(Mechanism& symbol, Presses presses) {
    if (presses == Presses::Click) symbol.game().playsound("click");
}

// An empty flag must give an empty list, not a list that holds one nameless flag.
Flags unlessEmpty(const Flag& flag) {
    return flag.empty() ? Flags{} : Flags{flag};
}

/// Judges one press of an order puzzle, given the entry so far.
/// Shows how many presses the entry holds, on the child that the puzzle names for it.
void showProgress(Mechanism& symbol, const OrderPuzzle& puzzle, const std::string& str) {
    if (puzzle.progress.empty()) return;
    // Every button name has exactly one "S", so counting them counts the presses: "S9S7" shows
    // frame 3, and a cleared entry frame 1.
    symbol.child(puzzle.progress).show(static_cast<int>(std::ranges::count(str, 'S')) + 1);
}

void orderclickfun(Mechanism& symbol, const OrderPuzzle& puzzle, std::string& str, const std::string& name) {
    Clip& button = symbol.child(name);
    button.show(2);
    button.after(puzzle.flash, [&button, &puzzle] {
        button.show(1);
        if (puzzle.afterglow.empty()) return;
        Clip& glow = button.child(puzzle.afterglow);
        glow.playFrom(2);
        glow.after(puzzle.lingers, [&glow] { glow.show(1); });
    });

    str += name;
    // Ending both with an "S" keeps "S1" from passing for the start of "S10".
    if (!(puzzle.correctstring + "S").starts_with(str + "S")) {
        symbol.debug("WRONG");
        // The wrong press is dropped too, and does not start the new entry. With "S9S7S2",
        // pressing S9 twice leaves nothing, and S9 must be pressed again.
        str.clear();
        showProgress(symbol, puzzle, str);
        return;
    }
    symbol.debug("correct");
    showProgress(symbol, puzzle, str);
    sound(symbol, puzzle.rightPresses);
    // If the gates are closed here the full entry stays, so the next press makes it too long and
    // clears it. The order must then be entered again from its start.
    if (str == puzzle.correctstring && symbol.gatesOpen()) {
        symbol.debug("SUCCESS WIN");
        symbol.complete();
    }
}

class Toggle : public engine::Behaviour {
public:
    Toggle(Clip& clip, GameMc& game, ToggleSwitch row) : clip_(clip), game_(game), row_(std::move(row)) {}

    void onFrame(int frame) override {
        Data& data = game_.data();
        const bool on = data.isSet(row_.on) && !data.isSet(row_.off);
        // The flags decide, not the frame that the clip happens to be on. A mismatch only moves
        // the clip, and arming and onState wait for the right frame.
        if (frame != frameFor(on)) return clip_.show(frameFor(on));
        // A mirror shows the state and tells onState, but takes no clicks and sets no clues.
        if (!clip_.isMirror()) {
            if (on) data.setAll(row_.clues);
            clip_.arm(clip_.child("mc"), engine::EventType::Click, [this, on] { flip(!on); });
        }
        if (row_.onState) row_.onState(clip_, on, clicked_);
    }

private:
    static int frameFor(bool on) { return on ? 2 : 1; }

    void flip(bool on) {
        game_.playsound("click");
        // Both flags and clicked_ must be written before show(), since onFrame reads them to
        // choose the frame and to tell onState.
        game_.data().set(row_.on, on);
        game_.data().set(row_.off, !on);
        clicked_ = true;
        clip_.show(frameFor(on));
    }

    Clip& clip_;
    GameMc& game_;
    ToggleSwitch row_;
    bool clicked_ = false;
};

}  // namespace

void turnWheel(Clip& wheel) {
    // Frames count from 1, so the remainder is taken before adding: of 5 faces, 3 leads to 4, and
    // 5 leads to 0 + 1 = 1.
    wheel.show(wheel.frame() % wheel.length() + 1);
}

std::vector<Need> needsOf(const std::string& prefix, int count, int frames) {
    std::vector<Need> needs;
    for (const std::string& name : numbered(prefix, count)) needs.push_back({name, frames});
    return needs;
}

DropStep::operator Step() const {
    return {.done = unlessEmpty(flag), .segment = segment};
}

ClickStep::operator Step() const {
    // The closure copies the setting instead of holding the row, which may be a temporary, as it
    // is in Opener.
    const auto movefun = [how = presses](Mechanism& symbol) {
        // Gates are tested on arming and not on the click, so one that is set later has no effect
        // until the step is armed again.
        if (!symbol.gatesOpen()) return;
        symbol.onClick(clickable.child, [&symbol, how] {
            sound(symbol, how);
            symbol.complete();
        });
    };
    return {.done = {flag}, .segment = segment, .arm = movefun, .gates = gates, .needs = {clickable}, .goTo = goTo};
}

WheelStep::operator Step() const {
    // Each wheel with the face that it must show.
    std::vector<Need> faces;
    // The size before each push numbers the wheel: code {3, 1, 4} gives N1 face 3, N2 face 1 and
    // N3 face 4.
    for (const int face : code) faces.push_back({wheels + std::to_string(faces.size() + 1), face});

    // Runs after every turn, so the wheels can be set in any order. With closed gates a right code
    // does nothing, and setting the gates later does not test it again: a click has to bring the
    // wheels back to it.
    const auto clickFun21 = [faces](Mechanism& symbol) {
        const auto dialled = [&](const Need& face) { return symbol.child(face.child).frame() == face.frames; };
        if (std::ranges::all_of(faces, dialled) && symbol.gatesOpen()) symbol.complete();
    };
    const auto clickFun2 = [clickFun21, how = presses](Mechanism& symbol, const std::string& wheel) {
        sound(symbol, how);
        turnWheel(symbol.child(wheel));
        clickFun21(symbol);
    };
    const auto arm = [faces, clickFun2](Mechanism& symbol) {
        for (const Need& face : faces) {
            symbol.onClick(face.child, [&symbol, clickFun2, wheel = face.child] { clickFun2(symbol, wheel); });
        }
    };
    // The wheels' positions are in no flag, so a solved lock is redrawn from its code.
    const auto restore = [faces](Mechanism& symbol) {
        for (const Need& face : faces) symbol.child(face.child).show(face.frames);
    };
    return {.done = {solved},
            .segment = opening,
            .arm = arm,
            .restore = restore,
            .gates = gates,
            .needs = faces,
            .usesUp = usesUp,
            .delay = openingDelay};
}

WheelLock::operator Chain() const {
    return {.symbol = symbol,
            .steps = {WheelStep{code, gates, solved, usesUp, opening, presses, wheels}},
            .rewards = rewards};
}

OrderPuzzle::operator Chain() const {
    // The handlers share one copy of the puzzle, as the row itself may be gone when they run.
    const auto arm = [puzzle = std::make_shared<const OrderPuzzle>(*this)](Mechanism& mechanism) {
        if (puzzle->arming == Arming::OnlyWithGates && !mechanism.gatesOpen()) return;
        // Made anew on each arming and shared by all the buttons, so a half-finished entry is lost
        // when the step is armed again.
        const auto str = std::make_shared<std::string>();
        showProgress(mechanism, *puzzle, *str);
        for (const std::string& name : numbered("S", puzzle->buttons)) {
            mechanism.onClick(name, [&mechanism, puzzle, str, name] { orderclickfun(mechanism, *puzzle, *str, name); });
        }
    };
    const Step step{.done = {solved},
                    .segment = opening,
                    .arm = arm,
                    .gates = gates,
                    .needs = needsOf("S", buttons, 2),
                    .usesUp = usesUp,
                    .delay = openingDelay};
    Chain chain{.symbol = symbol, .steps = {step}, .rewards = rewards};
    Step& waiting = chain.steps.front();
    // One frame for the empty entry and one for each press: "S9S7S2" needs 3 + 1 = 4.
    if (!progress.empty())
        waiting.needs.push_back(
            {.child = progress, .frames = static_cast<int>(std::ranges::count(correctstring, 'S')) + 1});
    if (!afterglow.empty()) {
        for (const std::string& button : numbered("S", buttons))
            waiting.needs.push_back({.child = button + "." + afterglow, .frames = 2});
    }
    return chain;
}

Opener::operator Chain() const {
    return {.symbol = symbol, .steps = {ClickStep{flag, opening, presses}}, .rewards = rewards};
}

Target::operator Chain() const {
    Chain chain{
        .symbol = symbol, .steps = {DropStep{flag, segment}}, .rewards = rewards, .shown = shown, .slots = slots};
    // The tool returns on the unlock frame, while the clues wait for the stop frame.
    if (givesBack != 0) chain.cues.push_back({.frame = segment.unlock, .givesBack = givesBack});
    if (!clues.empty()) chain.cues.push_back({.frame = segment.stop, .sets = clues});
    return chain;
}

PieceAnimation::operator Chain() const {
    return {.symbol = symbol, .steps = {DropStep{flag, lockedUntil(last)}}};
}

TakeClip::operator Chain() const {
    return {.symbol = symbol, .rewards = {reward}};
}

LockedAnimation::operator Chain() const {
    // Without a done flag nothing records that it has played, and rewinding readies it for the
    // next time.
    return {.symbol = symbol, .steps = {Step{.segment = segment}}, .ending = Chain::Ending::Rewinds};
}

ExitAnimation::operator Chain() const {
    Chain chain{.symbol = symbol,
                .steps = {Step{
                    .done = when, .segment = segment, .playsWhenDone = true, .playedWhen = over, .playFrom = playFrom}},
                .ending = Chain::Ending::Exits};
    // The flags that playedWhen tests are the ones this cue sets, which is how a finished exit is
    // known later. Without them no cue is added.
    if (!over.empty()) chain.cues = {{.frame = segment.stop, .sets = over}};
    return chain;
}

ToggleSwitch::operator OneOff() const {
    return {symbol, [row = *this](Clip& clip, GameMc& game) { clip.behave<Toggle>(clip, game, row); }};
}

}  // namespace runtime

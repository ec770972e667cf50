/*
 * Makes one random move at a time on a running game. act() passes to actInGame() if the
 * walkthrough's level is hosted and shows a scene, and to actOutsideGame() if not. In the game a
 * roll against a table of odds picks the move, and the helpers then choose where to press or what
 * to drag. All random choices come from one generator through below(), so an added, dropped or
 * reordered draw changes everything that a seed does afterwards. A press may stay down from one
 * move to the next, so the helpers that press look at isPressed() first.
 */
#include "tools/player/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/player/errors.h"
#include "tools/player/invariants.h"
#include "tools/player/sight.h"

namespace player {
namespace {

enum class Move {
    PressTarget,
    PressAnywhere,
    Drag,
    Wait,
    Settle,
    CopyStep,
    Wander,
    Scroll,
    Hold,
    Stray,
    Leave,
    Switch,
    Pause,
    Deactivate,
    Home,
    Restart,
};

/// Out of a thousand. Going home and restarting are rare because loading the level costs as much as hundreds of
/// other moves.
constexpr std::array<std::pair<Move, int>, 16> odds{{
    {Move::PressTarget, 370},
    {Move::PressAnywhere, 70},
    {Move::Drag, 150},
    {Move::Wait, 170},
    {Move::Settle, 40},
    {Move::CopyStep, 30},
    {Move::Wander, 20},
    {Move::Scroll, 25},
    {Move::Hold, 25},
    {Move::Stray, 30},
    {Move::Leave, 20},
    {Move::Switch, 20},
    {Move::Pause, 15},
    {Move::Deactivate, 11},
    {Move::Home, 2},
    {Move::Restart, 2},
}};

// Takes each share off the roll until it falls below zero, so a move owns as many rolls as its
// share. A roll of 450 is 80 after PressTarget, 10 after PressAnywhere and -140 after Drag, so it
// means Drag.
Move moveFor(int roll) {
    for (const auto& [move, share] : odds) {
        roll -= share;
        if (roll < 0) return move;
    }
    // The shares add up to 1000, so no roll from 0 to 999 gets here. Were they to add up to less,
    // the rolls left over would become Wait.
    return Move::Wait;
}

// Goes by the clip's own name, not its path. The pause and sound buttons among these have moves of
// their own, with far lower odds than PressTarget.
bool isControl(const Clip& clip) {
    const std::string& name = clip.name();
    return name == "pausebut" || name == "btnMute" || name == "effectsoundbtn" || name == "pauseMc" ||
           name == "mcContent" || name == "mcContainer";
}

}  // namespace

Monkey::Monkey(Player& player, const Walkthrough& walkthrough, std::uint64_t seed)
    : player_(player), session_(player.session), walkthrough_(walkthrough), random_(seed) {}

// The standard distributions differ from one library to the next.
int Monkey::below(std::size_t limit) {
    // The standard fixes the numbers that mt19937_64 gives, and a remainder is the same
    // everywhere. The limit must not be 0, so a list given to pick() must not be empty.
    return static_cast<int>(random_() % limit);
}

Point Monkey::anywhere() {
    // Braces evaluate from left to right, so x is drawn before y with every compiler. Arguments in
    // a plain call could be drawn in either order.
    return {static_cast<float>(below(800)), static_cast<float>(below(480))};
}

Point Monkey::within(const Clip& clip) {
    // Only the part on the stage can be pressed. A clip that lies wholly off it gives an empty
    // rectangle, and a point anywhere instead.
    const engine::Rect bounds = clip.stageBounds().intersected(engine::stageRect);
    if (bounds.empty()) return anywhere();
    // From 0.10 to 0.90, which keeps off the edges: a clip 200 wide whose left is at 50 gives
    // about 70 to 230.
    const auto share = [&] { return static_cast<float>(10 + below(81)) / 100; };
    return {std::floor(bounds.left + bounds.width * share()), std::floor(bounds.top + bounds.height * share())};
}

void Monkey::act(const Walkthrough::Step& due) {
    try {
        // isHosted() is asked first, as it also makes sure that there is a controller for
        // HostedLevel to look at.
        if (player_.navigator.isHosted(walkthrough_.level()) && HostedLevel(session_.stage()).scene() != nullptr) {
            actInGame(due);
        } else {
            actOutsideGame();
        }
    } catch (const Failure&) {
        // Much of what a monkey tries cannot be done. Only a Fault counts against the game.
    }
}

void Monkey::actOutsideGame() {
    // Seldom at random, since Play on the title page throws the game away.
    if (chance(70)) return player_.navigator.resume(walkthrough_.level());
    // Each chance is drawn from what the ones before leave over: of a hundred moves about 70
    // resume, 15 wait, 9 click anywhere and 6 go for a target.
    if (chance(50)) return linger();
    if (chance(60)) return click(anywhere());
    const auto targets = targetsIn(session_.stage().root());
    if (!targets.empty()) click(within(*pick(targets)));
}

void Monkey::actInGame(const Walkthrough::Step& due) {
    const HostedLevel level(session_.stage());
    // Nothing happens behind a pause screen or an input lock, so it does not stay there long.
    const bool paused = level.controller().child("pauseMc").frame() != 1 ||
                        !isWithin(session_.stage().targetAt({2, 2}), level.controller());
    // Some moves are still drawn from the table while the level is locked or paused, so such
    // states get random input too. The lock is tested first; under it the pause screen is not
    // tapped here.
    if (isLocked(session_.stage())) {
        if (chance(35)) return session_.wait(Millis{below(1500)});
    } else if (paused && chance(50)) {
        return player_.hand.tap("pauseMc.MC");
    }

    switch (moveFor(below(1000))) {
        case Move::PressTarget:
            return pressTarget();
        case Move::PressAnywhere:
            return click(anywhere());
        case Move::Drag:
            return dragItem();
        case Move::Wait:
            return linger();
        case Move::Settle:
            return player_.hand.settle();
        case Move::CopyStep:
            return copyStep(chance(50) ? due : pick(walkthrough_.steps()));
        case Move::Wander:
            // goTo() may throw a Failure after some of its presses. act() drops it, and the next
            // move starts from wherever the game has got to.
            return player_.navigator.goTo(pick(level.tables().scenes).label);
        case Move::Scroll:
            session_.move({40, static_cast<float>(below(480))});
            return session_.wheel(below(9) - 5);
        case Move::Hold:
            // A press begun here stays down through later moves until one of them lets go.
            return session_.isPressed() ? session_.up() : session_.down(anywhere());
        case Move::Stray:
            return session_.move(anywhere());
        case Move::Leave:
            return session_.leave();
        case Move::Switch:
            return pressControl(chance(50) ? "btnMute" : "effectsoundbtn");
        case Move::Pause:
            return pressControl("pausebut");
        case Move::Deactivate:
            session_.deactivate();
            return session_.activate();
        case Move::Home:
            return pressControl("homeBtn");
        case Move::Restart:
            return restartKeepingRecord(session_, player_.navigator.packageOf(walkthrough_.level()));
    }
}

void Monkey::linger() {
    // Mostly shorter than the delays between a cause and its animation.
    session_.wait(Millis{below(chance(75) ? 120 : 700)});
}

void Monkey::click(Point at) {
    // One finger cannot press twice.
    if (session_.isPressed()) session_.up();
    session_.click(at);
}

void Monkey::pressControl(const std::string& name) {
    // Clicks the first match without asking whether a press reaches it, so whatever lies on top
    // may get the click.
    click(within(*player_.hand.find(name).front()));
}

void Monkey::pressTarget() {
    auto targets = targetsIn(*findController(session_.stage()));
    std::erase_if(targets, [](const Clip* clip) { return isControl(*clip); });
    if (targets.empty()) return click(anywhere());
    // One redraw, whatever it brings. With 2 armed among 8 targets, the chance of an armed one
    // rises from 1/4 to 7/16.
    const Clip* target = pick(targets);
    // A second draw favours what is armed.
    if (!target->showsHand()) target = pick(targets);
    const Point at = within(*target);
    click(at);
    if (chance(15)) click(at);
}

Point Monkey::dropPoint(const HostedLevel& level, Item item) {
    std::vector<const Clip*> targets;
    for (const auto& rule : level.tables().dropRules) {
        Clip* target = rule.scene == level.label() ? level.controller().find(rule.target) : nullptr;
        // A rule that does not accept the item is kept half the time, so that wrong drops are
        // tried as well.
        if (target == nullptr || (!accepts(rule, item) && chance(50))) continue;
        // The rule's own hit comes first; a rule without one that has places lends the hit of a
        // random place. If no such clip is found, the target itself is aimed at.
        const Clip* hit = target->find(rule.places.empty() || !rule.hit.empty() ? rule.hit : pick(rule.places).hit);
        targets.push_back(hit != nullptr ? hit : target);
    }
    return targets.empty() || chance(15) ? anywhere() : within(*pick(targets));
}

void Monkey::dragItem() {
    if (session_.isPressed()) return session_.up();
    const HostedLevel level(session_.stage());
    const auto slots = level.shownSlots();
    if (slots.empty()) return pressTarget();
    const Clip* slot = pick(slots);
    // Every rule draws a slot, whichever scene it belongs to, and the last slot whose item fits a
    // rule of this scene wins. A slot's frame serves as the number of its item.
    for (const auto& rule : level.tables().dropRules) {
        const Clip* other = pick(slots);
        if (rule.scene == level.label() && accepts(rule, other->frame())) slot = other;
    }
    const Point to = dropPoint(level, slot->frame());
    const Point centre = slot->stageBounds().centre();
    const bool scrolls = !reaches(*slot, centre) && !isLocked(session_.stage()) && chance(50);
    session_.down(scrolls ? *pressPoint(player_.hand.reveal(slot->frame())) : within(*slot));
    session_.move(to);
    if (chance(10)) linger();
    // In 15 of 100 drags the item stays in hand, until a later move lets go.
    if (chance(85)) session_.up();
}

void Monkey::copyStep(const Walkthrough::Step& step) {
    if (step.commands.empty()) return;
    if (session_.isPressed()) session_.up();
    // At least 1, since count - 1 commands are played in full below: of four commands, below(4)
    // gives 0 to 3 and so a count of 1 to 4.
    const std::size_t count = chance(70) ? step.commands.size() : 1 + below(step.commands.size());
    for (const Line& line : std::span(step.commands).first(count - 1)) perform(player_, line.words);

    // The last command is not waited for, so the next moves land in the middle of what it starts.
    std::vector<std::string> last = step.commands[count - 1].words;
    // Splits a tap so that just its final path is hurried: tap A B C becomes tap A B and then
    // hurry tap C. The random cut keeps two paths or more, so the first part still has one to tap.
    if (last[0] == "tap" && last.size() > 2) {
        if (chance(30)) last.resize(3 + below(last.size() - 2));
        perform(player_, Words(last).first(last.size() - 1));
        last = {last.front(), last.back()};
    }
    last.insert(last.begin(), "hurry");
    perform(player_, last);
    // Such moments are few, and are where leaving does the most harm.
    if (chance(6)) {
        linger();
        if (chance(50)) return pressControl("homeBtn");
        restartKeepingRecord(session_, player_.navigator.packageOf(walkthrough_.level()));
    }
}

}  // namespace player

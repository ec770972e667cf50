/*
 * Runs a symbol's chain as its clip moves from frame to frame. A frame shows children by their
 * flags, runs its cues and keeps the segments' locks, then may wait at a stop frame or finish the
 * chain. A waiting step's script arms children and ends in `complete`, which sets the step's flags
 * and leads on through `proceed`. Those flags live in the controller's data, so a symbol made anew
 * finds its place from them.
 */
#include "runtime/mechanism.h"

#include <utility>

#include "engine/stage.h"

namespace runtime {

void Mechanism::debug(std::string_view line) const {
    clip_.stage().log().debug(line);
}

void Mechanism::onClick(std::string_view path, engine::Action action) {
    clip_.arm(child(path), engine::EventType::Click, std::move(action));
}

void Mechanism::onPress(std::string_view path, engine::Action action) {
    clip_.arm(child(path), engine::EventType::Press, std::move(action));
}

bool Mechanism::gatesOpen() const {
    return waiting_ != nullptr && data().allSet(waiting_->gates);
}

void Mechanism::complete() {
    // Taken and cleared in one go, so a second call for the same step finds nothing waiting and
    // cannot use up items twice.
    const Step* step = std::exchange(waiting_, nullptr);
    if (step == nullptr) return;
    for (const Item item : step->usesUp) game_.visiblefalse(item);
    // Set before the delay, not after it, so the step counts as done even if the symbol is removed
    // meanwhile.
    data().setAll(step->done);
    clip_.disarm();
    if (step->delay == 0ms) {
        proceed(*step);
    } else {
        // A symbol left meanwhile shows its step done when it is made anew; an exit trigger must still lead on.
        game_.followUp(step->delay, [step, game = &game_, symbol = engine::ClipRef(clip_)] {
            if (engine::Clip* clip = symbol.get()) {
                clip->behaviour<Mechanism>().proceed(*step);
            } else if (!step->goTo.empty()) {
                game->goTo(step->goTo);
            }
        });
    }
}

// A scene to go to wins over playing on. A step whose segment stops on the frame already shown has
// nothing to play, and the clip stays put.
void Mechanism::proceed(const Step& step) {
    if (!step.goTo.empty()) {
        game_.goTo(step.goTo);
    } else if (step.segment.stop != clip_.frame()) {
        playOn(clip_, step.playFrom);
    }
}

void Mechanism::onFrame(int frame) {
    // A cue can send this clip to another frame or get it removed. The rest of the pass would then
    // work with an outdated frame number, so it is dropped.
    const auto movedOn = [&] { return clip_.frame() != frame || clip_.isRemoved(); };
    waiting_ = nullptr;
    game_.showByFlags(clip_, chain_.shown, chain_.hidden);
    for (const Cue& cue : chain_.cues) {
        if (cue.frame == frame) run(cue);
        if (movedOn()) return;
    }
    if (!clip_.isMirror()) followSegments(frame);

    for (std::size_t index = 0; index < chain_.steps.size(); ++index) {
        const Step& step = chain_.steps[index];
        if (frame == chain_.stopFrameOf(index)) return wait(step);
        // Closes the idle loop: with a stop frame of 10 and `idlesUntil` 30, the clip returns from
        // 30 to 10 for as long as the step is not done.
        if (frame == step.idlesUntil) return clip_.playFrom(chain_.stopFrameOf(index));
    }
    if (frame == chain_.lastFrame()) finish();
}

void Mechanism::run(const Cue& cue) {
    if (cue.script) cue.script(*this);
    // The script runs for a mirror too. What follows changes the game itself and is left to the
    // live symbol.
    if (clip_.isMirror()) return;
    data().setAll(cue.sets);
    for (const Item item : cue.usesUp) game_.visiblefalse(item);
    if (cue.givesBack != 0) game_.giveBack(cue.givesBack);
    if (!cue.goTo.empty()) game_.goTo(cue.goTo);
}

void Mechanism::followSegments(int frame) {
    for (const Step& step : chain_.steps) {
        if (frame == step.segment.lock) {
            data().enablefalse();
            // An unlock frame of 0 means that the segment has none, so `onRemoved` will not
            // release its lock.
            owesUnlock_ = step.segment.unlock != 0;
        }
        if (frame == step.segment.unlock) {
            data().enabletrue();
            owesUnlock_ = false;
        }
    }
}

void Mechanism::onRemoved() {
    // Replaced in mid-segment, as a piece is when its board moves on: its unlock frame will never come.
    if (owesUnlock_) data().enabletrue();
}

void Mechanism::wait(const Step& step) {
    const bool live = !clip_.isMirror();
    clip_.stop();
    restoreSlots();
    // A step that sets no flags can never be seen as done, so it waits again on each arrival.
    if (step.done.empty() || !data().allSet(step.done)) {
        if (!live) return;
        // Set before the script runs, so that a puzzle found already solved can call `complete`
        // from within `arm`.
        waiting_ = &step;
        if (step.idlesUntil != 0) clip_.play();
        if (step.arm) step.arm(*this);
    } else if ((step.playsWhenDone && (step.playedWhen.empty() || !data().allSet(step.playedWhen))) ||
               !step.goTo.empty()) {
        if (live) proceed(step);
    } else {
        // Done with nothing left to play: the clip jumps to the end of the segment instead of
        // animating it again.
        if (step.restore) step.restore(*this);
        clip_.show(step.segment.stop);
    }
}

void Mechanism::finish() {
    clip_.stop();
    restoreSlots();
    for (const Reward& reward : chain_.rewards) game_.offer(clip_, reward);
    if (chain_.ending == Chain::Ending::Rewinds) clip_.show(1);
    if (chain_.ending == Chain::Ending::Exits && !clip_.isMirror()) game_.handOver();
}

void Mechanism::restoreSlots() {
    for (const Piece& slot : chain_.slots) {
        engine::Clip* piece = clip_.find(slot.child);
        // A piece still playing is left to finish its animation; one at rest jumps to its last
        // frame.
        if (piece != nullptr && !piece->isPlaying() && data().isSet(slot.flag)) piece->show(piece->length());
    }
}

}  // namespace runtime

/*
 * Measures how long something is under way during each command of a walkthrough, so that a later
 * run can be broken into halfway. rehearse() adds up the time by line number, and MidAnimation
 * starts from those sums. begin() must be called for a command before watch() can count its time
 * down.
 */
#include "tools/player/rehearsal.h"

#include <utility>

namespace player {

Rehearsal rehearse(Player& player, const Walkthrough& walkthrough, bool detours) {
    Rehearsal rehearsal;
    int current = 0;
    const Hand::Watch watch(player.hand, [&](Millis passed) {
        if (isUnderway(player.session.stage())) rehearsal.locked[current] += passed;
    });
    const auto count = [&](const Walkthrough::Step& step) {
        rehearsal.winningStep = step.line;
        ++rehearsal.stepsPlayed;
    };
    walkthrough.play(player, {.detours = detours,
                              .afterStep = count,
                              .beforeCommand = [&](const auto&, const Line& line) { current = line.number; }});
    return rehearsal;
}

MidAnimation::MidAnimation(const Rehearsal& rehearsal,
                           std::function<void(const Walkthrough::Step&, const Line&)> callback)
    : awaited_(rehearsal.locked), callback_(std::move(callback)) {}

void MidAnimation::begin(const Walkthrough::Step& step, const Line& line) {
    const auto found = awaited_.find(line.number);
    step_ = &step;
    line_ = found != awaited_.end() ? &line : nullptr;
    // Half of the measured time: a line with 800 ms calls back once 400 have passed.
    if (line_ != nullptr) remaining_ = found->second / 2;
}

void MidAnimation::watch(const engine::Stage& stage, Millis passed) {
    if (line_ == nullptr || !isUnderway(stage)) return;
    remaining_ -= passed;
    if (remaining_ > Millis{}) return;
    // Erased, so a line calls back once at most.
    awaited_.erase(line_->number);
    // line_ is cleared before the callback runs, so a watch() that the callback itself causes
    // returns at once.
    callback_(*step_, *std::exchange(line_, nullptr));
}

}  // namespace player

#pragma once

#include <functional>
#include <map>

#include "tools/player/walkthrough.h"

namespace player {

/// What a plain run of a walkthrough shows about the runs to come.
struct Rehearsal {
    /// For how long each command, by its line, left something under way: input locked or a follow-up to come.
    std::map<int, Millis> locked;
    /// The line of the step during which the level was won.
    int winningStep = 0;
    int stepsPlayed = 0;
};

/// Plays the walkthrough to the score page.
Rehearsal rehearse(Player& player, const Walkthrough& walkthrough, bool detours);

/// Follows a run command by command, and calls back when half of the time has passed for which a command left
/// something under way in the rehearsal. That happens once for each command.
class MidAnimation {
public:
    MidAnimation(const Rehearsal& rehearsal, std::function<void(const Walkthrough::Step&, const Line&)> callback);

    void begin(const Walkthrough::Step& step, const Line& line);
    /// To be called by a Hand::Watch.
    void watch(const engine::Stage& stage, Millis passed);

private:
    std::map<int, Millis> awaited_;
    std::function<void(const Walkthrough::Step&, const Line&)> callback_;
    const Walkthrough::Step* step_ = nullptr;
    const Line* line_ = nullptr;
    Millis remaining_{};
};

}  // namespace player

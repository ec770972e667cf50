#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/player/player.h"

namespace player {

/// A level's solution as steps, each named for the flag that it achieves and skipped when that is set, so that it
/// can finish a game from any state.
class Walkthrough {
public:
    struct Step {
        int line = 0;
        /// A flag or NAME=NUMBER; "finish" for the last block.
        std::string name;
        std::vector<std::string> needs;
        std::vector<std::string> unless;
        /// Not needed to win, and taken only by runs that ask for detours.
        bool detour = false;
        std::vector<Line> commands;
    };

    /// Thrown by a hook that has disturbed the game, to have the walkthrough begin again from its first step.
    struct StartOver {};

    /// How to play, and where the checks join in.
    struct Run {
        bool detours = false;
        std::function<void(const Step&)> beforeStep;
        std::function<void(const Step&)> afterStep;
        std::function<void(const Step&, const Line&)> beforeCommand;
        std::function<void(const Step&, const Line&)> afterCommand;
    };

    /// Throws Failure for a file that cannot be read or is not a walkthrough.
    Walkthrough(std::filesystem::path file, int level);

    int level() const { return level_; }
    const std::vector<Step>& steps() const { return steps_; }
    bool hasDetours() const;

    /// Plays to the score page. A Failure or a Fault names the line.
    void play(Player& player, const Run& run) const;
    /// Plays the steps before the one of that name, with the detours among them if it needs their flags.
    void playUntil(Player& player, const std::string& name) const;

private:
    void checkNames(const HostedLevel& level) const;
    void playStep(Player& player, const Step& step, const Run& run) const;
    /// Runs the action, and puts the place in the file before the message of any error.
    void at(int line, const std::string& what, const std::function<void()>& action) const;

    std::filesystem::path file_;
    int level_;
    std::vector<Step> steps_;
};

}  // namespace player

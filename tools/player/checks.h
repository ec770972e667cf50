#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/player/walkthrough.h"

namespace player {

/// The checks that a level's walkthrough gives. Each plays games of its own in temporary data folders and returns
/// a line that says what it did. One that fails throws, having written the game as a script that replays it.
class Checks {
public:
    Checks(const Walkthrough& walkthrough, std::filesystem::path publishDir, std::filesystem::path replayFile);

    std::string win() const;
    /// Restarts the app after each step and in the middle of each animation.
    std::string resume() const;
    /// Lets a monkey loose before each step, game after game, until it has done so many things.
    std::string monkey(std::uint64_t seed, long actions) const;
    /// Kills a playing process at so many random moments. Each time the record must be that of the last finished
    /// event or of the one under way, and the game must be won from it.
    std::string kill(std::uint64_t seed, long kills) const;
    std::string sheet(const std::filesystem::path& folder) const;

private:
    void inNewGame(const std::function<void(Player&)>& play) const;
    /// Without detours, and with them if there are any.
    std::vector<bool> routes() const;

    const Walkthrough& walkthrough_;
    std::filesystem::path publishDir_;
    std::filesystem::path replayFile_;
};

}  // namespace player

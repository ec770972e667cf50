#pragma once

#include <filesystem>
#include <string>

#include "tools/player/rehearsal.h"

namespace player {

/// Plays a walkthrough with its detours and pictures the level into a folder: every page, every scene when it is
/// first reachable and again before the exit, and each step in the middle of its animation. Gives a report of
/// the scenes that it never reached and of targets that are hard to press. If the walkthrough fails, the pictures
/// so far are written all the same and the report is added to the Failure.
std::string survey(Player& player, const Walkthrough& walkthrough, const Rehearsal& rehearsal,
                   const std::filesystem::path& folder);

}  // namespace player

#pragma once

#include <filesystem>
#include <string>

#include "tools/player/console.h"

// One running game that separate shell commands talk to, through a local socket.

namespace player {

/// Answers one caller after another, until one sends "quit".
void serve(Console& console, const std::filesystem::path& socket);
/// Sends commands, parted by semicolons or line ends, and gives the answers.
std::string send(const std::filesystem::path& socket, std::string commands);

}  // namespace player

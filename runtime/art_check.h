#pragma once

#include <string>
#include <vector>

#include "engine/library.h"
#include "runtime/level.h"

namespace runtime {

/// Art and code meet through names and frame numbers. Lists every class, child, label, frame, flag, item, value and
/// sound that one of them names and the other lacks, and every frame number of a chain that the art does not mark,
/// as "file:line: symbol: what is wrong". A mismatch of a segment starts with the line of the table that has it.
std::vector<std::string> checkArt(const Level& level, const engine::Library& library);

}  // namespace runtime

#pragma once

#include <string>
#include <vector>

#include "engine/library.h"
#include "runtime/level.h"

namespace runtime {

/// Art and code meet through names and frame numbers. Lists every class, child, label, frame, flag, item and
/// sound that one of them names and the other lacks, as "file:line: symbol: what is wrong".
std::vector<std::string> checkArt(const Level& level, const engine::Library& library);

}  // namespace runtime

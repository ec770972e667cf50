#pragma once

#include <vector>

#include "engine/package.h"
#include "runtime/level.h"

namespace levels {

/// The tables of every level in this build.
const std::vector<runtime::Level>& all();

/// The levels' code, under the names that their packages ask for.
engine::Programs programs();

}  // namespace levels

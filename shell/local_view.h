#pragma once

#include <functional>
#include <string_view>

#include "engine/clip.h"

namespace shell {

/// Puts a new clip of that class on top of the stage. The local services have no package of their own, so the
/// app lends them this.
using ShowView = std::function<engine::Clip&(std::string_view className)>;

}  // namespace shell

#pragma once

#include <vector>

#include "engine/library.h"

namespace packer {

/// Bakings are made for a window of twice the stage's size.
inline constexpr float pixelsPerStageUnit = 2;

/// Removes each mirror that cannot be seen on the stage on any of its frames.
void dropUnseenMirrors(engine::Library& library, const std::vector<engine::Rect>& pictureBounds);

/// For each picture, the pixels per unit at which to bake it, largest first; none if nothing shows it.
std::vector<std::vector<float>> chooseScales(const engine::Library& library,
                                             const std::vector<engine::Rect>& pictureBounds);

}  // namespace packer

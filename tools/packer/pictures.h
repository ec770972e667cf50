#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/library.h"
#include "tools/packer/cache.h"

namespace packer {

struct PictureOrder {
    /// Holds all the ink that is wanted.
    engine::Rect bounds;
    /// For one of a room's own pictures, the part that its scene shows.
    std::optional<engine::Rect> window;
    /// Pixels per unit, largest first.
    std::vector<float> scales;
};

/// measureSvg, remembered.
engine::Rect measureDrawing(const std::string& markup, const Cache& cache);

/// The picture trimmed to its ink; without bakings if there is none. Its assets' names begin with `stem`.
engine::Picture bakePicture(const std::string& markup, const PictureOrder& order, const std::string& stem,
                            const Cache& cache);

std::shared_ptr<const engine::Asset> assetInMemory(std::string name, std::string_view contents);

}  // namespace packer

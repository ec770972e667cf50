#pragma once

#include <filesystem>
#include <string>

#include "engine/geometry.h"
#include "tools/packer/image.h"

namespace packer {

/// Draws the part `area` of the markup so that it fills an image of the given size.
Image renderSvg(const std::string& markup, const engine::Rect& area, int width, int height);

/// A rectangle that holds all that the markup draws, and not much more; empty if it draws nothing.
engine::Rect measureSvg(const std::string& markup);

void writePng(Image image, const std::filesystem::path& file);

}  // namespace packer

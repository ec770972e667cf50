#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/library.h"

namespace packer {

struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Pixels in memory, as cairo lays them out: premultiplied ARGB, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    int alpha(int x, int y) const { return static_cast<int>(pixels[static_cast<std::size_t>(y) * width + x] >> 24); }
    bool opaque() const;
    /// The box around all that is drawn, widened by `margin` as far as the image goes; empty for a blank image.
    PixelBox ink(int margin) const;
    Image cropped(const PixelBox& box) const;
};

/// A WebP with straight alpha, ready for linear filtering; a large image as bands of them (engine/picture_bands.h).
std::string encodePicture(const Image& image);
/// Reads what encodePicture writes.
Image decodePicture(const engine::Bytes& data);

}  // namespace packer

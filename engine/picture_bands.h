#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A large baking is kept as bands of rows, each an encoded picture of its own, so that several threads can decode
/// it at once: a scene is otherwise held up by its largest picture. The bands lie top to bottom and fill it.
///
/// The layout, in little-endian 32-bit numbers: the eight letters of `bandsMagic`, the width, the height and the
/// number of bands; then for each band its rows and its length in bytes; then the bands' bytes, end to end.
struct PictureBands {
    struct Band {
        int top = 0;
        int rows = 0;
        std::span<const std::uint8_t> bytes;
    };
    int width = 0;
    int height = 0;
    std::vector<Band> bands;
};

inline constexpr std::string_view bandsMagic = "CMBANDS1";

/// Null for anything that is not bands, and for bands that do not add up. The bands point into `bytes`.
std::optional<PictureBands> readBands(std::span<const std::uint8_t> bytes);

struct BandToWrite {
    int rows = 0;
    std::string_view bytes;
};
std::string writeBands(int width, std::span<const BandToWrite> bands);

}  // namespace engine

/*
 * Reads and writes a picture stored as bands of rows, each with its own run of bytes. The layout
 * is the magic, the width, height and band count, a row count and byte length for each band, and
 * then the bytes of the bands end to end. readBands gives nothing at the first inconsistency; its
 * result points into the input, which must outlive it. writeBands produces the same layout without
 * testing the limits.
 */
#include "engine/picture_bands.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t mostBands = 64;

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Takes the lowest byte first: 2C 01 00 00 gives 0x12C, which is 300. With fewer than four
    // bytes left it gives nothing and stays where it was.
    std::optional<std::uint32_t> number() {
        if (bytes_.size() - at_ < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{bytes_[at_++]} << shift;
        return value;
    }
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(at_); }
    // Unchecked: the caller must know that `count` bytes are left, or the subtraction in number
    // would wrap around.
    void skip(std::size_t count) { at_ += count; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Writes the low 32 bits of the value in the byte order that Reader::number expects.
void putNumber(std::string& out, std::size_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFFU));
}

}  // namespace

std::optional<PictureBands> readBands(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < bandsMagic.size() || !std::equal(bandsMagic.begin(), bandsMagic.end(), bytes.begin())) {
        return std::nullopt;
    }
    Reader reader(bytes);
    reader.skip(bandsMagic.size());
    const auto width = reader.number();
    const auto height = reader.number();
    const auto count = reader.number();
    // Sizes are kept as int, so larger unsigned values are refused before the casts.
    constexpr auto largest = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (!width || !height || !count || *width == 0 || *width > largest || *height == 0 || *height > largest ||
        *count == 0 || *count > mostBands) {
        return std::nullopt;
    }

    PictureBands result{.width = static_cast<int>(*width), .height = static_cast<int>(*height)};
    std::vector<std::uint32_t> lengths;
    std::uint64_t rows = 0;
    for (std::uint32_t band = 0; band < *count; ++band) {
        const auto bandRows = reader.number();
        const auto length = reader.number();
        // Testing `length` covers `bandRows` as well: if too few bytes were left for the first
        // number, there are too few for the second.
        if (!length || *bandRows == 0 || *length == 0) return std::nullopt;
        // Bands of 100 and 50 rows get the tops 0 and 100, and the height must then be 150.
        result.bands.push_back({.top = static_cast<int>(rows), .rows = static_cast<int>(*bandRows)});
        lengths.push_back(*length);
        rows += *bandRows;
        // Tested in each round, so that `rows` still fits an int when it becomes the next top.
        if (rows > *height) return std::nullopt;
    }
    if (rows != *height) return std::nullopt;

    std::span<const std::uint8_t> rest = reader.rest();
    for (std::size_t band = 0; band < lengths.size(); ++band) {
        if (rest.size() < lengths[band]) return std::nullopt;
        result.bands[band].bytes = rest.first(lengths[band]);
        rest = rest.subspan(lengths[band]);
    }
    // Bytes left over after the last band are refused, just as a band cut short is.
    if (!rest.empty()) return std::nullopt;
    return result;
}

std::string writeBands(int width, std::span<const BandToWrite> bands) {
    std::string out(bandsMagic);
    int height = 0;
    for (const BandToWrite& band : bands) height += band.rows;
    putNumber(out, static_cast<std::size_t>(width));
    putNumber(out, static_cast<std::size_t>(height));
    putNumber(out, bands.size());
    for (const BandToWrite& band : bands) {
        putNumber(out, static_cast<std::size_t>(band.rows));
        putNumber(out, band.bytes.size());
    }
    for (const BandToWrite& band : bands) out += band.bytes;
    return out;
}

}  // namespace engine

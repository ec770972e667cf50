/*
 * Turns premultiplied pixels into WebP data and back. Encoding undoes the premultiplication,
 * spreads colour into the clear pixels near the ink and hands the result to libwebp. Pictures that
 * are large and tall enough are first cut into bands, each a WebP picture of its own, which
 * engine::writeBands() joins. decodePicture() tells the two forms apart with engine::readBands()
 * and decodes either one straight into the rows of a single premultiplied image.
 */
#include "tools/packer/image.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/picture_bands.h"

namespace packer {
namespace {

using Pixels = std::vector<std::uint32_t>;

// Alpha is the top byte of a pixel, above three colour channels. A pixel greater than this value
// is therefore one that is not fully clear.
constexpr std::uint32_t colourBits = 0xffffff;
constexpr std::array channelShifts{0, 8, 16};
/// Up to this many pixels, lossless costs little more than lossy, and small things suffer most from loss.
constexpr std::size_t losslessPixels = std::size_t{96} * 96;
constexpr float lossyQuality = 87;
/// From this many pixels a picture is cut into bands, of whole macroblocks so that no band boundary adds an edge.
constexpr std::size_t bandedPixels = std::size_t{512} * 512;
constexpr int fewestBandRows = 128;
constexpr int mostBands = 4;
constexpr int macroblockRows = 16;

/// The alpha-weighted mean colour of some pixels.
class Tint {
public:
    // The channels are already multiplied by alpha, so summing them as they are gives faint pixels
    // their smaller weight.
    void add(std::uint32_t pixel) {
        for (const int shift : channelShifts) sums_[shift / 8] += (pixel >> shift) & 255;
        weight_ += pixel >> 24;
    }

    // Dividing by the summed alpha gives the straight colour. One pixel with alpha 128 and channel
    // 64 yields 255 * 64 / 129, which is 126.
    int channel(int shift) const {
        return static_cast<int>(std::min(255 * sums_[shift / 8] / weight_, std::int64_t{255}));
    }

private:
    // The product 255 * sum can pass 32 bits after some 33,000 bright pixels.
    std::array<std::int64_t, 3> sums_{};
    // Starting at 1 keeps channel() from dividing by zero where all the pixels are clear, at the
    // cost of a tiny bias.
    std::int64_t weight_ = 1;
};

/// Undoes the premultiplication. That magnifies the rounding in faint pixels into noise which cannot be seen but
/// is very costly to store, so each takes the colour nearest to its surroundings' that still looks the same.
Pixels straightened(const Image& image) {
    constexpr int blockSide = 16;
    constexpr int tolerance = 2;
    // One more than the full blocks, to hold a partial block at the right. At width 40 there are
    // 3, and the pixel in column 35 of row 20 falls in block 1 * 3 + 2 = 5.
    const int blocksAcross = image.width / blockSide + 1;
    const auto blockOf = [&](int at) {
        return at / image.width / blockSide * blocksAcross + at % image.width / blockSide;
    };
    const int count = image.width * image.height;
    // The last pixel has the highest block number, so this covers them all.
    std::vector<Tint> blocks(blockOf(count - 1) + 1);
    Tint whole;
    for (int at = 0; at < count; ++at) {
        blocks[blockOf(at)].add(image.pixels[at]);
        whole.add(image.pixels[at]);
    }

    Pixels pixels = image.pixels;
    for (int at = 0; at < count; ++at) {
        const auto alpha = static_cast<int>(pixels[at] >> 24);
        if (alpha == 255) continue;
        // A clear pixel has no colour of its own to stay near. Giving all of them the mean of the
        // whole picture makes large flat areas, which store cheaply.
        const Tint& around = alpha == 0 ? whole : blocks[blockOf(at)];
        std::uint32_t straight = pixels[at] & ~colourBits;
        for (const int shift : channelShifts) {
            const auto value = static_cast<int>((pixels[at] >> shift) & 255);
            int colour = around.channel(shift);
            // The bounds are the straight colours whose premultiplied value stays within the
            // tolerance. With alpha 51 and value 20 they are 90 and 110, so surroundings of 200
            // give 110, which premultiplies to 22. A clear pixel must skip this, as it would
            // divide by zero.
            if (alpha > 0)
                colour = std::clamp(colour, (value - tolerance) * 255 / alpha, (value + tolerance) * 255 / alpha);
            straight |= static_cast<std::uint32_t>(std::min(colour, 255)) << shift;
        }
        pixels[at] = straight;
    }
    return pixels;
}

/// Spreads the colours at the edge of the ink into the clear pixels beside it, which filtering mixes in.
void bleed(Pixels& pixels, int width, int height) {
    constexpr int reach = 3;
    std::vector<std::uint8_t> coloured(pixels.size());
    std::vector<int> front;
    for (int at = 0; at < width * height; ++at) {
        coloured[at] = pixels[at] > colourBits ? 1 : 0;
        if (coloured[at] != 0) front.push_back(at);
    }
    // Each step moves one pixel further out from the ink, starting only from pixels coloured in
    // the step before.
    for (int step = 0; step < reach; ++step) {
        std::vector<int> next;
        const auto spread = [&](int from, int to) {
            // Testing and marking at once means that a pixel is coloured a single time, by the
            // first neighbour to reach it.
            if (std::exchange(coloured[to], 1) != 0) return;
            // The alpha stays 0, so the picture looks the same until a filter mixes neighbours.
            pixels[to] = pixels[from] & colourBits;
            next.push_back(to);
        };
        for (const int at : front) {
            // The column tests keep colour from wrapping round to the other end of an adjacent
            // row.
            if (at % width > 0) spread(at, at - 1);
            if (at % width < width - 1) spread(at, at + 1);
            if (at >= width) spread(at, at - width);
            if (at < width * (height - 1)) spread(at, at + width);
        }
        front = std::move(next);
    }
}

// libwebp calls this with each finished piece of output. A result of 0 would make it give up.
int appendTo(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)->append(data, data + size);
    return 1;
}

}  // namespace

// An image without pixels counts as opaque, so encodeWebp() does not pass it to straightened(),
// which divides by the width.
bool Image::opaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

PixelBox Image::ink(int margin) const {
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        int first = 0;
        while (first < width && alpha(first, y) == 0) ++first;
        if (first == width) continue;
        // This scan needs no bound, because the row is known to have ink at `first`.
        int last = width - 1;
        while (alpha(last, y) == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    // No row had ink, so there is nothing to put a margin around.
    if (bottom < 0) return {};
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    // The margin stops at the image's edges. Ink in columns 10 to 19 with a margin of 2 gives left
    // 8 and width 22 - 8 = 14, if the image is wide enough.
    return {left, top, std::min(width, right + 1 + margin) - left, std::min(height, bottom + 1 + margin) - top};
}

// The box must lie wholly inside the image, since rows are copied by plain offsets.
Image Image::cropped(const PixelBox& box) const {
    Image part(box.width, box.height);
    for (std::ptrdiff_t y = 0; y < box.height; ++y) {
        std::copy_n(pixels.begin() + (box.top + y) * width + box.left, box.width, part.pixels.begin() + y * box.width);
    }
    return part;
}

namespace {

std::string encodeWebp(const Image& image) {
    const bool opaque = image.opaque();
    Pixels pixels = opaque ? image.pixels : straightened(image);
    if (!opaque) bleed(pixels, image.width, image.height);

    WebPConfig config;
    WebPPicture picture;
    if (WebPConfigInit(&config) == 0 || WebPPictureInit(&picture) == 0) throw std::runtime_error("libwebp is unusable");
    if (pixels.size() <= losslessPixels) {
        WebPConfigLosslessPreset(&config, 2);
    } else {
        config.quality = lossyQuality;
        config.method = 3;
        // Undoing a filter on the alpha plane would be a good part of the time that decoding takes.
        config.alpha_filtering = 0;
        config.use_sharp_yuv = 1;
    }
    // Otherwise libwebp may change the colour under clear pixels and undo the work of bleed().
    config.exact = 1;

    std::string encoded;
    picture.use_argb = 1;
    picture.width = picture.argb_stride = image.width;
    picture.height = image.height;
    // The pixels stay owned by the vector; WebPPictureFree() releases only what libwebp allocated
    // itself.
    picture.argb = pixels.data();
    picture.writer = appendTo;
    picture.custom_ptr = &encoded;
    const bool done = WebPEncode(&config, &picture) != 0;
    // Freed before the result is tested, so that the failing path releases it too.
    WebPPictureFree(&picture);
    if (!done) throw std::runtime_error("the picture cannot be encoded");
    return encoded;
}

/// Into the rows of `image` from `top` on, which the picture must fit exactly.
void decodeWebp(std::span<const std::uint8_t> data, Image& image, int top, int rows) {
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 ||
        WebPGetFeatures(data.data(), data.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("a baking is not a WebP picture");
    }
    // Checked before decoding, because the output goes directly into rows set aside for exactly
    // this size.
    if (config.input.width != image.width || config.input.height != rows) {
        throw std::runtime_error("a band of a baking has the wrong size");
    }
    // The capital A asks for premultiplied colour, so decoding restores the form that encoding
    // started from. On a little-endian machine these bytes make up the same 32-bit pixels.
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    const std::size_t first = static_cast<std::size_t>(top) * image.width;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.pixels.data() + first), image.width * 4,
                            static_cast<std::size_t>(rows) * image.width * 4};
    if (WebPDecode(data.data(), data.size(), &config) != VP8_STATUS_OK) throw std::runtime_error("a baking is corrupt");
}

}  // namespace

std::string encodePicture(const Image& image) {
    const auto pixels = static_cast<std::size_t>(image.width) * image.height;
    // Short pictures get fewer bands: 300 rows allow 300 / 128 = 2, and under 256 rows the picture
    // stays whole.
    const int count = std::min(mostBands, image.height / fewestBandRows);
    if (pixels < bandedPixels || count < 2) return encodeWebp(image);

    const int bandRows = (image.height + count - 1) / count;
    // Rounded up to whole macroblocks, with the last band taking what is left. For 600 rows in 4
    // bands, 150 becomes 160, and the bands have 160, 160, 160 and 120 rows.
    const int rows = (bandRows + macroblockRows - 1) / macroblockRows * macroblockRows;
    std::vector<std::string> encoded;
    std::vector<engine::BandToWrite> bands;
    for (int top = 0; top < image.height; top += rows) {
        bands.push_back({.rows = std::min(rows, image.height - top)});
        encoded.push_back(encodeWebp(image.cropped({0, top, image.width, bands.back().rows})));
    }
    for (std::size_t index = 0; index < bands.size(); ++index) bands[index].bytes = encoded[index];
    return engine::writeBands(image.width, bands);
}

Image decodePicture(const engine::Bytes& data) {
    if (const auto banded = engine::readBands(data)) {
        Image image(banded->width, banded->height);
        for (const auto& band : banded->bands) decodeWebp(band.bytes, image, band.top, band.rows);
        return image;
    }
    WebPBitstreamFeatures features;
    // The size must be read first, since decodeWebp() fills an image that already has it.
    if (WebPGetFeatures(data.data(), data.size(), &features) != VP8_STATUS_OK) {
        throw std::runtime_error("a baking is not a WebP picture");
    }
    Image image(features.width, features.height);
    decodeWebp(data, image, 0, image.height);
    return image;
}

}  // namespace packer

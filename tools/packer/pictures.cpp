/*
 * Renders SVG markup, trims it to its ink and encodes it at each wanted scale. The result passes
 * through the cache as one flat record, which is written by bake and unpacked by bakePicture, so
 * both must agree on the type and order of every value. The first scale is the largest; its
 * rendering settles the crop and the hit mask, and smaller scales render the cropped area anew.
 */
#include "tools/packer/pictures.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/picture_bands.h"
#include "tools/packer/image.h"
#include "tools/packer/svg.h"

namespace packer {
namespace {

using engine::Rect;

constexpr int pixelsPerMaskCell = 4;
constexpr int maxMaskSide = 128;
constexpr float overlayReduction = 4;
/// From this size up an opaque picture is a backdrop, which needs no clear rim to smooth its edges.
constexpr int backdropSide = 480;

/// Plain values and blocks of bytes, end to end: the form in which the cache keeps a picture.
class Record {
public:
    explicit Record(std::string bytes = {}) : bytes_(std::move(bytes)) {}

    // Stores the value's bytes as they lie in memory, so it must be trivially copyable and be
    // taken back as the same type.
    void put(const auto& value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }

    // The length goes first, as the std::size_t that takeBlock expects. Elements must be single
    // bytes, since each becomes one char.
    void putBlock(const auto& block) {
        put(block.size());
        bytes_.append(block.begin(), block.end());
    }

    template <typename Value>
    Value take() {
        Value value;
        // The value may lie at any alignment within the bytes, so it is copied out rather than
        // read in place.
        std::memcpy(&value, takeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    // The view points into this record and must not outlive it.
    std::string_view takeBlock() { return takeBytes(take<std::size_t>()); }
    bool exhausted() const { return taken_ == bytes_.size(); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string_view takeBytes(std::size_t size) {
        // taken_ never exceeds the size, so the subtraction cannot wrap, and even a huge length
        // from a damaged file is caught.
        if (size > bytes_.size() - taken_) throw std::runtime_error("the cache is damaged: delete its folder");
        return std::string_view(bytes_).substr(std::exchange(taken_, taken_ + size), size);
    }

    std::string bytes_;
    std::size_t taken_ = 0;
};

// A mask without bits stands for a picture that is solid all over, and a single clear cell for one
// with no solid cell.
engine::HitMask hitMaskOf(const Image& image) {
    if (image.opaque()) return {};
    // A cell is about four pixels wide until the limit is reached: 400 pixels give 100 cells,
    // while 1000 would give 250 and get 128.
    const auto cellsFor = [](int pixels) { return std::clamp(pixels / pixelsPerMaskCell, 1, maxMaskSide); };
    engine::HitMask mask{cellsFor(image.width), cellsFor(image.height)};
    const int cells = mask.columns * mask.rows;
    // Summed over a cell, this tells on which side of one half its mean alpha lies.
    std::vector<int> excess(cells);
    for (int y = 0; y < image.height; ++y) {
        // The index of the first cell in this row. With 10 pixel rows and 2 mask rows, y from 0 to
        // 4 falls in the first and from 5 to 9 in the second.
        const int row = y * mask.rows / image.height * mask.columns;
        for (int x = 0; x < image.width; ++x) excess[row + x * mask.columns / image.width] += image.alpha(x, y) - 128;
    }
    // Alphas of 200 and 100 add up to 72 - 28 = 44, which is solid; so is a sum of exactly zero.
    const auto solid = std::ranges::count_if(excess, [](int sum) { return sum >= 0; });
    if (solid == cells) return {};
    if (solid == 0) return {1, 1, {0}};
    mask.bits.resize((cells + 7) / 8);
    // Cells run row by row, from the lowest bit of each byte up: cell 10 is bit 2 of byte 1.
    for (int cell = 0; cell < cells; ++cell) {
        if (excess[cell] >= 0) mask.bits[cell / 8] |= 1 << (cell % 8);
    }
    return mask;
}

int largestChannelStep(std::uint32_t from, std::uint32_t to) {
    int largest = 0;
    for (const int shift : {0, 8, 16, 24}) {
        largest =
            std::max(largest, std::abs(static_cast<int>(from >> shift & 255) - static_cast<int>(to >> shift & 255)));
    }
    return largest;
}

/// Whether this is a wash of light or shade: large, translucent nearly everywhere and nearly without edges.
/// Faint writing is not.
bool isOverlay(const Image& image) {
    // The last two constants are shares of the whole. An image of 400 by 400 has 160000 pixels and
    // may hold up to 3200 dense ones and 533 edges.
    constexpr std::size_t leastPixels = std::size_t{400} * 400;
    constexpr int denseAlpha = 192;
    constexpr int edgeStep = 40;
    constexpr std::size_t pixelsPerDense = 50;
    constexpr std::size_t pixelsPerEdge = 300;
    const auto& pixels = image.pixels;
    if (pixels.size() < leastPixels) return false;
    std::size_t dense = 0;
    std::size_t edges = 0;
    // Comparing each pixel with the one up and to the left finds upright and level edges in one
    // step. The first row and column have no such neighbour and are left out of the edge test.
    const std::size_t diagonal = image.width + 1;
    for (std::size_t at = diagonal; at < pixels.size(); ++at) {
        if (pixels[at] >> 24 > denseAlpha && ++dense * pixelsPerDense > pixels.size()) return false;
        if (at % image.width != 0 && largestChannelStep(pixels[at], pixels[at - diagonal]) > edgeStep) ++edges;
    }
    return edges * pixelsPerEdge < pixels.size();
}

int pixelsFor(float units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

Image renderAt(const std::string& markup, const Rect& area, float scale) {
    return renderSvg(markup, area, pixelsFor(area.width, scale), pixelsFor(area.height, scale));
}

/// The order's bounds with room for a rim, on whole pixels. A window sets the grid, so that the pixels of a
/// room's picture fall exactly on those of the screen.
Rect sheetFor(const PictureOrder& order, float scale) {
    // Edges are rounded outwards to pixels counted from the grid's origin. At scale 2 with origin
    // 0, edges at 3.3 and 5.2 become (6 - 2) / 2 = 2 and (11 + 2) / 2 = 6.5.
    constexpr float rim = 2;
    const Rect grid = order.window.value_or(Rect{});
    const auto before = [&](float at, float origin) {
        return origin + (std::floor((at - origin) * scale) - rim) / scale;
    };
    const auto after = [&](float at, float origin) {
        return origin + (std::ceil((at - origin) * scale) + rim) / scale;
    };
    const float left = before(order.bounds.left, grid.left);
    const float top = before(order.bounds.top, grid.top);
    const Rect sheet{left, top, after(order.bounds.right(), grid.left) - left,
                     after(order.bounds.bottom(), grid.top) - top};
    // The window outranks the rim, so ink that touches the window's edge gets none on that side.
    return order.window ? sheet.intersected(*order.window) : sheet;
}

std::string bake(const std::string& markup, const PictureOrder& order) {
    const float largest = order.scales.front();
    const Rect sheet = sheetFor(order, largest);
    const Image whole = renderAt(markup, sheet, largest);
    Record record;
    PixelBox box = whole.ink(0);
    // For a blank picture the record is an empty rectangle and nothing more; bakePicture stops
    // reading there.
    if (box.width == 0) {
        record.put(Rect{});
        return record.bytes();
    }
    // The size is tested first, which spares smaller pictures the extra crop.
    if (std::min(box.width, box.height) < backdropSide || !whole.cropped(box).opaque()) box = whole.ink(1);
    const Image image = whole.cropped(box);
    const auto share = [](int part, int all) { return static_cast<float>(part) / static_cast<float>(all); };
    // Turns pixels back into units by their share of the sheet: pixel 10 of 200 on a sheet 50
    // units wide lies 2.5 units in. Dividing by the scale could be slightly off, as the pixel
    // counts were rounded.
    const Rect bounds{sheet.left + sheet.width * share(box.left, whole.width),
                      sheet.top + sheet.height * share(box.top, whole.height),
                      sheet.width * share(box.width, whole.width), sheet.height * share(box.height, whole.height)};

    const engine::HitMask mask = hitMaskOf(image);
    record.put(bounds);
    record.put(mask.columns);
    record.put(mask.rows);
    record.putBlock(mask.bits);
    // An overlay is kept at one scale only, a quarter of the largest, and so takes a sixteenth of
    // the pixels.
    const auto scales = order.window && isOverlay(image) ? std::vector{largest / overlayReduction} : order.scales;
    for (const float scale : scales) {
        record.put(scale);
        record.putBlock(scale == largest ? encodePicture(image) : encodePicture(renderAt(markup, bounds, scale)));
    }
    return record.bytes();
}

}  // namespace

Rect measureDrawing(const std::string& markup, const Cache& cache) {
    const auto measure = [&] {
        Record record;
        record.put(measureSvg(markup));
        return record.bytes();
    };
    // The leading word keeps this entry apart from the picture baked from the same markup.
    return Record(cache.get({"bounds", markup}, measure)).take<Rect>();
}

engine::Picture bakePicture(const std::string& markup, const PictureOrder& order, const std::string& stem,
                            const Cache& cache) {
    if (order.scales.empty()) return {};
    Record key;
    // The bounds are not part of the key. They must therefore follow from markup and window, as
    // they do in Packer; otherwise two different orders would share one entry.
    key.put(order.window.value_or(Rect{}));
    for (const float scale : order.scales) key.put(scale);
    Record record(cache.get({"picture", markup, key.bytes()}, [&] { return bake(markup, order); }));

    engine::Picture picture{record.take<Rect>()};
    if (picture.bounds.empty()) return picture;
    // Braces evaluate from left to right, so columns are taken before rows, in the order bake put
    // them.
    picture.mask = {record.take<int>(), record.take<int>()};
    const std::string_view bits = record.takeBlock();
    picture.mask.bits.assign(bits.begin(), bits.end());
    while (!record.exhausted()) {
        const auto scale = record.take<float>();
        const std::string_view encoded = record.takeBlock();
        const bool banded = encoded.starts_with(engine::bandsMagic);
        const std::string name = fmt::format("{}-{}.{}", stem, picture.bakings.size(), banded ? "bands" : "webp");
        // The record runs from the largest scale down, so inserting at the front leaves the
        // bakings smallest first. The numbers in the names still count from the largest, which is
        // 0.
        picture.bakings.insert(picture.bakings.begin(), {scale, assetInMemory(name, encoded)});
    }
    return picture;
}

std::shared_ptr<const engine::Asset> assetInMemory(std::string name, std::string_view contents) {
    // The closure owns a copy of the bytes, so the asset outlives the record that `contents`
    // points into.
    auto read = [bytes = engine::Bytes(contents.begin(), contents.end())] { return bytes; };
    return std::make_shared<const engine::Asset>(engine::Asset{std::move(name), std::move(read)});
}

}  // namespace packer

/*
 * Draws the clip tree on a canvas and repaints just what changed. plan() turns the draw list into
 * strokes, bottom first, each an image with its matrix, alpha and box, and fetch() keeps the
 * images between frames. repaint() compares the new strokes with the last frame's, and draw()
 * fills each differing area, with ready-made layers for unchanged strokes on top where it can.
 * Strokes point at kept images without owning them, so plan() clears them before it drops images,
 * and dropOldest() spares those used in the current frame.
 */
#include "platform/painter.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/folders.h"
#include "platform/pictures.h"

namespace platform {
namespace {

using engine::Matrix;
using engine::Rect;

// The lengths of the transformed unit vectors; the larger counts, so a picture stretched along one
// axis is still sharp on it.
float magnification(const Matrix& matrix) {
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

/// The smallest baking that is sharp enough, or else the largest.
const engine::Picture::Baking& bakingFor(const engine::Picture& picture, float pixelsPerUnit) {
    // Relies on bakings that are not empty and run from small to large. With bakings of 1 and 2
    // pixels per unit, a need of 1.08 takes the first, since 1 * 1.1 covers it, and a need of 1.2
    // takes the second.
    constexpr float unnoticedStretch = 1.1F;
    const auto found = std::ranges::find_if(
        picture.bakings, [&](const auto& baking) { return baking.pixelsPerUnit * unnoticedStretch >= pixelsPerUnit; });
    return found != picture.bakings.end() ? *found : picture.bakings.back();
}

/// In pixels of the baking, since the halo is equally wide on the stage however the picture is scaled.
int haloReach(const engine::DrawItem& item, const engine::Picture::Baking& baking) {
    constexpr float stageUnits = 6;
    // A baking of 2 pixels per unit on an unscaled item gives 6 * 2 / 1 = 12 pixels; on an item
    // scaled to one half it gives 24.
    return static_cast<int>(std::clamp(stageUnits * baking.pixelsPerUnit / magnification(item.matrix), 2.F, 64.F));
}

float leftOfText(const engine::TextField& field, float width) {
    if (field.align == engine::TextField::Align::Left) return field.box.left;
    if (field.align == engine::TextField::Align::Right) return field.box.right() - width;
    return field.box.centre().x - width / 2;
}

/// Joins the area with those that it touches, so that no pixel is painted twice.
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    const auto touches = [&](const SDL_Rect& other) { return SDL_HasIntersection(&area, &other) == SDL_TRUE; };
    for (auto other = std::ranges::find_if(areas, touches); other != areas.end();
         other = std::ranges::find_if(areas, touches)) {
        // The grown area may touch others that the smaller one did not, so the search starts
        // afresh. With 0 to 10 and 20 to 30 in the list, adding 8 to 22 leaves the single span 0
        // to 30.
        area = nearestPixels(boundsOf(area).united(boundsOf(*other)));
        areas.erase(other);
    }
    areas.push_back(area);
}

}  // namespace

Painter::Painter(Canvas& canvas, engine::Log& log, std::size_t budget)
    : canvas_(canvas), log_(log), font_(fontFile()), budget_(budget) {}

void Painter::paint(const engine::Clip& root) {
    // No strokes are marked as changed here, so draw() uses no layers and paints them all.
    plan(root);
    draw(canvas_.extent());
}

std::vector<SDL_Rect> Painter::repaint(const engine::Clip& root) {
    // The images behind these old strokes may be dropped during plan(). Their pointers are
    // compared afterwards but not followed.
    const std::vector<Stroke> before = std::move(strokes_);
    plan(root);
    std::vector<bool> changed;
    std::vector<SDL_Rect> areas = differences(before, strokes_, changed);
    for (const SDL_Rect& area : areas) draw(area, changed);
    return areas;
}

bool Painter::Stroke::operator==(const Stroke& other) const {
    // A new image can get the address of one that was dropped. The frame in which it was made
    // tells the two apart.
    const auto fields = [](const Stroke& s) {
        const Matrix& m = s.matrix;
        return std::tie(s.image, s.imageMade, s.alpha, m.a, m.b, m.c, m.d, m.tx, m.ty, s.box.x, s.box.y, s.box.w,
                        s.box.h);
    };
    return fields(*this) == fields(other);
}

// Strokes that both frames have in the same order leave their pixels as they were, unless another one touches them.
std::vector<SDL_Rect> Painter::differences(const std::vector<Stroke>& before, const std::vector<Stroke>& after,
                                           std::vector<bool>& changed) {
    std::vector<SDL_Rect> areas;
    changed.assign(after.size(), false);
    auto unmatched = before.begin();
    for (std::size_t index = 0; index < after.size(); ++index) {
        const Stroke& stroke = after[index];
        // The search goes forward from the last match, so order counts. From A B C to A C D, A and
        // C match, B is passed over and its box repainted, and D is new. From A B to B A, B
        // matches, while A counts as both gone and new.
        const auto match = std::find(unmatched, before.end(), stroke);
        if (match == before.end()) {
            addArea(areas, stroke.box);
            changed[index] = true;
            continue;
        }
        for (; unmatched != match; ++unmatched) addArea(areas, unmatched->box);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched) addArea(areas, unmatched->box);
    return areas;
}

void Painter::draw(const SDL_Rect& area, const std::vector<bool>& changed) {
    // Usually a room's backdrop, which hides all that lies under it, even the black.
    const auto hider = std::find_if(strokes_.rbegin(), strokes_.rend(), [&](const Stroke& stroke) {
        return contains(stroke.box, area) && stroke.image->hides(stroke.matrix, stroke.alpha, area);
    });
    // The distance from the reverse end is the index plus one: a hider at index 2 gives 3 - 1 = 2.
    // Without a hider, drawing starts at stroke 0.
    const auto first = static_cast<std::size_t>(strokes_.rend() - hider) - (hider == strokes_.rend() ? 0 : 1);
    if (hider == strokes_.rend()) canvas_.fillBlack(area);

    // What lies over the topmost stroke that changed here may come from a layer: the light over a room, things on its
    // walls, the inventory.
    std::size_t end = strokes_.size();
    // Goes down from the top and stops at the first changed stroke, so those from `end` on are
    // unchanged. If the area has merely lost strokes, `end` stays at the top and no layer is used.
    for (std::size_t index = end; index-- > first && !changed.empty();) {
        if (changed[index] && SDL_HasIntersection(&strokes_[index].box, &area) == SDL_TRUE) {
            end = index + 1;
            break;
        }
    }
    const Layer* layer = end < strokes_.size() ? layerFor(area, end) : nullptr;
    // Even if a layer is made now, this area is still drawn stroke by stroke; the layer serves
    // later calls.
    if (layer == nullptr && end < strokes_.size()) mayLayer(area, end);

    for (std::size_t index = first; index < (layer != nullptr ? end : strokes_.size()); ++index) {
        const Stroke& stroke = strokes_[index];
        SDL_Rect clip;
        if (SDL_IntersectRect(&stroke.box, &area, &clip) == SDL_TRUE)
            stroke.image->draw(stroke.matrix, stroke.alpha, clip);
    }
    if (layer != nullptr) {
        // A layer's pixels start at its region's corner, so it is shifted back there and clipped
        // to the area.
        const Matrix shift{.tx = static_cast<float>(layer->region.x), .ty = static_cast<float>(layer->region.y)};
        layer->image->draw(shift, 1, area);
    }
}

std::vector<Painter::Stroke> Painter::strokesOver(const SDL_Rect& region, std::size_t from) const {
    std::vector<Stroke> over;
    for (std::size_t index = from; index < strokes_.size(); ++index) {
        if (SDL_HasIntersection(&strokes_[index].box, &region) == SDL_TRUE) over.push_back(strokes_[index]);
    }
    return over;
}

const Painter::Layer* Painter::layerFor(const SDL_Rect& area, std::size_t from) {
    for (Layer& layer : layers_) {
        // The strokes over the whole region must agree, not merely those over the area, because
        // the layer's pixels show them all. They must also have the same order.
        if (contains(layer.region, area) && layer.strokes == strokesOver(layer.region, from)) {
            layer.frame = frame_;
            return &layer;
        }
    }
    return nullptr;
}

// A layer is made on the second frame in a row on which the same strokes lie over a region, and costs about what
// drawing them once does.
void Painter::mayLayer(const SDL_Rect& area, std::size_t from) {
    const auto candidate = std::ranges::find_if(candidates_, [&](const Layer& seen) {
        // The candidate must date from the frame just before. Its region is wider than the area it
        // was made for, so a thing that moves a little still falls inside it.
        return seen.frame + 1 == frame_ && contains(seen.region, area) &&
               seen.strokes == strokesOver(seen.region, from);
    });
    if (candidate == candidates_.end()) {
        // Room for the mover to wander.
        constexpr int margin = 48;
        const SDL_Rect extent = canvas_.extent();
        const SDL_Rect wide{area.x - margin, area.y - margin, area.w + 2 * margin, area.h + 2 * margin};
        SDL_Rect region;
        constexpr int mostOfCanvas = 4;
        // A region may cover at most a quarter of the canvas. On 800 by 600 that is 120,000
        // pixels: an area of 100 by 100 grows to 196 by 196 and fits, while one of 300 by 300
        // grows to 396 by 396 and is refused.
        if (SDL_IntersectRect(&wide, &extent, &region) == SDL_FALSE ||
            region.w * region.h * mostOfCanvas > extent.w * extent.h) {
            return;
        }
        std::vector<Stroke> over = strokesOver(region, from);
        if (!over.empty()) candidates_.push_back({.region = region, .strokes = std::move(over), .frame = frame_});
        return;
    }

    constexpr std::size_t mostLayers = 8;
    if (layers_.size() >= mostLayers) return;
    const SDL_Rect region = candidate->region;
    Surface pixels = makeSurface(region.w, region.h);
    for (const Stroke& stroke : candidate->strokes) {
        // The layer's surface starts at the region's corner, so matrix and clip both move by that
        // much.
        Matrix matrix = stroke.matrix;
        matrix.tx -= static_cast<float>(region.x);
        matrix.ty -= static_cast<float>(region.y);
        SDL_Rect clip;
        SDL_IntersectRect(&stroke.box, &region, &clip);
        clip.x -= region.x;
        clip.y -= region.y;
        // One stroke that cannot be drawn on a surface rules out the layer, since the layer would
        // lack it.
        if (!stroke.image->drawOn(*pixels, matrix, stroke.alpha, clip)) {
            candidates_.erase(candidate);
            return;
        }
    }
    // The candidate's strokes move into the layer, so the emptied candidate is erased, and the
    // layer too if the canvas cannot hold its pixels.
    Layer& layer = layers_.emplace_back(std::move(*candidate));
    layer.image = canvas_.keep(std::move(pixels));
    layer.frame = frame_;
    candidates_.erase(candidate);
    if (!layer.image) layers_.pop_back();
}

void Painter::addStroke(const Kept& kept, const Matrix& matrix, float alpha, const SDL_Rect& clip) {
    const Rect exact = matrix.apply(Rect{0, 0, kept.size.width, kept.size.height});
    // One pixel more on each side leaves room for smoothed edges: a picture from 10 to 20 gets a
    // box from 9 to 21, before clipping. What the box leaves out is neither drawn nor repainted.
    const Rect box = Rect{exact.left - 1, exact.top - 1, exact.width + 2, exact.height + 2}.intersected(boundsOf(clip));
    if (!box.empty()) strokes_.push_back({kept.image.get(), kept.firstFrame, matrix, alpha, nearestPixels(box)});
}

void Painter::plan(const engine::Clip& root) {
    // Counted first, because kept images, layers and candidates are all stamped with this number
    // and aged by it.
    ++frame_;
    strokes_.clear();
    // A frame may change only a clock, and leave a layer unused.
    constexpr std::uint64_t keptFrames = 8;
    // A layer last used in frame 10 lasts through frame 18. A candidate seen in frame 10 lasts
    // through frame 11, where it can still become a layer.
    std::erase_if(layers_, [&](const Layer& layer) { return layer.frame + keptFrames < frame_; });
    std::erase_if(candidates_, [&](const Layer& seen) { return seen.frame + 1 < frame_; });
    // Must come before the first fetch(). Keys hold the bare address of an asset, and a new asset
    // at a freed address would otherwise find the old picture.
    dropExpired();
    const Rect size = boundsOf(canvas_.extent());
    const Matrix stretch{.a = size.width / engine::stageRect.width, .d = size.height / engine::stageRect.height};
    std::vector<engine::DrawItem> items = engine::drawList(root);
    // New pictures are decoded together here, so that planPicture() finds them kept.
    decodeNewPictures(items, stretch);
    for (engine::DrawItem& item : items) {
        const Rect shown = item.mask.value_or(engine::stageRect).intersected(engine::stageRect);
        const Matrix toCanvas = stretch * item.matrix;
        // A matrix without an inverse, such as a scale of zero, flattens the item to nothing.
        if (shown.empty() || item.alpha <= 0 || !toCanvas.inverted()) continue;
        item.alpha = std::min(item.alpha, 1.F);
        const SDL_Rect clip = nearestPixels(stretch.apply(shown));
        if (SDL_RectEmpty(&clip) == SDL_TRUE) continue;

        if (item.picture != nullptr) {
            // Both sides are in stage units here, so the matrix without the stretch is used.
            if (item.matrix.apply(item.picture->bounds).overlaps(shown)) planPicture(item, toCanvas, clip);
        } else if (item.field != nullptr && !item.text.empty() && !item.halo) {
            planText(item, toCanvas, clip);
        }
    }
    // Comes last, when whatever this frame needs bears its number and is spared.
    dropOldest();
}

void Painter::decodeNewPictures(const std::vector<engine::DrawItem>& items, const Matrix& stretch) {
    std::vector<std::shared_ptr<const engine::Asset>> assets;
    std::vector<engine::Bytes> encoded;
    for (const engine::DrawItem& item : items) {
        if (item.picture == nullptr) continue;
        const auto& asset = bakingFor(*item.picture, magnification(stretch * item.matrix)).image;
        // A picture that occurs twice in the list is read once. The key has no halo reach, so a
        // kept halo does not count as the picture.
        if (kept_.contains({.asset = asset.get()}) || std::ranges::count(assets, asset) > 0) continue;
        assets.push_back(asset);
        encoded.push_back(asset->read());
    }
    std::vector<Surface> surfaces = decodePictures(encoded);
    for (std::size_t index = 0; index < assets.size(); ++index) {
        if (!surfaces[index]) log_.debug(assets[index]->name + ": the picture cannot be decoded");
        // Surfaces must come back in the order of the assets. A null one is kept as an entry
        // without an image, so a broken picture is not decoded again in the next frame.
        fetch({.asset = assets[index].get()}, [&] { return std::move(surfaces[index]); }).asset = assets[index];
    }
}

void Painter::planPicture(const engine::DrawItem& item, const Matrix& toCanvas, const SDL_Rect& clip) {
    const auto& baking = bakingFor(*item.picture, magnification(toCanvas));
    const int reach = item.halo ? haloReach(item, baking) : 0;
    Kept& kept = fetch({.asset = baking.image.get(), .haloReach = reach}, [&] {
        // The picture itself is kept already, so this can only be its halo.
        const Surface surface = decodePicture(baking.image->read());
        return surface ? haloOf(*surface, reach) : nullptr;
    });
    // Without this a new halo's entry would hold no asset, count as expired and be dropped in the
    // next frame.
    kept.asset = baking.image;
    if (!kept.image) return;

    const Rect& bounds = item.picture->bounds;
    const auto margin = static_cast<float>(reach);
    // The halo adds `reach` pixels on every side, which must not stretch the picture. For bounds
    // 100 units wide, a baking of 200 pixels and a reach of 12, the image is 224 wide: 100 / (224
    // - 24) = 0.5 units a pixel, and it starts 6 units left of the bounds.
    const float unitsX = bounds.width / (kept.size.width - 2 * margin);
    const float unitsY = bounds.height / (kept.size.height - 2 * margin);
    const Matrix place{unitsX, 0, 0, unitsY, bounds.left - margin * unitsX, bounds.top - margin * unitsY};
    addStroke(kept, toCanvas * place, item.alpha, clip);
}

void Painter::planText(const engine::DrawItem& item, const Matrix& toCanvas, const SDL_Rect& clip) {
    const engine::TextField& field = *item.field;
    // The vertical scale alone sets the glyphs' size; any difference along the line is left to the
    // matrix.
    const float exactSize = field.size * std::hypot(toCanvas.c, toCanvas.d);
    const float size = std::clamp(std::round(exactSize), 1.F, 512.F);
    const Key key{.text = std::string(item.text), .textSize = static_cast<int>(size), .colour = field.colour};
    const Kept& kept = fetch(key, [&] { return font_.render(key.text, key.textSize, key.colour); });
    if (!kept.image) return;

    // Where only rounding parts the two sizes, the glyphs' pixels are laid on the canvas's to keep them crisp.
    const float units = field.size / (std::abs(exactSize - size) <= 0.5F ? exactSize : size);
    // An exact size of 24.3 is rendered at 24, and dividing by 24.3 makes the total scale 1. An
    // exact size of 600 is rendered at the limit of 512 and stretched by 600 / 512.
    Matrix matrix = toCanvas * Matrix{.a = units,
                                      .d = units,
                                      .tx = leftOfText(field, kept.size.width * units),
                                      .ty = field.box.centre().y - kept.size.height * units / 2};
    matrix.tx = std::round(matrix.tx);
    matrix.ty = std::round(matrix.ty);
    addStroke(kept, matrix, item.alpha, clip);
}

// Calls `prepare` only for a new key. The reference is good until the entry is erased, which
// plan() does before its first fetch and after its last.
Painter::Kept& Painter::fetch(const Key& key, const std::function<Surface()>& prepare) {
    const auto [place, isNew] = kept_.try_emplace(key);
    Kept& kept = place->second;
    kept.lastFrame = frame_;
    if (!isNew) return kept;
    kept.firstFrame = frame_;
    if (Surface surface = prepare()) {
        kept.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        kept.bytes = static_cast<std::size_t>(surface->pitch) * surface->h;
        kept.image = canvas_.keep(std::move(surface));
        if (!kept.image) log_.debug(std::string("A picture cannot be shown: ") + SDL_GetError());
        // Counted even if the canvas refused the image. The same number is subtracted when the
        // entry goes, so the sum stays right.
        bytesKept_ += kept.bytes;
    }
    return kept;
}

void Painter::dropExpired() {
    std::size_t dropped = 0;
    std::erase_if(kept_, [&](const auto& entry) {
        // Text has no asset in its key and does not expire; it leaves through dropOldest().
        const bool expired = entry.first.asset != nullptr && entry.second.asset.expired();
        if (expired) dropped += entry.second.bytes;
        return expired;
    });
    bytesKept_ -= dropped;
    if (dropped > 0) layers_.clear();
#ifdef __GLIBC__
    // A level has gone. Its pictures were copied into textures long ago, but the heaps that held them on the way
    // keep their free pages, and their holes grow with each level: the system gets those pages back.
    constexpr std::size_t aLevelsWorth = std::size_t{8} << 20;
    if (dropped >= aLevelsWorth) malloc_trim(0);
#endif
}

void Painter::dropOldest() {
    // A level's clock makes a new line of text each second: many small things need a limit too.
    constexpr std::size_t mostKept = 1000;
    while (bytesKept_ > budget_ || kept_.size() > mostKept) {
        const auto oldest =
            std::ranges::min_element(kept_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the oldest entry belongs to this frame, they all do, and the strokes point at
        // their images. They stay, even over the budget.
        if (oldest->second.lastFrame == frame_) return;
        bytesKept_ -= oldest->second.bytes;
        kept_.erase(oldest);
    }
}

}  // namespace platform

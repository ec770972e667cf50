/*
 * Flattens a tree of clips into a list for drawing. The item is passed by value, so a child starts
 * from the alpha, matrix and mask gathered by its ancestors, and siblings do not affect one
 * another.
 */
#include "engine/draw_list.h"

namespace engine {
namespace {

void collect(const Clip& clip, DrawItem item, std::vector<DrawItem>& items) {
    item.alpha *= std::clamp(clip.pose().alpha, 0.F, 1.F);
    if (!clip.isVisible() || item.alpha <= 0) return;
    // The halos of the whole subtree are listed first and so lie behind it; the flag keeps the
    // nested walk from starting another.
    if (clip.glows() && !item.halo) {
        DrawItem halo = item;
        halo.halo = true;
        collect(clip, halo, items);
    }

    item.matrix = item.matrix * clip.matrix();
    // The inherited mask is dropped first, so a floating clip is still cut by its own.
    if (clip.floats()) item.mask.reset();
    if (const Rect* mask = clip.mask()) item.mask = item.matrix.apply(*mask).intersected(item.mask.value_or(stageRect));

    const TextField* field = clip.field();
    const bool hasText = field != nullptr && !clip.text().empty() && !item.halo;
    if (clip.picture() != nullptr || hasText) {
        const Rect bounds = item.matrix.apply(hasText ? field->box : clip.picture()->bounds);
        if (bounds.overlaps(item.mask.value_or(stageRect))) {
            DrawItem& drawn = items.emplace_back(item);
            drawn.picture = clip.picture();
            drawn.field = field;
            drawn.text = clip.text();
        }
    }
    for (const auto& child : clip.children()) collect(*child, item, items);
}

}  // namespace

std::vector<DrawItem> drawList(const Clip& root) {
    std::vector<DrawItem> items;
    collect(root, {}, items);
    return items;
}

}  // namespace engine

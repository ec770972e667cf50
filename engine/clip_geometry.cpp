/*
 * Computes where clips lie and whether they touch. Bounds are found by carrying matrices down the
 * tree and uniting what the clips contribute, while a point is tested the other way, by taking it
 * through inverse matrices into the children's coordinates. The overlap test uses both: bounds
 * narrow the region, then sampled points decide.
 */
#include <algorithm>
#include <cmath>

#include "engine/clip.h"

namespace engine {

Matrix Clip::stageMatrix() const {
    return parent_ != nullptr ? parent_->stageMatrix() * matrix_ : matrix_;
}

Point Clip::fromStage(Point point) const {
    // A clip scaled to zero, or inside one that is, has no inverse; the point then comes back
    // unchanged.
    return stageMatrix().inverted().value_or(Matrix{}).apply(point);
}

Rect Clip::boundsUnder(const Matrix& view, Drawn drawn) const {
    Rect bounds;
    if (picture_ != nullptr) bounds = view.apply(picture_->bounds);
    if (const auto* area = std::get_if<Area>(&placement_.content); area != nullptr && drawn == Drawn::WithAreas) {
        bounds = view.apply(area->bounds);
    }
    if (const auto* field = std::get_if<TextField>(&placement_.content)) bounds = view.apply(field->box);
    // united() skips an empty rectangle, so a clip without content of its own does not stretch the
    // bounds to (0, 0).
    for (const auto& clip : children_) bounds = bounds.united(clip->boundsUnder(view * clip->matrix_, drawn));
    return bounds;
}

bool Clip::contentCovers(Point point, Drawn drawn) const {
    if (picture_ != nullptr) return picture_->covers(point);
    if (const auto* area = std::get_if<Area>(&placement_.content)) {
        return drawn == Drawn::WithAreas && area->covers(point);
    }
    const auto* field = std::get_if<TextField>(&placement_.content);
    return field != nullptr && !text_.empty() && field->box.contains(point);
}

bool Clip::drawsAt(Point point, Drawn drawn) const {
    return contentCovers(point, drawn) || std::ranges::any_of(children_, [&](const auto& clip) {
               // Unlike the bounds, this passes over hidden children, and over those flattened by
               // a zero scale.
               const auto inward = clip->matrix_.inverted();
               return clip->isVisible() && inward && clip->drawsAt(inward->apply(point), drawn);
           });
}

bool Clip::overlapsPixels(const Clip& other, Drawn otherDrawn) const {
    const Rect shared = stageBounds().intersected(other.stageBounds(otherDrawn)).intersected(stageRect);
    const auto intoThis = stageMatrix().inverted();
    const auto intoOther = other.stageMatrix().inverted();
    if (shared.empty() || !intoThis || !intoOther) return false;

    // One sample for each stage unit, and at least one.
    const int columns = static_cast<int>(std::ceil(shared.width));
    const int rows = static_cast<int>(std::ceil(shared.height));
    // Samples lie at the middles of equal strips: a width of 2.4 gives 3 columns, at 0.4, 1.2 and
    // 2.0 from the left edge.
    const auto share = [](int index, int count) {
        return (static_cast<float>(index) + 0.5F) / static_cast<float>(count);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Point point{shared.left + shared.width * share(column, columns),
                              shared.top + shared.height * share(row, rows)};
            if (drawsAt(intoThis->apply(point), Drawn::WithAreas) &&
                other.drawsAt(intoOther->apply(point), otherDrawn)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace engine

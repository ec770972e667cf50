/*
 * Works out which frame, pose or symbol of the art applies, and whether a point falls on a shape.
 * A pose between two keys comes from ease(), which turns elapsed time into a share of the way.
 * Lookups by frame rely on keys and labels being in frame order.
 */
#include "engine/library.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float bounce(float time) {
    constexpr float steepness = 7.5625F;
    constexpr float hop = 1 / 2.75F;
    // The four arcs reach 1 where they meet. At time 0.5 the second applies: 7.5625 * 0.0455 *
    // 0.0455 + 0.75, about 0.766.
    const auto arc = [&](float centre, float floor) { return steepness * (time - centre) * (time - centre) + floor; };
    if (time < hop) return arc(0, 0);
    if (time < 2 * hop) return arc(1.5F * hop, 0.75F);
    if (time < 2.5F * hop) return arc(2.25F * hop, 0.9375F);
    return arc(2.625F * hop, 0.984375F);
}

}  // namespace

float ease(Ease kind, float time) {
    // Every kind ends at exactly 1: Hold jumps here from 0, and ExpoOut would otherwise stop near
    // 0.999.
    if (time >= 1) return 1;
    const float left = 1 - time;
    switch (kind) {
        case Ease::Linear:
            return time;
        case Ease::In:
            return time * time;
        case Ease::Out:
            return 1 - left * left;
        case Ease::InOut:
            return time < 0.5F ? 2 * time * time : 1 - 2 * left * left;
        case Ease::ExpoOut:
            return 1 - std::exp2(-10 * time);
        case Ease::Back:
            return 1 - left * left * (2.7F * left - 1.7F);
        case Ease::Bounce:
            return bounce(time);
        case Ease::Hold:
            return 0;
    }
    return time;
}

bool Picture::covers(Point point) const {
    if (!bounds.contains(point)) return false;
    if (mask.bits.empty()) return true;
    const auto cellOf = [](float share, int cells) {
        return static_cast<std::size_t>(std::clamp(static_cast<int>(share * static_cast<float>(cells)), 0, cells - 1));
    };
    // With 10 columns, row 1 and column 3 give cell 13, which is bit 5 of byte 1.
    const std::size_t cell = cellOf((point.y - bounds.top) / bounds.height, mask.rows) * mask.columns +
                             cellOf((point.x - bounds.left) / bounds.width, mask.columns);
    return ((mask.bits[cell / 8] >> (cell % 8)) & 1) != 0;
}

bool Area::covers(Point point) const {
    if (!bounds.contains(point)) return false;
    if (outline.empty()) return true;
    bool inside = false;
    Point from = outline.back();
    for (const Point to : outline) {
        // Counts the edges crossed to the right of the point; an odd number means inside. A level
        // edge never crosses, so the division below is never by zero.
        const bool crossesRow = (from.y > point.y) != (to.y > point.y);
        if (crossesRow && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        from = to;
    }
    return inside;
}

Matrix Pose::matrix(Point pivot) const {
    const float angle = rotation * std::numbers::pi_v<float> / 180;
    const float cos = rotation == 0 ? 1 : std::cos(angle);
    const float sin = rotation == 0 ? 0 : std::sin(angle);
    Matrix result{cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, 0, 0};
    // The shift puts the pivot at pivot + (x, y). With scale 2, pivot x 10 and x 5, the pivot
    // scales to 20, tx becomes -5 and it lands on 15.
    const Point turned = result.apply(pivot);
    result.tx = x + pivot.x - turned.x;
    result.ty = y + pivot.y - turned.y;
    return result;
}

bool Placement::covers(int frame) const {
    return spans.empty() || std::ranges::any_of(spans, [&](Span s) { return frame >= s.first && frame <= s.last; });
}

Pose Placement::poseOn(int frame) const {
    if (keys.empty()) return pose;
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->pose;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.pose;

    // The key being approached sets the easing. Between keys on frames 1 and 11, frame 6 gives
    // time 0.5; with Ease::In the share is 0.25, so an x going from 0 to 100 is 25.
    const float time = static_cast<float>(frame - last.frame) / static_cast<float>(next->frame - last.frame);
    const float share = ease(next->ease, time);
    Pose between;
    for (const auto field : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha}) {
        between.*field = std::lerp(last.pose.*field, next->pose.*field, share);
    }
    return between;
}

int Symbol::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &Label::name);
    return found == labels.end() ? 0 : found->frame;
}

std::string_view Symbol::labelOf(int frame) const {
    const auto next = std::ranges::upper_bound(labels, frame, {}, &Label::frame);
    return next == labels.begin() ? std::string_view{} : std::prev(next)->name;
}

const Symbol* Library::find(std::string_view className) const {
    // Symbols written where they are used have no class name; an empty search would otherwise
    // match the first of them.
    if (className.empty()) return nullptr;
    const auto found = std::ranges::find(symbols, className, &Symbol::className);
    return found == symbols.end() ? nullptr : &*found;
}

}  // namespace engine

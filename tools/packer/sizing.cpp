/*
 * Works out from the tree of symbols which mirrors can be dropped and how finely each picture must
 * be baked. `Sweeper` carries bounds up from the leaves, uniting the ground that a child covers
 * over its keyed frames. `ScaleWalk` carries scales down from the starting symbols and notes those
 * at which each picture appears, and `chooseScales` thins them out.
 */
#include "tools/packer/sizing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace packer {
namespace {

using engine::PictureIndex;
using engine::Placement;
using engine::Rect;
using engine::SymbolIndex;

/// With its rim, a baking then fits a texture of 2048 pixels a side.
constexpr float maxSide = 2040;
// A lower limit for pictures under a mirror: one with a longer side of 600 units gets at most 2
// pixels per unit there, against 3.4 elsewhere.
constexpr float maxMirrorSide = 1200;
/// Without mipmaps, a picture that is reduced by much more than this begins to sparkle.
constexpr float maxReduction = 1.6F;

/// Works out all the ground that a child ever covers.
class Sweeper {
public:
    Sweeper(const engine::Library& library, const std::vector<Rect>& pictureBounds)
        : library_(library), pictureBounds_(pictureBounds), symbolBounds_(library.symbols.size()) {}

    /// In the coordinates of the child's parent.
    Rect sweep(const Placement& child) {
        Rect own = contentBounds(child);
        if (child.mask) own = own.intersected(*child.mask);
        if (own.empty()) return {};
        // The sweep tries just the frames from the first key to the last, taking the pose to stand
        // still outside them. Spans and visibility are not consulted, so the result can be larger
        // than what is ever seen.
        const int first = child.keys.empty() ? 1 : child.keys.front().frame;
        const int last = child.keys.empty() ? 1 : child.keys.back().frame;
        Rect swept;
        for (int frame = first; frame <= last; ++frame) {
            swept = swept.united((child.camera * child.poseOn(frame).matrix(child.pivot)).apply(own));
        }
        return swept;
    }

private:
    Rect contentBounds(const Placement& child) {
        if (const auto* picture = std::get_if<PictureIndex>(&child.content)) return pictureBounds_[picture->value];
        if (const auto* field = std::get_if<engine::TextField>(&child.content)) return field->box;
        const auto* symbol = std::get_if<SymbolIndex>(&child.content);
        if (symbol == nullptr) return {};
        // Each symbol is measured once. The reference outlasts the recursion because the vector
        // never changes size. No symbol may contain itself, even indirectly: its entry is filled
        // only after its children are swept, so the recursion would not end.
        std::optional<Rect>& known = symbolBounds_[symbol->value];
        if (!known) {
            Rect all;
            for (const Placement& inner : library_.symbols[symbol->value].children) all = all.united(sweep(inner));
            known = all;
        }
        return *known;
    }

    const engine::Library& library_;
    const std::vector<Rect>& pictureBounds_;
    std::vector<std::optional<Rect>> symbolBounds_;
};

// Keys, where there are any, replace the resting pose here. Signs are dropped, as a flipped
// picture needs just as many pixels: scales of -1.5 and 0.5 under a camera whose `a` is 2 give 3.
float largestScale(const Placement& child) {
    const auto scaleOf = [](const engine::Pose& pose) {
        return std::max(std::abs(pose.scaleX), std::abs(pose.scaleY));
    };
    float largest = child.keys.empty() ? scaleOf(child.pose) : 0;
    for (const engine::Key& key : child.keys) largest = std::max(largest, scaleOf(key.pose));
    // Something that is placed with no size at all is waiting for code to give it one.
    return (largest > 0 ? largest : 1) * child.camera.a;
}

/// Collects the scales at which each picture is shown.
class ScaleWalk {
public:
    using Scales = std::set<float, std::greater<>>;

    ScaleWalk(const engine::Library& library, const std::vector<Rect>& pictureBounds)
        : library_(library), pictureBounds_(pictureBounds), scales_(pictureBounds.size()) {}

    void visit(std::size_t symbol, float scale, bool mirrored) {
        // A symbol met again at the same scale and with the same mirroring would add nothing new,
        // so its subtree is not walked twice.
        if (!visited_.emplace(symbol, scale, mirrored).second) return;
        for (const Placement& child : library_.symbols[symbol].children) {
            if (child.homeOnly && mirrored) continue;
            const float childScale = scale * largestScale(child);
            const bool childMirrored = mirrored || child.mirror;
            if (const auto* inner = std::get_if<SymbolIndex>(&child.content)) {
                visit(inner->value, childScale, childMirrored);
            } else if (const auto* picture = std::get_if<PictureIndex>(&child.content)) {
                const Rect& bounds = pictureBounds_[picture->value];
                // An empty picture is left without scales, which also avoids dividing by a side of
                // zero.
                if (bounds.empty()) continue;
                const float cap = (childMirrored ? maxMirrorSide : maxSide) / std::max(bounds.width, bounds.height);
                scales_[picture->value].insert(std::min(childScale, cap));
            }
        }
    }

    const std::vector<Scales>& scales() const { return scales_; }

private:
    const engine::Library& library_;
    const std::vector<Rect>& pictureBounds_;
    std::set<std::tuple<std::size_t, float, bool>> visited_;
    std::vector<Scales> scales_;
};

}  // namespace

void dropUnseenMirrors(engine::Library& library, const std::vector<Rect>& pictureBounds) {
    // The sweeper holds a reference to its library and reads children from it at any time, so it
    // gets a copy while children are erased from the original.
    const engine::Library whole = library;
    Sweeper sweeper(whole, pictureBounds);
    for (engine::Symbol& symbol : library.symbols) {
        std::erase_if(symbol.children, [&](const Placement& child) {
            // The swept ground is in the parent's coordinates and is compared with the stage
            // directly, without regard to where the parent itself is placed.
            return child.mirror && !sweeper.sweep(child).overlaps(engine::stageRect);
        });
    }
}

std::vector<std::vector<float>> chooseScales(const engine::Library& library, const std::vector<Rect>& pictureBounds) {
    std::set<std::size_t> placed;
    for (const engine::Symbol& symbol : library.symbols) {
        for (const Placement& child : symbol.children) {
            if (const auto* inner = std::get_if<SymbolIndex>(&child.content)) placed.insert(inner->value);
        }
    }
    // What nothing places is made by name, at its own size.
    ScaleWalk walk(library, pictureBounds);
    for (std::size_t index = 0; index < library.symbols.size(); ++index) {
        if (index == library.root.value || !placed.contains(index)) walk.visit(index, pixelsPerStageUnit, false);
    }

    std::vector<std::vector<float>> chosen;
    for (const auto& shown : walk.scales()) {
        // Every picture gets a list, even if it stays empty, so that positions match the picture
        // indexes.
        std::vector<float>& scales = chosen.emplace_back();
        for (const float scale : shown) {
            // The scales come largest first, and one is kept only if the last kept is more than
            // 1.6 times as large. Of 4, 3, 2 and 1, this keeps 4, 2 and 1: the 3 is served by
            // reducing the 4 by a third.
            if (scales.empty() || scales.back() > scale * maxReduction) scales.push_back(scale);
        }
    }
    return chosen;
}

}  // namespace packer

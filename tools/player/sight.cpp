/*
 * Finds out what a press would hit, and why it would miss a clip, by asking the stage for its
 * target at sample points. Visibility and input flags are checked first, up the chain of parents,
 * because one refusing clip makes all samples useless. Only the part of a clip that lies on the
 * stage is sampled. Names and paths serve both to find clips and to word the complaints.
 */
#include "tools/player/sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace player {
namespace {

using engine::Rect;

/// The clip, or the one around it, that keeps all presses away wherever they land.
const Clip* refuser(const Clip& clip) {
    // The clip may take input itself or only pass it to its children, but those around it must let
    // their children have it. The innermost refuser is returned.
    if (!clip.isVisible() || !(clip.takesInput() || clip.childrenTakeInput())) return &clip;
    for (const Clip* outer = clip.parent(); outer != nullptr; outer = outer->parent()) {
        if (!outer->isVisible() || !outer->childrenTakeInput()) return outer;
    }
    return nullptr;
}

bool holdsTarget(const Clip& clip) {
    return !nameOf(clip).empty() ||
           std::ranges::any_of(clip.children(), [](const auto& child) { return holdsTarget(*child); });
}

Rect onStage(const Clip& clip) {
    return clip.stageBounds().intersected(engine::stageRect);
}

/// The middle of one of `count` equal parts of a length.
float middleOf(float start, float length, int part, int count) {
    // Part 1 of 4 equal parts of a length of 100 from 0 gives 37.5.
    return start + length * (static_cast<float>(part) + 0.5F) / static_cast<float>(count);
}

// Returns a point that hits the clip itself, and leaves in `inside` the first point that hit
// something within it. A value that a coarser grid has put there is kept.
std::optional<Point> searchGrid(const Clip& clip, const Rect& bounds, int cells, std::optional<Point>& inside) {
    // From the middle outwards, so that the point found is seldom on an edge.
    const auto outwards = [&](int n) { return cells / 2 + (n % 2 == 0 ? n / 2 : -(n + 1) / 2); };
    // With 7 cells, rows and columns are tried in the order 3, 2, 4, 1, 5, 0, 6.
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const Point at{std::floor(middleOf(bounds.left, bounds.width, outwards(column), cells)),
                           std::floor(middleOf(bounds.top, bounds.height, outwards(row), cells))};
            const Clip& target = clip.stage().targetAt(at);
            if (&target == &clip) return at;
            if (!inside && isWithin(target, clip)) inside = at;
        }
    }
    return std::nullopt;
}

int depthOf(const Clip* clip) {
    return clip == nullptr ? 0 : 1 + depthOf(clip->parent());
}

}  // namespace

const std::string& nameOf(const Clip& clip) {
    return clip.name().empty() ? clip.className() : clip.name();
}

// A clip "lid" in a clip "box" of the controller gives "box.lid". Unnamed clips in between leave
// no trace, and outside a level the outermost clip around it is left out.
std::string pathOf(const Clip& clip) {
    std::string path = nameOf(clip);
    if (path == "gameMc") return path;
    for (const Clip* outer = clip.parent(); outer != nullptr && outer->parent() != nullptr; outer = outer->parent()) {
        if (outer->name() == "gameMc") break;
        if (!nameOf(*outer).empty()) path = path.empty() ? nameOf(*outer) : nameOf(*outer) + "." + path;
    }
    return path;
}

bool isWithin(const Clip& clip, const Clip& ancestor) {
    return &clip == &ancestor || (clip.parent() != nullptr && isWithin(*clip.parent(), ancestor));
}

bool isShown(const Clip& clip) {
    return clip.isVisible() && (clip.parent() == nullptr || isShown(*clip.parent()));
}

void walk(const Clip& top, const std::function<bool(Clip&)>& visit) {
    for (const auto& child : top.children()) {
        if (!child->isMirror() && visit(*child)) walk(*child, visit);
    }
}

std::vector<Clip*> search(const Clip& top, std::string_view path) {
    const auto dot = path.find('.');
    const std::string_view word = path.substr(0, dot);
    std::vector<Clip*> found;
    // An empty path finds nothing, and neither does one that ends in a dot.
    if (word.empty()) return found;
    walk(top, [&](Clip& clip) {
        // Both this line and the last return true, so the walk goes on into a match, where another
        // may lie.
        if (clip.name() != word && clip.className() != word) return true;
        const auto meant = dot == std::string_view::npos ? std::vector{&clip} : search(clip, path.substr(dot + 1));
        found.insert(found.end(), meant.begin(), meant.end());
        return true;
    });
    std::ranges::stable_sort(found, {}, depthOf);
    return found;
}

std::vector<Clip*> targetsIn(const Clip& top) {
    std::vector<Clip*> found;
    if (!top.childrenTakeInput()) return found;
    walk(top, [&](Clip& clip) {
        // A hidden clip cuts off all that is below it. A clip whose children take no input can be
        // listed itself, but is not entered.
        if (!clip.isVisible()) return false;
        if (clip.takesInput() && !nameOf(clip).empty()) found.push_back(&clip);
        return clip.childrenTakeInput();
    });
    return found;
}

bool reaches(const Clip& clip, Point at) {
    return engine::stageRect.contains(at) && isWithin(clip.stage().targetAt(at), clip);
}

std::optional<Point> pressPoint(const Clip& clip) {
    if (refuser(clip) != nullptr || !holdsTarget(clip)) return std::nullopt;
    const Rect bounds = onStage(clip);
    if (bounds.empty()) return std::nullopt;

    constexpr int coarse = 7;
    std::optional<Point> inside;
    // One cell tries the centre, and finer grids follow only while the clip itself is not hit. A
    // point that hits something inside it counts from the 7-cell grid on, so the clip gets three
    // grids to show itself first.
    for (const int cells : {1, 3, coarse, 15, 31}) {
        if (const auto own = searchGrid(clip, bounds, cells, inside)) return own;
        if (inside && cells >= coarse) return inside;
    }
    // Small parts that lie far apart can slip through the finest grid.
    for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
        // The last child comes first, tried at its centre and then by a search of its own.
        const Rect part = onStage(**child);
        if (!part.empty() && reaches(clip, part.centre())) return part.centre();
        if (const auto point = pressPoint(**child)) return point;
    }
    return std::nullopt;
}

Rect pressableBounds(const Clip& clip) {
    constexpr int cells = 48;
    const Rect bounds = onStage(clip);
    Rect found;
    if (bounds.empty() || refuser(clip) != nullptr) return found;
    const engine::Size cell{bounds.width / cells, bounds.height / cells};
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const Point at{middleOf(bounds.left, bounds.width, column, cells),
                           middleOf(bounds.top, bounds.height, row, cells)};
            if (!reaches(clip, at)) continue;
            // Each hit stands for a whole cell around it. On a free clip 96 wide the cells are 2
            // wide and the hits run from 1 to 95, which gives the full 96.
            found = found.united({at.x - cell.width / 2, at.y - cell.height / 2, cell.width, cell.height});
        }
    }
    return found;
}

// Meant for a clip that has no press point. Refused input is looked for first, then missing or
// off-stage bounds, and what is left is put down to the target at the centre.
std::string obstacle(const Clip& clip) {
    if (const Clip* culprit = refuser(clip)) {
        const std::string& condition = culprit->placement().shownIf;
        // The later tests override the earlier ones, so a hidden clip is called hidden whatever
        // else it refuses.
        std::string state = "takes no input";
        if (culprit->name() == "gameMc") return "cannot be pressed while input is locked";
        if (culprit->takesInput()) state = "is pressed as a whole";
        if (!culprit->isVisible()) state = condition.empty() ? "is hidden" : "is hidden (if=\"" + condition + "\")";
        if (culprit == &clip) return state;
        return fmt::format("lies in {}, which {}", nameOf(*culprit).empty() ? "a group" : pathOf(*culprit), state);
    }
    const Rect whole = clip.stageBounds();
    if (whole.empty()) return "holds no picture or area";
    if (onStage(clip).empty()) return fmt::format("lies off the stage, at {:.0f} {:.0f}", whole.left, whole.top);

    const Point centre = onStage(clip).centre();
    const Clip& target = clip.stage().targetAt(centre);
    const std::string place = fmt::format("{:.0f} {:.0f}", centre.x, centre.y);
    // A target that is not around the clip lies over it. Otherwise the press went to the clip
    // itself or to one around it, and no covering clip can be named.
    if (!isWithin(clip, target)) return fmt::format("is covered by {} at {}", pathOf(target), place);
    return fmt::format("is covered at {} by an unnamed picture or area of {}, or has nothing solid there", place,
                       pathOf(target));
}

}  // namespace player

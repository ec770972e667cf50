#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// An encoded picture or sound. It is read only when it is first drawn or played, and whoever decodes it
/// may keep the result for as long as the asset lives.
struct Asset {
    std::string name;
    /// Empty when the data cannot be read any more.
    std::function<Bytes()> read;
};

/// Which parts of a picture are drawn, as a coarse grid over its bounds. A mask without cells is solid.
struct HitMask {
    int columns = 0;
    int rows = 0;
    /// One bit a cell, row by row without padding, lowest bit first.
    Bytes bits;
};

/// A drawing, baked at each of the sizes at which it is shown. Every baking covers `bounds` exactly.
struct Picture {
    struct Baking {
        float pixelsPerUnit = 1;
        std::shared_ptr<const Asset> image;
    };

    Rect bounds;
    /// Smallest first; never empty.
    std::vector<Baking> bakings;
    HitMask mask;

    bool covers(Point point) const;
};

/// An invisible shape that takes presses and counts as drawn in overlap tests.
struct Area {
    Rect bounds;
    /// A polygon within the bounds; without one the area is the whole rectangle.
    std::vector<Point> outline;

    bool covers(Point point) const;
};

/// One line of bold text, centred vertically in its box.
struct TextField {
    enum class Align { Left, Centre, Right };

    Rect box;
    float size = 16;
    std::uint32_t colour = 0xffffff;
    Align align = Align::Centre;
    std::string text;
};

enum class Ease { Linear, In, Out, InOut, ExpoOut, Back, Bounce, Hold };

/// How far a motion has come, from 0 to 1, when `time` (0 to 1) of it has passed. In and Out are quadratic.
float ease(Ease kind, float time);

struct Pose {
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    /// Degrees, clockwise.
    float rotation = 0;
    float alpha = 1;

    /// Scales, then turns, about `pivot`, and then moves by (x, y).
    Matrix matrix(Point pivot) const;

    bool operator==(const Pose&) const = default;
};

/// The pose on one frame, and how the motion from the key before arrives at it.
struct Key {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::Linear;
};

struct Span {
    int first = 1;
    int last = 1;
};

struct SymbolIndex {
    std::size_t value = 0;
};

struct PictureIndex {
    std::size_t value = 0;
};

/// One child of a symbol: what it is, on which frames it exists and how it moves.
struct Placement {
    std::string name;
    std::variant<SymbolIndex, PictureIndex, Area, TextField> content;
    /// Without spans the child exists on every frame.
    std::vector<Span> spans;
    Pose pose;
    Point pivot;
    /// In frame order. The first key holds before it and the last one after it; without keys `pose` holds.
    std::vector<Key> keys;
    /// Applied after the pose: a close-up's magnification of its room.
    Matrix camera;
    /// In the child's own coordinates.
    std::optional<Rect> mask;
    /// Flags, parted by spaces, that must be set (or, after a "!", unset) for the child to show.
    std::string shownIf;
    /// A view of something whose home is another scene: it shows its state and does nothing.
    bool mirror = false;
    /// Drawn only where its symbol stands at home, never in a view of it from another scene.
    bool homeOnly = false;
    bool takesInput = true;
    bool visible = true;

    bool covers(int frame) const;
    Pose poseOn(int frame) const;
};

struct Label {
    std::string name;
    int frame = 1;
};

struct Symbol {
    enum class Playback {
        Still,
        Loop,
        Once,
        /// A group: it shows the frame that its parent shows, and its children count as its parent's.
        WithParent,
    };

    /// Empty for a symbol that is written where it is used.
    std::string className;
    int length = 1;
    /// In frame order.
    std::vector<Label> labels;
    /// Back to front.
    std::vector<Placement> children;
    Playback playback = Playback::Still;
    /// "file:line" of the art source, for messages.
    std::string source;

    /// 0 when there is no such label.
    int frameOf(std::string_view label) const;
    /// The label of the frame, or of the nearest labelled frame before it.
    std::string_view labelOf(int frame) const;
};

/// All that a package holds. Indices are in range, and no symbol contains itself.
struct Library {
    /// The name under which the package's code is registered; empty for art that needs none.
    std::string program;
    int frameRate = 30;
    SymbolIndex root;
    std::vector<Symbol> symbols;
    std::vector<Picture> pictures;
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> sounds;

    const Symbol* find(std::string_view className) const;
};

}  // namespace engine

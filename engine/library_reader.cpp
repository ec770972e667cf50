/*
 * Turns the XML of a compiled library into a Library value and refuses input that breaks a limit
 * or a reference. parseLibrary bounds the element count, parses the text, lets a Reader walk the
 * elements, and then has checkNesting measure how the symbols unfold. The helpers ahead of Reader
 * convert single attributes and throw LoadError through refuse, so the code that builds symbols
 * and pictures has no error values to hand back. Reader has one piece of changing state, its
 * position in the mask bytes, which ties it to one pass over the pictures in document order.
 */
#include "engine/library_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <set>

#include "engine/package_file.h"

namespace engine {
namespace {

constexpr int maxDepth = 32;
constexpr std::size_t maxInstances = 1'000'000;
constexpr std::size_t maxElements = 200'000;
constexpr std::size_t maxTextLength = 1024;
constexpr int maxMaskSide = 1024;

// The element name is cut to 20 characters, since it comes from the input and may be long.
[[noreturn]] void refuse(pugi::xml_node node, std::string_view what) {
    throw LoadError(
        fmt::format("bad {} in <{:.20}> at byte {} of the library", what, node.name(), node.offset_debug()));
}

std::string text(pugi::xml_node node, const char* name) {
    std::string value = node.attribute(name).value();
    if (value.size() > maxTextLength) refuse(node, name);
    return value;
}

/// A missing attribute counts as 0.
int integer(pugi::xml_node node, const char* name, int least, int most) {
    // from_chars takes no blanks, plus sign or trailing text, so " 5", "+5" and "5px" are refused,
    // as are an empty value and one that overflows int. A `least` of 1 makes the attribute
    // required, since a missing one reads as 0.
    const std::string_view digits = node.attribute(name).as_string("0");
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc{} || end != digits.end() || value < least || value > most) refuse(node, name);
    return value;
}

bool flag(pugi::xml_node node, const char* name) {
    return integer(node, name, 0, 1) == 1;
}

// Accepts the numbers from 0 to `last`, so the enumerators must run from 0 without gaps. A missing
// attribute picks the one with value 0.
template <typename Enum>
Enum choice(pugi::xml_node node, const char* name, Enum last) {
    return static_cast<Enum>(integer(node, name, 0, static_cast<int>(last)));
}

// Reads exactly `count` numbers, with at most one space before each. For a count of 2, "3 4" gives
// 3 and 4, "3" fails on the second number, "3 4 5" leaves " 5" over, and a missing attribute fails
// on the first.
template <std::size_t count>
std::array<float, count> numbers(pugi::xml_node node, const char* name) {
    std::string_view rest = node.attribute(name).value();
    std::array<float, count> values{};
    for (float& value : values) {
        if (rest.starts_with(' ')) rest.remove_prefix(1);
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), value);
        // Written this way round so that it also refuses NaN.
        if (error != std::errc{} || !(std::abs(value) <= package_format::maxMagnitude)) refuse(node, name);
        rest = {end, rest.end()};
    }
    if (!rest.empty()) refuse(node, name);
    return values;
}

float positive(pugi::xml_node node, const char* name, float most) {
    const auto [value] = numbers<1>(node, name);
    if (value <= 0 || value > most) refuse(node, name);
    return value;
}

Point point(pugi::xml_node node, const char* name) {
    const auto [x, y] = numbers<2>(node, name);
    return {x, y};
}

Rect rect(pugi::xml_node node, const char* name) {
    const auto [left, top, width, height] = numbers<4>(node, name);
    if (width <= 0 || height <= 0) refuse(node, name);
    return {left, top, width, height};
}

Pose pose(pugi::xml_node node) {
    // No attribute gives the default Pose, but one that is present must hold six numbers, so an
    // empty value is refused.
    if (!node.attribute("pose")) return {};
    const auto [x, y, scaleX, scaleY, rotation, alpha] = numbers<6>(node, "pose");
    if (alpha < 0 || alpha > 1) refuse(node, "alpha");
    return {x, y, scaleX, scaleY, rotation, alpha};
}

int count(pugi::xml_node node, const char* name) {
    const auto children = node.children(name);
    return static_cast<int>(std::distance(children.begin(), children.end()));
}

/// Turns the elements of one compiled library into values.
class Reader {
public:
    // Both counts are taken before the elements are read, so a placement can point at a symbol
    // that comes later and still have its index checked. The references to `masks` and `findAsset`
    // are kept, so both must outlive the Reader.
    Reader(pugi::xml_node root, const Bytes& masks, const AssetFinder& findAsset)
        : root_(root),
          masks_(masks),
          findAsset_(findAsset),
          symbolCount_(count(root, "symbol")),
          pictureCount_(count(root, "picture")) {}

    Library library() {
        Library result;
        // A document without a library element arrives here as a null node, whose version reads as
        // 0 and is refused.
        integer(root_, "version", package_format::version, package_format::version);
        result.program = text(root_, "program");
        result.frameRate = integer(root_, "rate", 1, package_format::maxFrameRate);
        // Without symbols the range is 0 to -1, so an empty library is refused too.
        result.root.value = integer(root_, "root", 0, symbolCount_ - 1);
        std::set<std::string> classes;
        for (const auto node : root_.children("symbol")) {
            const std::string& name = result.symbols.emplace_back(symbol(node)).className;
            // Symbols without a class may repeat; a class that is given must be unique, because
            // Package::make finds a symbol by it.
            if (!name.empty() && !classes.insert(name).second) refuse(node, "class");
        }
        for (const auto node : root_.children("picture")) result.pictures.push_back(picture(node));
        for (const auto node : root_.children("sound")) {
            result.sounds.emplace(text(node, "name"), findAsset_(text(node, "file")));
        }
        return result;
    }

private:
    Symbol symbol(pugi::xml_node node) const {
        Symbol result;
        result.className = text(node, "class");
        result.source = text(node, "source");
        result.length = integer(node, "length", 1, package_format::maxLength);
        result.playback = choice(node, "playback", Symbol::Playback::WithParent);
        for (const auto label : node.children("label")) {
            // Labels must come in frame order, but two may share a frame.
            const int earliest = result.labels.empty() ? 1 : result.labels.back().frame;
            result.labels.push_back({text(label, "name"), integer(label, "frame", earliest, result.length)});
        }
        result.children.reserve(count(node, "child"));
        for (const auto child : node.children("child")) result.children.push_back(placement(child, result.length));
        return result;
    }

    Placement placement(pugi::xml_node node, int length) const {
        Placement result;
        result.name = text(node, "name");
        result.content = content(node);
        result.pose = pose(node);
        // On an attribute, empty() tells whether it is missing, not whether its text is blank:
        // pivot="" still goes to point() and is refused.
        if (!node.attribute("pivot").empty()) result.pivot = point(node, "pivot");
        if (!node.attribute("mask").empty()) result.mask = rect(node, "mask");
        if (!node.attribute("camera").empty()) {
            const auto [a, b, c, d, tx, ty] = numbers<6>(node, "camera");
            result.camera = {a, b, c, d, tx, ty};
        }
        result.shownIf = text(node, "if");
        result.mirror = flag(node, "mirror");
        result.homeOnly = flag(node, "home-only");
        result.takesInput = !flag(node, "inert");
        result.visible = !flag(node, "hidden");
        for (const auto span : node.children("span")) {
            const int first = integer(span, "first", 1, length);
            result.spans.push_back({first, integer(span, "last", first, length)});
        }
        for (const auto key : node.children("key")) {
            // Keys must rise strictly. After a key on the last frame, say 10 of 10, the next range
            // is 11 to 10, which no number meets.
            const int earliest = result.keys.empty() ? 1 : result.keys.back().frame + 1;
            result.keys.push_back(
                {integer(key, "frame", earliest, length), pose(key), choice(key, "ease", Ease::Hold)});
        }
        return result;
    }

    // The first attribute found decides the kind, in the order symbol, picture, area. An element
    // with none of them is read as a text field and refused unless it has a box and a size. Symbol
    // indices are checked for range here and for cycles later, by checkNesting.
    decltype(Placement::content) content(pugi::xml_node node) const {
        const auto index = [&](const char* name, int size) -> std::size_t { return integer(node, name, 0, size - 1); };
        if (!node.attribute("symbol").empty()) return SymbolIndex{index("symbol", symbolCount_)};
        if (!node.attribute("picture").empty()) return PictureIndex{index("picture", pictureCount_)};
        if (!node.attribute("area").empty()) {
            Area area{rect(node, "area")};
            for (const auto corner : node.children("corner")) area.outline.push_back(point(corner, "at"));
            return area;
        }
        // The colour is read in decimal, so 0xffffff is written 16777215.
        return TextField{rect(node, "box"), positive(node, "size", stageRect.height),
                         static_cast<std::uint32_t>(integer(node, "colour", 0, 0xffffff)),
                         choice(node, "align", TextField::Align::Right), text(node, "text")};
    }

    Picture picture(pugi::xml_node node) {
        Picture result{rect(node, "bounds")};
        for (const auto baking : node.children("baking")) {
            const float scale = positive(baking, "scale", package_format::maxMagnitude);
            // Bakings must run from the smallest scale to the largest; equal scales pass.
            if (!result.bakings.empty() && scale < result.bakings.back().pixelsPerUnit) refuse(baking, "order");
            result.bakings.push_back({scale, findAsset_(text(baking, "file"))});
        }
        if (result.bakings.empty()) refuse(node, "bakings");
        if (!node.attribute("columns").empty()) result.mask = nextMask(node);
        return result;
    }

    /// Masks lie end to end in the order of their pictures, so together they cannot outgrow their entry.
    HitMask nextMask(pugi::xml_node node) {
        HitMask mask{integer(node, "columns", 1, maxMaskSide), integer(node, "rows", 1, maxMaskSide)};
        // Bits are rounded up to whole bytes: 10 columns by 3 rows are 30 bits, and (30 + 7) / 8
        // gives 4 bytes.
        const std::size_t size = (mask.columns * mask.rows + 7) / 8;
        // masksRead_ is at most masks_.size(), so the subtraction cannot wrap around.
        if (size > masks_.size() - masksRead_) refuse(node, "mask");
        mask.bits.assign(masks_.data() + masksRead_, masks_.data() + masksRead_ + size);
        masksRead_ += size;
        return mask;
    }

    pugi::xml_node root_;
    const Bytes& masks_;
    const AssetFinder& findAsset_;
    int symbolCount_;
    int pictureCount_;
    std::size_t masksRead_ = 0;
};

/// What one symbol unfolds into, all its frames together.
struct Extent {
    // Set while depth is still 0, it marks a symbol whose children are being measured; meeting
    // such a symbol again means a cycle.
    bool entered = false;
    /// 0 until the symbol has been measured.
    int depth = 0;
    // Starts at 1 for the symbol itself.
    std::size_t instances = 1;
};

// Measures a symbol once and keeps the answer in `extents`, so one shared by many parents costs a
// single walk. If B holds three pictures, it has depth 1 and 4 instances; an A that holds B twice
// has depth 2 and 1 + 4 + 4 = 9 instances. The vector must not grow meanwhile, because references
// into it stay in use across the recursion.
const Extent& measure(const Library& library, std::size_t index, int level, std::vector<Extent>& extents) {
    const Symbol& symbol = library.symbols[index];
    const auto fail = [&](std::string_view problem) {
        throw LoadError(fmt::format("{}: symbol \"{}\" {}", symbol.source, symbol.className, problem));
    };
    Extent& extent = extents[index];
    // This test comes first, because a measured symbol has `entered` set as well and would look
    // like a cycle.
    if (extent.depth > 0) return extent;
    if (extent.entered) fail("contains itself");
    // Bounds the recursion itself, before a long chain can use up the stack.
    if (level > maxDepth) fail("is nested too deeply");
    extent.entered = true;

    int depth = 1;
    for (const Placement& child : symbol.children) {
        if (const auto* inner = std::get_if<SymbolIndex>(&child.content)) {
            const Extent& below = measure(library, inner->value, level + 1, extents);
            depth = std::max(depth, below.depth + 1);
            extent.instances += below.instances;
        } else {
            ++extent.instances;
        }
        // Tested after each addition: both terms were at most maxInstances, so the sum cannot
        // overflow.
        if (extent.instances > maxInstances) fail("holds too many instances");
    }
    // Needed besides the level test, since a child measured earlier returns without descending: a
    // new parent of a symbol of depth 32 may be at level 1, yet its depth is 33.
    if (depth > maxDepth) fail("is nested too deeply");
    extent.depth = depth;
    return extent;
}

}  // namespace

Library parseLibrary(Bytes xml, const Bytes& masks, const AssetFinder& findAsset) {
    // Each element costs many times its bytes once it is parsed, so the size of the entry is no bound.
    if (static_cast<std::size_t>(std::ranges::count(xml, '<')) > maxElements) {
        throw LoadError("the library is too large");
    }
    pugi::xml_document document;
    // pugixml parses inside this buffer and its nodes point into it, so `xml` is taken by value
    // and has to outlive `document`.
    const auto parsed = document.load_buffer_inplace(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw LoadError(fmt::format("{} at byte {} of the library", parsed.description(), parsed.offset));
    Library library = Reader(document.child("library"), masks, findAsset).library();
    // Reader has checked the indices by now, which measure relies on when it follows them.
    checkNesting(library);
    return library;
}

void checkNesting(const Library& library) {
    std::vector<Extent> extents(library.symbols.size());
    // Symbols outside the root's tree are measured too, because Package::make can instantiate one
    // by its class.
    for (std::size_t index = 0; index < extents.size(); ++index) measure(library, index, 1, extents);
}

}  // namespace engine

/*
 * Turns the attributes of one element into engine data: a placement, an area or a text field. In
 * `readPlacement` the order matters, because the pose read first is both the start of the keys and
 * the base of their relative changes. `readArea` derives bounds from the outline of a circle or
 * polygon, or else takes a plain rectangle. Bad values go to `attributes.fail`, and the code after
 * such a call relies on it not returning.
 */
#include "tools/packer/placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace packer {
namespace {

using engine::Ease;
using engine::Pose;

constexpr std::pair<std::string_view, Ease> eases[] = {
    {"linear", Ease::Linear}, {"in", Ease::In},     {"out", Ease::Out},       {"inout", Ease::InOut},
    {"expo", Ease::ExpoOut},  {"back", Ease::Back}, {"bounce", Ease::Bounce}, {"hold", Ease::Hold}};

float checkedAlpha(const Attributes& attributes, float alpha) {
    if (alpha < 0 || alpha > 1) attributes.fail(fmt::format("alpha {} is not from 0 to 1", alpha));
    return alpha;
}

// Takes words such as `3`, `5-8` or `12-`. With a length of 20 these give the spans 3 to 3, 5 to 8
// and 12 to 20. Spans keep their written order and may overlap, since none is compared with
// another.
std::vector<engine::Span> readSpans(Attributes& attributes, int length) {
    std::vector<engine::Span> spans;
    for (const std::string& word : split(attributes.text("frames"), " ,")) {
        // The search starts at the second character, so a leading minus reaches `parseCount` as
        // part of the number instead of splitting the word.
        const auto dash = word.find('-', 1);
        const int first = attributes.parseCount("frame", word.substr(0, dash), length);
        int last = first;
        if (dash != std::string::npos) {
            last = word.ends_with('-') ? length : attributes.parseCount("frame", word.substr(dash + 1), length);
        }
        if (last < first) attributes.fail(fmt::format("the frames {} run backwards", word));
        spans.push_back({first, last});
    }
    return spans;
}

Pose readPose(Attributes& attributes) {
    const engine::Point at = attributes.point("at");
    const auto scale = attributes.has("scale") ? attributes.numbers("scale") : std::vector{1.0F};
    if (scale.empty() || scale.size() > 2) attributes.fail("\"scale\" takes one number or two");
    const float alpha = checkedAlpha(attributes, attributes.number("alpha", 1));
    // With one scale, `front` and `back` are the same number, so it serves both axes. With two, x
    // comes first.
    return {at.x, at.y, scale.front(), scale.back(), attributes.number("rot", 0), alpha};
}

// Sets one field of a key's pose. `dx` and `dy` count from `rest` and not from the key before, so
// they do not add up: with a rest x of 100, `dx=10` on two keys in turn gives 110 both times.
void change(Pose& pose, std::string_view field, float value, const Pose& rest, const Attributes& attributes) {
    if (field == "x" || field == "dx") {
        pose.x = field == "x" ? value : rest.x + value;
    } else if (field == "y" || field == "dy") {
        pose.y = field == "y" ? value : rest.y + value;
    } else if (field == "s" || field == "sx" || field == "sy") {
        if (field != "sy") pose.scaleX = value;
        if (field != "sx") pose.scaleY = value;
    } else if (field == "rot") {
        pose.rotation = value;
    } else if (field == "a") {
        pose.alpha = checkedAlpha(attributes, value);
    } else {
        attributes.fail(fmt::format("a key cannot change \"{}\"", field));
    }
}

std::vector<engine::Key> readKeys(Attributes& attributes, const Pose& rest, int length) {
    std::vector<engine::Key> keys;
    for (const std::string& written : split(attributes.text("keys"), ";")) {
        const auto words = split(written);
        if (words.empty()) continue;
        // A key starts from the pose of the key before it, so it need only name what changes. The
        // easing is not carried over in this way.
        engine::Key key{attributes.parseCount("frame", words[0], length), keys.empty() ? rest : keys.back().pose};
        if (!keys.empty() && key.frame <= keys.back().frame) {
            attributes.fail(fmt::format("the key on frame {} follows that on frame {}", key.frame, keys.back().frame));
        }
        for (std::size_t at = 1; at < words.size(); ++at) {
            const std::string_view word = words[at];
            // A word with an equals sign is a change, and any other word must name an easing. They
            // apply from left to right, so in `5 x=10 x=20 out` the second x wins.
            if (const auto equals = word.find('='); equals != std::string_view::npos) {
                change(key.pose, word.substr(0, equals), attributes.parseNumber(word.substr(equals + 1)), rest,
                       attributes);
                continue;
            }
            const auto* ease = std::ranges::find(eases, word, &std::pair<std::string_view, Ease>::first);
            if (ease == std::end(eases)) attributes.fail(fmt::format("unknown easing \"{}\"", word));
            key.ease = ease->second;
        }
        keys.push_back(key);
    }
    return keys;
}

std::vector<engine::Point> readOutline(Attributes& attributes) {
    std::vector<engine::Point> outline;
    if (attributes.has("circle")) {
        constexpr int corners = 24;
        const auto circle = attributes.numbers("circle", 3);
        for (int corner = 0; corner < corners; ++corner) {
            // The corners are 15 degrees apart: corner 0 lies one radius from the centre along x,
            // and corner 6 one radius along y. The first corner is not repeated at the end.
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / corners;
            outline.push_back({circle[0] + circle[2] * std::cos(angle), circle[1] + circle[2] * std::sin(angle)});
        }
        return outline;
    }
    const auto values = attributes.numbers("points");
    if (values.size() < 6 || values.size() % 2 != 0) attributes.fail("\"points\" takes three or more pairs of numbers");
    for (std::size_t at = 0; at < values.size(); at += 2) outline.push_back({values[at], values[at + 1]});
    return outline;
}

}  // namespace

engine::Placement readPlacement(Attributes& attributes, int length) {
    engine::Placement placement;
    placement.name = attributes.text("name");
    placement.spans = readSpans(attributes, length);
    placement.pose = readPose(attributes);
    placement.pivot = attributes.point("pivot");
    placement.keys = readKeys(attributes, placement.pose, length);
    if (attributes.has("mask")) placement.mask = attributes.rect("mask");
    placement.shownIf = fmt::to_string(fmt::join(split(attributes.text("if")), " "));
    placement.takesInput = attributes.yesOrNo("input", true);
    placement.visible = !attributes.yesOrNo("hidden", false);
    return placement;
}

engine::Area readArea(Attributes& attributes) {
    // If both `circle` and `points` are given, the circle wins, because `readOutline` tests for it
    // first.
    if (!attributes.has("circle") && !attributes.has("points")) return {attributes.rect("rect")};
    auto outline = readOutline(attributes);
    // `minmax` returns copies of the extreme points, not references into the outline. Corners at
    // (10, 20), (50, 20) and (30, 60) give a rectangle at (10, 20) that is 40 by 40.
    const auto [left, right] = std::ranges::minmax(outline, {}, &engine::Point::x);
    const auto [top, bottom] = std::ranges::minmax(outline, {}, &engine::Point::y);
    const engine::Rect bounds{left.x, top.y, right.x - left.x, bottom.y - top.y};
    if (bounds.empty()) attributes.fail("the area is empty");
    return {bounds, std::move(outline)};
}

engine::TextField readTextField(Attributes& attributes, std::string_view text) {
    using Align = engine::TextField::Align;
    engine::TextField field{.box = attributes.rect("rect"), .text = std::string(trim(text))};
    field.size = attributes.number("size", field.size);
    if (field.size <= 0 || field.size > engine::stageRect.height) attributes.fail("\"size\" is out of range");
    field.align = attributes.choice(
        "align", {{"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}}, field.align);

    const std::string colour = attributes.has("colour") ? attributes.text("colour") : "#f1e4c3";
    // The whole form is checked first, because `stoul` alone would accept a sign or leading spaces
    // and stop quietly at a bad digit. `#f1e4c3` then becomes 0xf1e4c3, with red in the highest of
    // the three bytes.
    if (colour.size() != 7 || colour[0] != '#' ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        attributes.fail(fmt::format("the colour \"{}\" is not of the form #rrggbb", colour));
    }
    field.colour = static_cast<std::uint32_t>(std::stoul(colour.substr(1), nullptr, 16));
    return field;
}

}  // namespace packer

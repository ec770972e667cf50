#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"

// What can be learnt about the display list by looking at it.

namespace player {

using engine::Clip;
using engine::Point;

/// The instance name, or else the class.
const std::string& nameOf(const Clip& clip);
/// The names that lead to a clip from the level's controller, or from the stage outside a level.
std::string pathOf(const Clip& clip);
bool isWithin(const Clip& clip, const Clip& ancestor);
/// Whether the clip and all around it are visible.
bool isShown(const Clip& clip);

/// Visits everything below `top` but mirrors, and goes into a clip when `visit` returns true for it.
void walk(const Clip& top, const std::function<bool(Clip&)>& visit);
/// The clips below `top` that a dotted path means, shallowest first. Each word is an instance name or a class,
/// at any depth below the one before. Mirrors are never meant.
std::vector<Clip*> search(const Clip& top, std::string_view path);
/// The visible clips with a name or a class below `top` that take input, whether or not they are covered.
std::vector<Clip*> targetsIn(const Clip& top);

/// Whether a press at the point would go to the clip or to something inside it.
bool reaches(const Clip& clip, Point at);
/// A point at which a press would reach the clip now: its centre if that is free, and rather the clip itself
/// than something inside it.
std::optional<Point> pressPoint(const Clip& clip);
/// The box around all points at which a press would reach the clip now.
engine::Rect pressableBounds(const Clip& clip);
/// What keeps presses from the clip, as the end of a sentence: "is covered by lid".
std::string obstacle(const Clip& clip);

}  // namespace player

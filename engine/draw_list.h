#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/clip.h"

namespace engine {

/// One picture or one line of text, ready to be drawn. Valid until the next event.
struct DrawItem {
    /// From the coordinates of the picture's bounds, or the field's box, to the stage.
    Matrix matrix;
    float alpha = 1;
    /// On the stage.
    std::optional<Rect> mask;
    /// Draw the picture's white halo, about 5 units wide, in place of the picture.
    bool halo = false;
    const Picture* picture = nullptr;
    const TextField* field = nullptr;
    std::string_view text;
};

/// All that can be seen of a clip on the stage, back to front.
std::vector<DrawItem> drawList(const Clip& root);

}  // namespace engine

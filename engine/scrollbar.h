#pragma once

#include <functional>
#include <optional>

#include "engine/clip.h"

namespace engine {

/// A vertical scrollbar on a clip with the children `track` and `thumb`. Dragging the thumb, pressing the
/// track and turning the mouse wheel all report a fraction from 0 (top) to 1.
class Scrollbar : public Behaviour {
public:
    struct Steps {
        /// The fraction that one notch of the wheel scrolls.
        float line;
        /// The fraction that a press on the track scrolls.
        float page;
    };

    /// The wheel answers anywhere over `wheelArea`.
    Scrollbar(Clip& clip, Clip& wheelArea, Steps steps, std::function<void(float)> onScroll);

    /// Moves the thumb and reports, as the player would.
    void scrollTo(float fraction);

private:
    void press(Point at);
    float travel() const;

    Clip& clip_;
    Clip& thumb_;
    Rect track_;
    Steps steps_;
    std::function<void(float)> onScroll_;
    float fraction_ = 0;
    /// How far below the thumb's top it is held.
    std::optional<float> grab_;
};

}  // namespace engine

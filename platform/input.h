#pragma once

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/stage.h"

namespace platform {

/// Turns SDL's events into the stage's. Mouse and touch are one pointer, which belongs to whichever pressed
/// first until it lets go.
class Input {
public:
    explicit Input(engine::Stage& stage) : stage_(stage) {}

    /// `window` is the window's size, in the units of mouse events.
    void handle(const SDL_Event& event, engine::Size window);

private:
    void handleButton(const SDL_MouseButtonEvent& event, engine::Size window);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    bool isMouseInCharge(Uint32 mouse) const { return mouse != SDL_TOUCH_MOUSEID && !finger_; }
    void release(engine::Point at);
    void leave();
    void setActive(bool active);

    engine::Stage& stage_;
    std::optional<std::pair<SDL_TouchID, SDL_FingerID>> finger_;
    bool buttonHeld_ = false;
    bool active_ = true;
};

}  // namespace platform

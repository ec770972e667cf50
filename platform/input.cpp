/*
 * Sorts SDL events into pointer, wheel, back, quit and activity calls on the stage. The helpers
 * share two facts: which finger or button holds the pointer, and whether the game is active. A
 * press by touch is ignored while the button holds the pointer, and the reverse. A press ends
 * either in release(), which lets go at a place, or in leave(), which gives it up.
 */
#include "platform/input.h"

namespace platform {
namespace {

// Scales each axis by itself: x = 400 in a window 800 wide is the middle of the stage, whatever
// the window's height.
engine::Point onStage(float x, float y, engine::Size window) {
    return {x * engine::stageRect.width / window.width, y * engine::stageRect.height / window.height};
}

template <typename MouseEvent>
engine::Point onStage(const MouseEvent& event, engine::Size window) {
    return onStage(static_cast<float>(event.x), static_cast<float>(event.y), window);
}

}  // namespace

void Input::handle(const SDL_Event& event, engine::Size window) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (isMouseInCharge(event.motion.which)) stage_.pointerMove(onStage(event.motion, window));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button, window);
            break;
        case SDL_MOUSEWHEEL:
            // SDL counts turns away from the user as positive; the stage gets the opposite sign.
            if (event.wheel.y != 0) stage_.turnWheel(-event.wheel.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            // A key held down counts once, so it cannot go back several times.
            if (event.key.repeat != 0) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) stage_.back();
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            stage_.requestQuit();
            break;
        default:
            break;
    }
}

void Input::handleButton(const SDL_MouseButtonEvent& event, engine::Size window) {
    if (event.button != SDL_BUTTON_LEFT || !isMouseInCharge(event.which)) return;
    const engine::Point at = onStage(event, window);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        buttonHeld_ = true;
        stage_.pointerDown(at);
    } else if (std::exchange(buttonHeld_, false)) {
        // Letting go outside the window is a change of mind, not a drop on whatever lies at its edge.
        if (engine::stageRect.contains(at)) {
            release(at);
        } else {
            leave();
        }
    }
}

void Input::handleFinger(const SDL_TouchFingerEvent& event) {
    // SDL can make touch events out of the mouse, and those would repeat the button's press.
    if (event.touchId == SDL_MOUSE_TOUCHID || buttonHeld_) return;
    const std::pair finger(event.touchId, event.fingerId);
    // SDL gives touch positions as fractions of the window, so they are scaled as if it measured 1
    // by 1.
    const engine::Point at = onStage(event.x, event.y, {1, 1});
    if (event.type == SDL_FINGERDOWN) {
        if (finger_) return;
        finger_ = finger;
        stage_.pointerDown(at);
    } else if (finger_ == finger && event.type == SDL_FINGERMOTION) {
        stage_.pointerMove(at);
    } else if (finger_ == finger) {
        // An empty `finger_` equals no finger, so once leave() has cleared it, the rest of that
        // touch is ignored.
        finger_.reset();
        release(at);
    }
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_LEAVE:
            if (!finger_) leave();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setActive(true);
            break;
        default:
            break;
    }
}

void Input::release(engine::Point at) {
    // A finger may lift away from its last reported motion, so the pointer is moved there before
    // it lets go.
    if (at != stage_.pointer()) stage_.pointerMove(at);
    stage_.pointerUp();
}

void Input::leave() {
    buttonHeld_ = false;
    finger_.reset();
    stage_.pointerLeave();
}

void Input::setActive(bool active) {
    // Losing focus and being minimized can both be reported for one change; the second finds the
    // state already set and does nothing.
    if (std::exchange(active_, active) == active) return;
    if (active) {
        stage_.activate();
        return;
    }
    // The release will go to another window, and a drag must not wait for it.
    if (buttonHeld_ || finger_) leave();
    stage_.deactivate();
}

}  // namespace platform

#pragma once

#include <memory>
#include <optional>

#include "engine/stage.h"
#include "platform/canvas.h"
#include "platform/painter.h"
#include "platform/sdl.h"

namespace platform {

/// The game's window, and the loop that runs a stage in it. It draws only when something has changed, and
/// otherwise sleeps until the next event or deadline.
class Window {
public:
    enum class Mode { FullScreen, Windowed };

    /// Throws std::runtime_error when there is no display.
    Window(const char* title, Mode mode, engine::Log& log);

    /// Returns, with the records synced, when the stage asks to quit, the window is closed or the process is told
    /// to end.
    void run(engine::Stage& stage);

private:
    void makePainter();
    void notice(const SDL_Event& event);
    void draw(const engine::Stage& stage);
    engine::Size size() const;

    engine::Log& log_;
    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    /// Null without a graphics card: then only what has changed is painted, straight onto the window's surface.
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::unique_ptr<Canvas> canvas_;
    std::optional<Painter> painter_;
    bool exposed_ = true;
};

}  // namespace platform

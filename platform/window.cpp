#include "platform/window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>

#include "platform/input.h"

namespace platform {
namespace {

using engine::Millis;

constexpr const char* noDisplay = "There is no display to show the game on";

Subsystem startVideo() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Wayland cannot work without this folder, and trying it prints a complaint that would only confuse.
    if (std::string_view(SDL_GetPlatform()) == "Linux" && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHint("SDL_VIDEODRIVER", "x11,kmsdrm");
    }
    return {SDL_INIT_VIDEO, noDisplay};
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would seem to hang.
bool isBlindByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

/// A full-screen window is given the screen's size too, for where no window manager would do so.
SDL_Rect firstSize(Window::Mode mode) {
    SDL_Rect screen = nearestPixels(engine::stageRect);
    SDL_GetDisplayBounds(0, &screen);
    if (mode == Window::Mode::FullScreen) return screen;
    constexpr float preferredScale = 1.5F;
    constexpr float mostOfScreen = 0.9F;
    const float scale = std::min({preferredScale, mostOfScreen * static_cast<float>(screen.w) / engine::stageRect.width,
                                  mostOfScreen * static_cast<float>(screen.h) / engine::stageRect.height});
    return nearestPixels(engine::Matrix{.a = scale, .d = scale}.apply(engine::stageRect));
}

bool isX11() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

/// Whether OpenGL is only imitated by the processor, where drawing whole frames takes most of a core.
bool isGlImitated() {
    if (SDL_GL_GetCurrentContext() == nullptr) return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString != nullptr ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name != nullptr && (SDL_strstr(name, "llvmpipe") != nullptr || SDL_strstr(name, "softpipe") != nullptr);
}

int millisToSleep(std::optional<Millis> deadline, Millis now) {
    // A signal that arrives just as the sleep begins does not end it, so no sleep is endless.
    constexpr Millis longest{1000};
    return static_cast<int>(std::clamp(deadline ? *deadline - now : longest, Millis{}, longest).count());
}

}  // namespace

Window::Window(const char* title, Mode mode, engine::Log& log) : log_(log), video_(startVideo()) {
    if (isBlindByAccident()) throw std::runtime_error(std::string(noDisplay) + '.');
    const SDL_Rect first = firstSize(mode);
    const Uint32 flags =
        SDL_WINDOW_ALLOW_HIGHDPI | (mode == Mode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.w, first.h,
                                   flags | SDL_WINDOW_HIDDEN));
    if (!window_) throw SdlError("Cannot open a window");
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_StopTextInput();

    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    const bool chosenByUser = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (renderer_ && (!makeCanvas(*renderer_) || (!chosenByUser && isX11() && isGlImitated()))) renderer_.reset();
    // X11 has surfaces of its own; elsewhere SDL makes them with a renderer.
    if (!renderer_ && isX11()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only now, because making a renderer may replace the window, which would flicker and lose the focus.
    SDL_ShowWindow(window_.get());
    makePainter();
}

void Window::makePainter() {
    painter_.reset();
    if (renderer_) {
        canvas_ = makeCanvas(*renderer_);
    } else {
        SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
        if (surface == nullptr || surface->format->BytesPerPixel != 4) throw SdlError("Cannot draw in the window");
        canvas_ = makeCanvas(*surface);
    }
    painter_.emplace(*canvas_, log_);
}

void Window::run(engine::Stage& stage) {
    const auto start = std::chrono::steady_clock::now() - stage.scheduler().now();
    const auto now = [&] { return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start); };
    Input input(stage);
    bool handShown = false;
    bool pointerMoved = true;

    while (!stage.quitRequested()) {
        const bool changed = stage.takeChanged();
        if (changed || exposed_) draw(stage);
        // Finding what lies under the pointer is a good part of what a level costs at rest: only when it may differ.
        if ((changed || pointerMoved) && stage.showsHand() != handShown) {
            handShown = !handShown;
            SDL_SetCursor(handShown ? hand_.get() : SDL_GetDefaultCursor());
        }

        SDL_Event event;
        int pending = SDL_WaitEventTimeout(&event, millisToSleep(stage.scheduler().nextDeadline(), now()));
        // Time first, so that what an event starts is timed from the present.
        stage.advanceTo(now());
        pointerMoved = pending != 0;
        for (; pending != 0; pending = SDL_PollEvent(&event)) {
            notice(event);
            input.handle(event, size());
        }
    }
    stage.records().sync();
}

void Window::notice(const SDL_Event& event) {
    const auto windowWas = [&](int change) { return event.type == SDL_WINDOWEVENT && event.window.event == change; };
    const bool resized = windowWas(SDL_WINDOWEVENT_SIZE_CHANGED);
    // A reset loses the textures, and a resized window has a new surface.
    const bool canvasLost = event.type == SDL_RENDER_DEVICE_RESET || (resized && !renderer_);
    if (canvasLost) makePainter();
    if (canvasLost || resized || windowWas(SDL_WINDOWEVENT_EXPOSED)) exposed_ = true;
}

void Window::draw(const engine::Stage& stage) {
    const bool exposed = std::exchange(exposed_, false);
    if (renderer_) {
        painter_->paint(stage.root());
        SDL_RenderPresent(renderer_.get());
    } else if (exposed) {
        painter_->paint(stage.root());
        SDL_UpdateWindowSurface(window_.get());
    } else if (const auto areas = painter_->repaint(stage.root()); !areas.empty()) {
        SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
    }
}

engine::Size Window::size() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace platform

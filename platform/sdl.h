#pragma once

#include <SDL.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/geometry.h"

namespace platform {

template <auto Release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        Release(object);
    }
};

/// An object of a C library, with the function that frees it.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// Frees a surface, and the pages of its own that makeSurface gave a large one.
void freeSurface(SDL_Surface* surface);
using Surface = Owned<SDL_Surface, freeSurface>;

/// A failed SDL call: what was being tried, followed by SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& attempt) : std::runtime_error(attempt + ": " + SDL_GetError()) {}
};

/// Keeps one of SDL's subsystems running. Throws SdlError, which begins with `failure`, when it does not start.
class Subsystem {
public:
    Subsystem(Uint32 which, const std::string& failure) : which_(which) {
        if (SDL_InitSubSystem(which) != 0) throw SdlError(failure);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(which_); }

private:
    Uint32 which_;
};

inline engine::Rect boundsOf(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

/// The pixels whose centres lie in a rectangle.
inline SDL_Rect nearestPixels(const engine::Rect& rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = nearest(rect.left);
    const int top = nearest(rect.top);
    return {left, top, nearest(rect.right()) - left, nearest(rect.bottom()) - top};
}

inline bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace platform

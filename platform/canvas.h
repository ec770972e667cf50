#pragma once

#include <memory>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace platform {

/// Pixels to draw smoothly filtered pictures on. The graphics card does it where there is one. SDL's software
/// renderer neither filters turned pictures nor places any between pixels, so surfaces have a canvas of their own.
class Canvas {
public:
    /// A picture in the form that its canvas draws fastest. It must not outlive the canvas.
    class Image {
    public:
        virtual ~Image() = default;
        /// `matrix` leads from the image's pixels to the canvas's; nothing is drawn outside `clip`.
        virtual void draw(const engine::Matrix& matrix, float alpha, const SDL_Rect& clip) const = 0;
        /// Whether drawing it so would leave nothing of `area` as it was, so that what lies under it need not be
        /// drawn. Where drawing costs little, it may always say no.
        virtual bool hides(const engine::Matrix& /*matrix*/, float /*alpha*/, const SDL_Rect& /*area*/) const {
            return false;
        }
        /// Draws on an ARGB surface instead of the canvas. False where the canvas cannot.
        virtual bool drawOn(SDL_Surface& /*surface*/, const engine::Matrix& /*matrix*/, float /*alpha*/,
                            const SDL_Rect& /*clip*/) const {
            return false;
        }
    };

    virtual ~Canvas() = default;
    /// All its pixels; a window's canvas may change size between frames.
    virtual SDL_Rect extent() const = 0;
    virtual void fillBlack(const SDL_Rect& area) = 0;
    /// Takes a premultiplied ARGB surface. Null when the canvas cannot hold it.
    virtual std::unique_ptr<Image> keep(Surface surface) = 0;
};

/// Null when the renderer cannot blend premultiplied pictures.
std::unique_ptr<Canvas> makeCanvas(SDL_Renderer& renderer);
/// For a surface of 32-bit (A)RGB pixels.
std::unique_ptr<Canvas> makeCanvas(SDL_Surface& surface);

}  // namespace platform

/*
 * Draws pictures onto an SDL surface with pixman, on the processor and without a renderer. The
 * canvas wraps the surface's pixels in a pixman image; each picture it keeps wraps its own pixels
 * likewise, and draws itself there with a matrix, an opacity and a clip. These wrappers borrow the
 * pixels, so the surface must outlive the canvas, and the canvas must outlive its pictures.
 */
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/canvas.h"

namespace platform {
namespace {

using Pixmap = Owned<pixman_image_t, pixman_image_unref>;

// Shares the surface's pixels without copying them, and takes them to be 32 bits each. Where there
// is an alpha channel, pixman expects colours already multiplied by it.
Pixmap viewOf(SDL_Surface& surface) {
    return Pixmap(pixman_image_create_bits(surface.format->Amask != 0 ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, surface.w,
                                           surface.h, static_cast<std::uint32_t*>(surface.pixels), surface.pitch));
}

class SurfaceImage : public Canvas::Image {
public:
    SurfaceImage(pixman_image_t& target, Surface surface)
        : target_(target), surface_(std::move(surface)), source_(viewOf(*surface_)) {
        pixman_image_set_filter(source_.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }

    bool hides(const engine::Matrix& matrix, float alpha, const SDL_Rect& area) const override {
        // An upright picture fills every pixel of its box, padding its edges.
        if (surface_->format->Amask != 0 || alpha < 1 || !isUpright(matrix)) return false;
        return contains(nearestPixels(placed(matrix)), area);
    }

    void draw(const engine::Matrix& matrix, float alpha, const SDL_Rect& clip) const override {
        drawOn(target_, matrix, alpha, clip);
    }

    bool drawOn(SDL_Surface& surface, const engine::Matrix& matrix, float alpha, const SDL_Rect& clip) const override {
        // This view lasts for one call, whereas target_ belongs to the canvas.
        const Pixmap target = viewOf(surface);
        drawOn(*target, matrix, alpha, clip);
        return true;
    }

private:
    static bool isUpright(const engine::Matrix& matrix) { return matrix.b == 0 && matrix.c == 0; }
    engine::Rect placed(const engine::Matrix& matrix) const {
        return matrix.apply(boundsOf({0, 0, surface_->w, surface_->h}));
    }

    void drawOn(pixman_image_t& target, const engine::Matrix& matrix, float alpha, const SDL_Rect& clip) const {
        const engine::Rect box = placed(matrix).intersected(boundsOf(clip));
        const auto inverse = matrix.inverted();
        // A matrix that flattens the picture to nothing has no inverse, and there is nothing to
        // draw.
        if (box.empty() || !inverse) return;
        const SDL_Rect pixels = nearestPixels(box);

        // Measured from the corner of the box, because pixman's fixed-point numbers have little range.
        const engine::Point start = inverse->apply(engine::Point{std::round(box.left), std::round(box.top)});
        // pixman filters whatever it transforms, even a shift by whole pixels: those are copied instead.
        const bool shifted = isUpright(matrix) && matrix.a == 1 && matrix.d == 1 && start.x == std::round(start.x) &&
                             start.y == std::round(start.y);
        if (shifted) {
            // The image keeps the transform of its last draw, so a plain copy has to clear it.
            pixman_image_set_transform(source_.get(), nullptr);
        } else {
            // pixman asks where each target pixel comes from in the source, hence the inverse.
            const pixman_f_transform exact{
                {{inverse->a, inverse->c, start.x}, {inverse->b, inverse->d, start.y}, {0, 0, 1}}};
            pixman_transform transform;
            // Fails when a number does not fit 16.16 fixed point: a scale of 1/40000 has the
            // inverse 40000, beyond 32767. The picture is then left out.
            if (pixman_transform_from_pixman_f_transform(&transform, &exact) == 0) return;
            pixman_image_set_transform(source_.get(), &transform);
        }
        const auto sourceX = static_cast<std::int32_t>(shifted ? start.x : 0);
        const auto sourceY = static_cast<std::int32_t>(shifted ? start.y : 0);

        // An upright picture fills its box to the edge, so that neighbours meet without a seam.
        pixman_image_set_repeat(source_.get(), isUpright(matrix) ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);

        const pixman_color_t opacity{0, 0, 0, static_cast<std::uint16_t>(alpha * 0xffff)};
        const Pixmap fade(alpha < 1 ? pixman_image_create_solid_fill(&opacity) : nullptr);
        pixman_image_composite32(PIXMAN_OP_OVER, source_.get(), fade.get(), &target, sourceX, sourceY, 0, 0, pixels.x,
                                 pixels.y, pixels.w, pixels.h);
    }

    pixman_image_t& target_;
    // Declared before source_, which is made from its pixels and must be released first.
    Surface surface_;
    Pixmap source_;
};

class SurfaceCanvas : public Canvas {
public:
    explicit SurfaceCanvas(SDL_Surface& surface) : surface_(surface), target_(viewOf(surface)) {}

    SDL_Rect extent() const override { return {0, 0, surface_.w, surface_.h}; }

    void fillBlack(const SDL_Rect& area) override {
        SDL_FillRect(&surface_, &area, SDL_MapRGB(surface_.format, 0, 0, 0));
    }

    std::unique_ptr<Image> keep(Surface surface) override {
        return std::make_unique<SurfaceImage>(*target_, std::move(surface));
    }

private:
    SDL_Surface& surface_;
    Pixmap target_;
};

}  // namespace

std::unique_ptr<Canvas> makeCanvas(SDL_Surface& surface) {
    return std::make_unique<SurfaceCanvas>(surface);
}

}  // namespace platform

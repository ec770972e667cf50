/*
 * Draws premultiplied images through an SDL renderer. makeCanvas sets up the renderer's blending
 * first, then keep() uploads each surface to a texture, which the returned image draws as two
 * triangles. Canvas and images hold the same renderer by reference, so it must outlive them.
 */
#include <array>
#include <cmath>
#include <utility>

#include "platform/canvas.h"

namespace platform {
namespace {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The source is added whole because its colours already carry their alpha: half-transparent white,
// stored as 128 in every channel, gives 128 over black, not 64.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class TextureImage : public Canvas::Image {
public:
    TextureImage(SDL_Renderer& renderer, Texture texture, engine::Size size)
        : renderer_(renderer), texture_(std::move(texture)), size_(size) {}

    void draw(const engine::Matrix& matrix, float alpha, const SDL_Rect& clip) const override {
        // Scaling colour and alpha alike keeps the pixels premultiplied: 0.5 gives 128 in all four
        // channels. Above 1 the level would wrap around.
        const auto level = static_cast<Uint8>(std::lround(alpha * 255));
        const auto corner = [&](float u, float v) {
            const engine::Point at = matrix.apply(engine::Point{u * size_.width, v * size_.height});
            return SDL_Vertex{{at.x, at.y}, {level, level, level, level}, {u, v}};
        };
        // In order around the edge, so that both triangles share the diagonal from corner 0 to
        // corner 2.
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_RenderSetClipRect(&renderer_, &clip);
        SDL_RenderGeometry(&renderer_, texture_.get(), corners.data(), corners.size(), triangles.data(),
                           triangles.size());
    }

private:
    SDL_Renderer& renderer_;
    Texture texture_;
    engine::Size size_;
};

class RendererCanvas : public Canvas {
public:
    explicit RendererCanvas(SDL_Renderer& renderer) : renderer_(renderer) {}

    SDL_Rect extent() const override {
        SDL_Rect whole{};
        SDL_GetRendererOutputSize(&renderer_, &whole.w, &whole.h);
        return whole;
    }

    void fillBlack(const SDL_Rect& area) override {
        // An image drawn earlier leaves its clip on the renderer, which would cut the fill short.
        SDL_RenderSetClipRect(&renderer_, nullptr);
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(&renderer_, &area);
    }

    std::unique_ptr<Image> keep(Surface surface) override {
        Texture texture(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
        // The texture gets its own copy of the pixels, so the surface may be freed on return.
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) != 0) return nullptr;
        SDL_SetTextureBlendMode(texture.get(), premultipliedBlend());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        const engine::Size size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
        return std::make_unique<TextureImage>(renderer_, std::move(texture), size);
    }

private:
    SDL_Renderer& renderer_;
};

}  // namespace

std::unique_ptr<Canvas> makeCanvas(SDL_Renderer& renderer) {
    // Fails on a renderer that does not support this custom blend mode, and the caller then gets
    // null.
    if (SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlend()) != 0) return nullptr;
    return std::make_unique<RendererCanvas>(renderer);
}

}  // namespace platform

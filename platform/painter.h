#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/draw_list.h"
#include "platform/canvas.h"
#include "platform/font.h"

namespace platform {

/// Draws a display list on a canvas of any size, with the stage stretched to fill it.
///
/// Pictures and lines of text are prepared when they are first drawn, and kept until their package is gone or
/// newer ones need the room. What the current frame shows is never dropped, even beyond the budget.
class Painter {
public:
    static constexpr std::size_t defaultBudget = std::size_t{24} << 20;

    /// Throws SdlError when the font is missing.
    Painter(Canvas& canvas, engine::Log& log, std::size_t budget = defaultBudget);

    void paint(const engine::Clip& root);
    /// For a canvas that still shows the last frame: paints only the areas that differ from it, and gives them.
    std::vector<SDL_Rect> repaint(const engine::Clip& root);
    std::size_t bytesKept() const { return bytesKept_; }
    /// How many layers are kept of what lies over something that moves.
    std::size_t layerCount() const { return layers_.size(); }

private:
    /// A picture, its halo or a line of text.
    struct Key {
        const engine::Asset* asset = nullptr;
        int haloReach = 0;
        std::string text;
        int textSize = 0;
        std::uint32_t colour = 0;

        auto operator<=>(const Key&) const = default;
    };
    struct Kept {
        /// Null for what could not be prepared, which is then not tried again on every frame.
        std::unique_ptr<Canvas::Image> image;
        engine::Size size;
        std::size_t bytes = 0;
        std::weak_ptr<const engine::Asset> asset;
        std::uint64_t firstFrame = 0;
        std::uint64_t lastFrame = 0;
    };
    /// One image, placed on the canvas.
    struct Stroke {
        const Canvas::Image* image;
        /// Tells the image from an earlier one at the same address.
        std::uint64_t imageMade;
        engine::Matrix matrix;
        float alpha;
        /// The pixels that it may touch.
        SDL_Rect box;

        bool operator==(const Stroke& other) const;
    };

    /// The strokes over a region that lie above one that moves, drawn once together.
    struct Layer {
        SDL_Rect region;
        /// Those that it holds, as they were placed.
        std::vector<Stroke> strokes;
        std::unique_ptr<Canvas::Image> image;
        std::uint64_t frame = 0;
    };

    /// The areas that differ, and which strokes of `after` are new or have changed.
    static std::vector<SDL_Rect> differences(const std::vector<Stroke>& before, const std::vector<Stroke>& after,
                                             std::vector<bool>& changed);

    void plan(const engine::Clip& root);
    void decodeNewPictures(const std::vector<engine::DrawItem>& items, const engine::Matrix& stretch);
    /// With `changed`, what lies above the topmost stroke that changed may come from a layer.
    void draw(const SDL_Rect& area, const std::vector<bool>& changed = {});
    std::vector<Stroke> strokesOver(const SDL_Rect& region, std::size_t from) const;
    const Layer* layerFor(const SDL_Rect& area, std::size_t from);
    void mayLayer(const SDL_Rect& area, std::size_t from);
    void addStroke(const Kept& kept, const engine::Matrix& matrix, float alpha, const SDL_Rect& clip);
    void planPicture(const engine::DrawItem& item, const engine::Matrix& toCanvas, const SDL_Rect& clip);
    void planText(const engine::DrawItem& item, const engine::Matrix& toCanvas, const SDL_Rect& clip);
    Kept& fetch(const Key& key, const std::function<Surface()>& prepare);
    void dropExpired();
    void dropOldest();

    Canvas& canvas_;
    engine::Log& log_;
    Font font_;
    std::size_t budget_;
    std::map<Key, Kept> kept_;
    std::vector<Stroke> strokes_;
    std::vector<Layer> layers_;
    /// Regions of the last frame that become layers if the strokes over them stay as they were.
    std::vector<Layer> candidates_;
    std::size_t bytesKept_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace platform

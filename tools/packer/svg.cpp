#include "tools/packer/svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

#include "tools/packer/canvas.h"

namespace packer {
namespace {

using engine::Rect;
using engine::stageRect;
using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void check(GError* error) {
    if (error == nullptr) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// The inner element makes percentages refer to the stage, whichever area is drawn.
Handle load(const std::string& markup, const Rect& area) {
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}" )"
        R"(preserveAspectRatio="none"><svg width="{}" height="{}" overflow="visible">{}</svg></svg>)",
        area.left, area.top, area.width, area.height, stageRect.width, stageRect.height, markup);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  g_object_unref);
    check(error);
    return handle;
}

Rect widened(const Rect& rect, float margin) {
    return {rect.left - margin, rect.top - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

/// Finds the ink within `area` by drawing it coarsely.
Rect probe(const std::string& markup, const Rect& area) {
    constexpr int side = 320;
    const PixelBox box = renderSvg(markup, area, side, side).ink(1);
    const engine::Matrix toUnits{area.width / side, 0, 0, area.height / side, area.left, area.top};
    return toUnits.apply(Rect{static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.width),
                              static_cast<float>(box.height)});
}

}  // namespace

Image renderSvg(const std::string& markup, const Rect& area, int width, int height) {
    Image image(width, height);
    {
        const Canvas canvas(image);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        GError* error = nullptr;
        rsvg_handle_render_document(load(markup, area).get(), canvas.context(), &viewport, &error);
        check(error);
    }
    return image;
}

Rect measureSvg(const std::string& markup) {
    // Strokes are measured to within a pixel, and those under half a pixel wide are overlooked.
    constexpr double magnification = 16;
    const RsvgRectangle viewport{0, 0, magnification, magnification};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(load(markup, {0, 0, 1, 1}).get(), nullptr, &viewport, &ink, nullptr, &error);
    check(error);
    const auto units = [](double pixels) { return static_cast<float>(pixels / magnification); };
    const Rect shapes{units(ink.x), units(ink.y), units(ink.width), units(ink.height)};
    if (shapes.empty()) return {};

    // The geometry knows nothing of what a filter adds or clipping takes away, and with a straight line in it,
    // it reaches to the origin. So it only says where to look.
    const auto mentions = [&](std::string_view word) { return markup.find(word) != std::string::npos; };
    const bool filtered = mentions("<filter") || mentions("blur(") || mentions("drop-shadow(");
    Rect area = widened(shapes, filtered ? std::max(shapes.width, shapes.height) / 2 : units(2));
    // librsvg misplaces centred text when it is stretched unevenly.
    if (mentions("<text")) area.width = area.height = std::max(area.width, area.height);
    return probe(markup, area);
}

void writePng(Image image, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(Canvas(image).surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

}  // namespace packer

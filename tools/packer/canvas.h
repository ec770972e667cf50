#pragma once

#include <cairo.h>

#include <memory>

#include "tools/packer/image.h"

namespace packer {

/// Lets cairo draw on an image, or with it. The image must outlive this.
class Canvas {
public:
    explicit Canvas(Image& image)
        : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
                   cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {}

    cairo_surface_t* surface() const { return surface_.get(); }
    cairo_t* context() const { return context_.get(); }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace packer

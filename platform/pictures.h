#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/library.h"
#include "platform/sdl.h"

namespace platform {

// Surfaces here are ARGB8888 with premultiplied alpha, so that filtering leaves no dark fringes. Those of pictures
// without transparency are XRGB8888, which a canvas may copy rather than blend. Their alpha bytes are opaque still.

/// A transparent surface; or, for a picture without transparency, an XRGB8888 one.
Surface makeSurface(int width, int height, bool opaque = false);
/// Converts a surface of any format with plain alpha. Null stays null.
Surface premultiplied(Surface plain);

/// Decodes a PNG, a WebP or bands of WebP (engine/picture_bands.h). Null for anything else, and for a picture that is
/// damaged or too large.
Surface decodePicture(const engine::Bytes& bytes);
/// Decodes pictures and bands side by side, so that a scene takes little longer than its largest band.
std::vector<Surface> decodePictures(const std::vector<engine::Bytes>& pictures);
/// The size in pixels of a picture that decodes.
std::optional<engine::Size> measurePicture(const engine::Bytes& bytes);

/// A soft white shape that reaches `reach` pixels beyond the picture, and is that much larger on every side.
Surface haloOf(const SDL_Surface& picture, int reach);

/// Throws SdlError when the file cannot be written.
void savePng(SDL_Surface& surface, const std::filesystem::path& file);

}  // namespace platform

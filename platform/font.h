#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/sdl.h"

namespace platform {

/// A typeface, at whatever size is asked for.
class Font {
public:
    /// Throws SdlError when the file cannot be read.
    explicit Font(const std::filesystem::path& file);

    /// One line of UTF-8 as a premultiplied surface; null when there is nothing to draw.
    Surface render(const std::string& text, int pixelSize, std::uint32_t colour);

private:
    static void close(TTF_Font* font);

    Owned<TTF_Font, close> font_;
};

}  // namespace platform

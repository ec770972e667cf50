/*
 * Renders lines of text with SDL_ttf as premultiplied surfaces, changing the size of one open font
 * as needed.
 */
#include "platform/font.h"

#include "platform/pictures.h"

namespace platform {

Font::Font(const std::filesystem::path& file) {
    // SDL_ttf counts its users, so each font starts it and ends it for itself.
    if (TTF_Init() != 0) throw SdlError("Cannot draw text");
    font_.reset(TTF_OpenFont(file.c_str(), 16));
    if (!font_) {
        // Without a font, close() will not run to balance TTF_Init().
        TTF_Quit();
        throw SdlError("Cannot read the font");
    }
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
}

void Font::close(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
}

Surface Font::render(const std::string& text, int pixelSize, std::uint32_t colour) {
    if (TTF_SetFontSize(font_.get(), pixelSize) != 0) return nullptr;
    // The colour is 0xRRGGBB, and each cast keeps the low byte: 0x336699 gives 0x33, 0x66 and
    // 0x99.
    const SDL_Color ink{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
                        SDL_ALPHA_OPAQUE};
    return premultiplied(Surface(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), ink)));
}

}  // namespace platform

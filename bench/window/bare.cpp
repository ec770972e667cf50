// The least that a program can do to show a room: the yardstick for the game's start-up and memory.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/window/report.h"

namespace {

/// A room is baked as bands of rows, each a WebP (engine/picture_bands.h); they are laid one below the other.
SDL_Surface* loadRoom(const char* file) {
    SDL_RWops* source = SDL_RWFromFile(file, "rb");
    if (source == nullptr) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(SDL_RWsize(source)));
    const bool read = SDL_RWread(source, bytes.data(), 1, bytes.size()) == bytes.size();
    SDL_RWclose(source);
    // Reads four bytes, lowest first: 64, 6, 0, 0 gives 64 + 6 * 256 = 1600. The byte at + 3 must
    // still lie within the file.
    const auto number = [&](std::size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
    };
    constexpr std::size_t header = 20;
    // The size is tested before the comparison and before number(), which reads up to byte 19 for
    // the fixed fields.
    if (!read || bytes.size() < header || std::memcmp(bytes.data(), "CMBANDS1", 8) != 0) return nullptr;
    const auto count = static_cast<std::size_t>(number(16));
    SDL_Surface* room = SDL_CreateRGBSurfaceWithFormat(0, number(8), number(12), 32, SDL_PIXELFORMAT_ARGB8888);
    // The pictures follow a table of 8 bytes a band, with the length in the second half of each
    // entry. With 3 bands the first picture starts at 20 + 24 = 44, and the length of band 1 is
    // read at 20 + 8 + 4 = 32.
    std::size_t at = header + 8 * count;
    SDL_Rect place{0, 0, 0, 0};
    for (std::size_t band = 0; band < count && room != nullptr; ++band) {
        const auto length = static_cast<std::size_t>(number(header + 8 * band + 4));
        // The stream points into bytes without copying them; the final 1 makes IMG_Load_RW close
        // it.
        SDL_Surface* rows = IMG_Load_RW(SDL_RWFromConstMem(bytes.data() + at, static_cast<int>(length)), 1);
        if (rows == nullptr) return nullptr;
        SDL_BlitSurface(rows, nullptr, room, &place);
        // Each band starts where the one above it ended, so the file must store them from top to
        // bottom.
        place.y += rows->h;
        at += length;
        SDL_FreeSurface(rows);
    }
    return room;
}

}  // namespace

int main(int argc, char** argv) {
    SDL_Rect screen;
    // The display bounds can be asked for only once video is up, so the order of these tests
    // matters.
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayBounds(0, &screen) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, screen.w, screen.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Surface* pixels = loadRoom(argv[1]);
    SDL_Texture* room = pixels == nullptr ? nullptr : SDL_CreateTextureFromSurface(renderer, pixels);
    if (room == nullptr) return EXIT_FAILURE;
    SDL_FreeSurface(pixels);
    SDL_RenderCopy(renderer, room, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // Taken after the present, so the time includes reading, decoding and uploading the room.
    std::printf("first frame %.0f ms\nresident %.1f MiB\n", bench::sinceLaunch(), bench::residentMiB());
    SDL_Quit();
}

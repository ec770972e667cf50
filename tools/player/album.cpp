/*
 * Saves pictures as PNG files in the background and keeps a quarter-size thumbnail of each for the
 * contact sheets. `add` queues the full picture under its section; `finish` lays out the
 * thumbnails, queues the sheets in the same way and then waits for the writers. An error in a
 * writer surfaces later, at whichever call collects its future.
 */
#include "tools/player/album.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

#include "platform/folders.h"
#include "platform/font.h"
#include "platform/pictures.h"

namespace player {
namespace {

using platform::Surface;

constexpr int columns = 5;
constexpr std::size_t perSheet = 20;
constexpr int gap = 6;
constexpr int captionHeight = 30;
constexpr int captionSize = 20;
constexpr std::size_t mostWriters = 4;

Surface halved(SDL_Surface& picture) {
    Surface half = platform::makeSurface(picture.w / 2, picture.h / 2);
    if (SDL_SoftStretchLinear(&picture, nullptr, half.get(), nullptr) != 0) throw platform::SdlError("Cannot scale");
    return half;
}

void place(SDL_Surface& picture, SDL_Surface& sheet, int x, int y, int mostWidth) {
    // Cuts at the cell's width, so a long caption does not run into its neighbour.
    const SDL_Rect from{0, 0, mostWidth, picture.h};
    SDL_Rect to{x, y, 0, 0};
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(&picture, &from, &sheet, &to);
}

}  // namespace

Album::Album(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void Album::write(Surface picture, const std::string& name) {
    // With four files under way, waits for the oldest, which bounds the surfaces held in memory.
    // `get` also rethrows what went wrong in that writer.
    if (writing_.size() == mostWriters) {
        writing_.front().get();
        writing_.pop_front();
    }
    // The task owns the surface and its path, so neither depends on the caller once this returns.
    writing_.push_back(std::async(
        std::launch::async, [owned = std::move(picture), file = folder_ / name] { platform::savePng(*owned, file); }));
}

void Album::add(const std::string& section, const std::string& name, SDL_Surface& picture) {
    // The caller may paint over its picture while the file is still being encoded, hence the copy.
    Surface copy(SDL_DuplicateSurface(&picture));
    if (!copy) throw platform::SdlError("Cannot copy a picture");
    write(std::move(copy), fmt::format("{}-{}.png", section, name));
    // In two halvings, so that every pixel counts.
    sections_[section].push_back({name, halved(*halved(picture))});
    ++size_;
}

std::vector<std::string> Album::finish() {
    platform::Font font(platform::fontFile());
    std::vector<std::string> names;
    for (const auto& [section, entries] : sections_) {
        // The first thumbnail sets the cell size for its whole section.
        const SDL_Surface& sample = *entries.front().thumbnail;
        const int cellWidth = sample.w + gap;
        const int cellHeight = sample.h + captionHeight;
        for (std::size_t first = 0; first < entries.size(); first += perSheet) {
            const int count = static_cast<int>(std::min(perSheet, entries.size() - first));
            // Rounds up: 7 pictures need (7 + 4) / 5 = 2 rows, and the one at index 7 goes to
            // column 2 of row 1, counted from 0.
            const int rows = (count + columns - 1) / columns;
            Surface sheet = platform::makeSurface(columns * cellWidth + gap, rows * cellHeight + gap);
            SDL_FillRect(sheet.get(), nullptr, 0xff000000);
            for (int index = 0; index < count; ++index) {
                const Entry& entry = entries[first + index];
                const int x = gap + index % columns * cellWidth;
                const int y = gap + index / columns * cellHeight;
                place(*entry.thumbnail, *sheet, x, y, sample.w);
                if (const Surface caption = font.render(entry.caption, captionSize, 0xffffff)) {
                    place(*caption, *sheet, x, y + sample.h, sample.w);
                }
            }
            names.push_back(fmt::format("sheet-{}-{}.png", section, first / perSheet + 1));
            write(std::move(sheet), names.back());
        }
    }
    // Empties the queue before waiting, so a writer's exception leaves no spent futures in it.
    for (auto& file : std::exchange(writing_, {})) file.get();
    return names;
}

}  // namespace player

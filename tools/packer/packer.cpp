/*
 * Compiles the sources into a draft once, in the constructor, and derives all output from it
 * without changing it. For pictures, the measured bounds feed the choice of scales and then the
 * baking, after which blank pictures are dropped and the rest renumbered. Sounds are added later,
 * to a library that the caller holds. Failures in rendering and baking are rethrown with the
 * origin of the source concerned.
 */
#include "tools/packer/packer.h"

#include <fmt/format.h>

#include <cmath>

#include "tools/packer/parallel.h"
#include "tools/packer/pictures.h"
#include "tools/packer/sizing.h"
#include "tools/packer/sounds.h"
#include "tools/packer/svg.h"
#include "tools/packer/templates.h"

namespace packer {
namespace {

constexpr int thumbnailWidth = 260;

/// Blames a source for what goes wrong in the libraries and tools that `work` calls.
auto onBehalfOf(const Origin& origin, const auto& work) {
    // Other kinds of exception, such as std::bad_alloc, pass through without an origin.
    try {
        return work();
    } catch (const std::runtime_error& error) {
        throw SourceError(origin, error.what());
    }
}

/// Gives the library those of the pictures that show anything, and removes the placements of the rest.
void adopt(engine::Library& library, std::vector<engine::Picture> pictures) {
    // Maps a picture's place in the draft to its place in the library, or to nothing if it was
    // blank. If 1 of the pictures 0, 1 and 2 is blank and the library had none before, 0 stays 0,
    // 2 becomes 1 and the placements of 1 go.
    std::vector<std::optional<std::size_t>> newIndices(pictures.size());
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        if (pictures[index].bakings.empty()) continue;
        newIndices[index] = library.pictures.size();
        library.pictures.push_back(std::move(pictures[index]));
    }
    for (engine::Symbol& symbol : library.symbols) {
        // This must come before the renumbering, which looks up an index for each picture that is
        // left without checking that there is one.
        std::erase_if(symbol.children, [&](const engine::Placement& child) {
            const auto* picture = std::get_if<engine::PictureIndex>(&child.content);
            return picture != nullptr && !newIndices[picture->value];
        });
        for (engine::Placement& child : symbol.children) {
            if (auto* picture = std::get_if<engine::PictureIndex>(&child.content)) {
                picture->value = *newIndices[picture->value];
            }
        }
    }
}

}  // namespace

// The draft is compiled from folders_, which is declared before it and therefore already filled.
Packer::Packer(std::vector<std::filesystem::path> folders, const std::filesystem::path& cache)
    : folders_(std::move(folders)),
      cache_(cache),
      draft_(compile(expandLibraries(readDocuments(folders_, ".xml")), Drawings(readDocuments(folders_, ".svg")))) {}

// Several pictures may show parts of one drawing, so each drawing is measured once and the result
// is then cut to each picture's window.
std::vector<engine::Rect> Packer::measurePictures() const {
    std::vector<engine::Rect> drawingBounds(draft_.drawings.size());
    inParallel(drawingBounds.size(), [&](std::size_t index) {
        const Drawing& drawing = draft_.drawings[index];
        drawingBounds[index] = onBehalfOf(drawing.origin, [&] { return measureDrawing(drawing.markup, cache_); });
    });
    std::vector<engine::Rect> bounds;
    for (const auto& [drawing, window] : draft_.pictures) {
        bounds.push_back(window ? drawingBounds[drawing].intersected(*window) : drawingBounds[drawing]);
    }
    return bounds;
}

engine::Library Packer::bakePictures() const {
    // A copy, so that each call starts again from the indices of the draft.
    engine::Library library = draft_.library;
    const auto bounds = measurePictures();
    dropUnseenMirrors(library, bounds);
    const auto scales = chooseScales(library, bounds);

    // Sized in advance: each job writes to its own element only, which needs no lock and keeps the
    // draft's order whichever job ends first.
    std::vector<engine::Picture> pictures(draft_.pictures.size());
    inParallel(pictures.size(), [&](std::size_t index) {
        const PictureSource& source = draft_.pictures[index];
        const Drawing& drawing = draft_.drawings[source.drawing];
        const PictureOrder order{bounds[index], source.window, scales[index]};
        pictures[index] = onBehalfOf(drawing.origin, [&] {
            // The number in the name is the index in the draft, so names have gaps where pictures
            // turn out blank.
            return bakePicture(drawing.markup, order, fmt::format("pictures/{}", index), cache_);
        });
    });
    adopt(library, std::move(pictures));
    return library;
}

void Packer::bakeSounds(engine::Library& library) const {
    for (const SoundSource& sound : draft_.sounds) {
        const bool isTune = !sound.tune.empty();
        const std::string data = onBehalfOf(sound.origin, [&] {
            // The tune is looked up in here so that an unknown name is blamed on the source that
            // asked for it.
            return isTune ? bakeTune(readFile(findTune(sound.tune)), cache_) : bakeEffect(sound.sox, cache_);
        });
        library.sounds[sound.name] =
            assetInMemory(fmt::format("sounds/{}.{}", sound.name, isTune ? "ogg" : "wav"), data);
    }
}

// Searches from the last folder to the first, so if two folders hold the tune, the later one wins.
std::filesystem::path Packer::findTune(const std::string& name) const {
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
        if (std::filesystem::exists(*folder / name)) return *folder / name;
    }
    throw std::runtime_error(fmt::format("unknown tune \"{}\"", name));
}

void Packer::writeThumbnail(const std::filesystem::path& file) const {
    if (!draft_.thumbnail) throw std::runtime_error("no library holds a <thumbnail>");
    const Drawing& drawing = draft_.drawings[draft_.thumbnail->drawing];
    const engine::Rect area = *draft_.thumbnail->window;
    // Keeps the proportions of the area: 400 by 300 units give 260 * 300 / 400 = 195 rows. A very
    // flat area still gets one row.
    const int height = std::max(1, static_cast<int>(std::lround(thumbnailWidth * area.height / area.width)));
    writePng(onBehalfOf(drawing.origin, [&] { return renderSvg(drawing.markup, area, thumbnailWidth, height); }), file);
}

}  // namespace packer

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/library.h"
#include "tools/packer/drawings.h"
#include "tools/packer/element.h"

namespace packer {

/// SVG that stands alone, and the first place that asked for it.
struct Drawing {
    std::string markup;
    Origin origin;
};

struct PictureSource {
    /// An index into the draft's drawings.
    std::size_t drawing = 0;
    /// For one of a room's own pictures, the part that its scene shows.
    std::optional<engine::Rect> window;
};

/// Either a tune's file name or the arguments that make an effect.
struct SoundSource {
    std::string name;
    std::string tune;
    std::string sox;
    Origin origin;
};

/// A library before anything is baked. Its picture indices point into `pictures`, and each scene of a room
/// still holds mirrors of everything in the room, in sight or not.
struct Draft {
    engine::Library library;
    std::vector<Drawing> drawings;
    std::vector<PictureSource> pictures;
    std::vector<SoundSource> sounds;
    /// Its window is always set.
    std::optional<PictureSource> thumbnail;
};

/// Compiles the output of expandLibraries.
Draft compile(const std::vector<Element>& elements, const Drawings& drawings);

}  // namespace packer

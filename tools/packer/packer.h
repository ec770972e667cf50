#pragma once

#include <filesystem>
#include <vector>

#include "engine/library.h"
#include "tools/packer/cache.h"
#include "tools/packer/compiler.h"

namespace packer {

/// Turns folders of art sources into a library. A mistake in a source is thrown as a SourceError.
class Packer {
public:
    /// Reads and compiles the sources; later folders override earlier ones. `cache` may be empty.
    Packer(std::vector<std::filesystem::path> folders, const std::filesystem::path& cache);

    /// The library with its pictures baked, and as yet without sounds.
    engine::Library bakePictures() const;
    void bakeSounds(engine::Library& library) const;
    void writeThumbnail(const std::filesystem::path& file) const;

private:
    std::vector<engine::Rect> measurePictures() const;
    std::filesystem::path findTune(const std::string& name) const;

    std::vector<std::filesystem::path> folders_;
    Cache cache_;
    Draft draft_;
};

}  // namespace packer

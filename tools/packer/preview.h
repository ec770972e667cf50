#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/library.h"

namespace packer {

struct PreviewOptions {
    /// All labels when empty.
    std::vector<std::string> scenes;
    std::vector<std::string> flags;
    /// Each is "Class=N" or "Class=last". The class "*" stands for every class within a scene.
    std::vector<std::string> frames;
    bool outlineAreas = false;
};

/// Writes LABEL.png for labels of `GameMc`, or else of the root. No code runs: this shows the art alone.
void writePreviews(const engine::Library& library, const PreviewOptions& options, const std::filesystem::path& folder);

}  // namespace packer

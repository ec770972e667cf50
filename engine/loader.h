#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/clip.h"

namespace engine {

/// What a load reports. It ends with one call of `onComplete` or of `onError`, never before the call that
/// started it has returned; a load whose owner is removed first ends silently.
template <typename Content>
struct Load {
    std::function<void(Content)> onComplete;
    /// The file and the reason, which have been written to the debug log already.
    std::function<void(const std::string& error)> onError;
    std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;
};

// Paths are relative to the publish folder; one that leaves it is an error.

void loadText(Clip& owner, const std::string& path, const Load<std::string>& load);
/// Gives a clip with one unit for each pixel and its top left corner at the origin.
void loadPicture(Clip& owner, const std::string& path, const Load<std::shared_ptr<Clip>>& load);
/// Gives the package's root.
void loadPackage(Clip& owner, const std::string& path, const Load<std::shared_ptr<Clip>>& load);

}  // namespace engine

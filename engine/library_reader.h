#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/library.h"

namespace engine {

/// What the packer and the reader agree on. docs/art-format.md describes the entries.
namespace package_format {
inline constexpr int version = 1;
inline constexpr const char* libraryEntry = "library.xml";
inline constexpr const char* masksEntry = "masks.bin";
inline constexpr int maxFrameRate = 240;
inline constexpr int maxLength = 10'000;
inline constexpr float maxMagnitude = 1e6F;
}  // namespace package_format

/// Gives the asset that is stored under a name, or throws LoadError.
using AssetFinder = std::function<std::shared_ptr<const Asset>(const std::string& name)>;

/// Reads a compiled library, trusting none of it. Throws LoadError.
Library parseLibrary(Bytes xml, const Bytes& masks, const AssetFinder& findAsset);

/// Throws LoadError if a symbol contains itself, nests too deeply or unfolds into too many instances.
/// The indices must be in range.
void checkNesting(const Library& library);

}  // namespace engine

#pragma once

#include <filesystem>

#include "engine/library.h"

namespace packer {

/// Writes what engine::PackageFile reads. The file appears whole or not at all, and the same library always
/// gives the same bytes.
void writePackage(const engine::Library& library, const std::filesystem::path& file);

}  // namespace packer

#pragma once

#include <filesystem>

namespace platform {

/// `Publish` beside the executable, whatever the working directory.
std::filesystem::path defaultPublishDir();
/// The game's folder within the user's data folder. It may not exist yet.
std::filesystem::path defaultDataDir();
/// The font belongs to the program, so it is found here even when the packages come from another folder.
std::filesystem::path fontFile();

}  // namespace platform

#include "platform/folders.h"

#include "platform/sdl.h"

namespace platform {
namespace {

std::filesystem::path executableDir() {
    const Owned<char, SDL_free> path(SDL_GetBasePath());
    return path ? path.get() : ".";
}

}  // namespace

std::filesystem::path defaultPublishDir() {
    return executableDir() / "Publish";
}

std::filesystem::path defaultDataDir() {
    // Not SDL_GetPrefPath, which gives nothing for a folder it cannot make: the records would not know what to report.
    const auto folderIn = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return std::filesystem::path(value != nullptr ? value : "");
    };
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "cellarmoor";
    if (const auto home = folderIn("HOME"); home.is_absolute()) return home / ".local/share/cellarmoor";
    return executableDir() / "data";
}

std::filesystem::path fontFile() {
    return defaultPublishDir() / "Cabin-Bold.otf";
}

}  // namespace platform

// Checks level packages against the tables of their levels, and lists every mismatch.

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/package_file.h"
#include "levels/levels.h"
#include "runtime/art_check.h"

namespace {

// A package that fails to load yields a single line with the error, so main still goes on to the
// remaining files. An empty list means that no mismatch was found.
std::vector<std::string> mismatchesOf(const char* file) {
    try {
        const engine::Library library = engine::PackageFile(file).readLibrary();
        // The program name stored in the package picks the level, whatever the file is called.
        const auto level = std::ranges::find(levels::all(), library.program, &runtime::Level::name);
        if (level == levels::all().end()) return {fmt::format("{}: no level is called \"{}\"", file, library.program)};
        return runtime::checkArt(*level, library);
    } catch (const engine::LoadError& error) {
        return {fmt::format("{}: {}", file, error.what())};
    }
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    for (const char* file : std::span(argv, argc).subspan(1)) {
        for (const std::string& mismatch : mismatchesOf(file)) {
            fmt::print(stderr, "{}\n", mismatch);
            // One mismatch in any file is enough, and later files never reset it.
            status = 1;
        }
    }
    return status;
}

#include "engine/package_file.h"
#include "tests/fuzz/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::PackageFile package(fuzz::scratchFile({data, size}));
        while (!package.verify(4096)) {
        }
        for (const auto& [name, sound] : package.readLibrary().sounds) sound->read();
    } catch (const engine::LoadError&) {
        // Refusing is a sound answer.
    }
    return 0;
}

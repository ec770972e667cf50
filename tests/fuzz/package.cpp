/*
 * Stores the input as a scratch file, opens it as a package and reads it through: its checks, its
 * library, the sounds and the bands of each picture's bakings. A LoadError at any of these steps
 * ends the run normally.
 */
#include "engine/package_file.h"
#include "engine/picture_bands.h"
#include "tests/fuzz/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::PackageFile package(fuzz::scratchFile({data, size}));
        // Checking goes on in steps until verify returns true, so the library is read only after
        // the last step.
        while (!package.verify(4096)) {
        }
        const engine::Library library = package.readLibrary();
        for (const auto& [name, sound] : library.sounds) sound->read();
        for (const engine::Picture& picture : library.pictures) {
            for (const auto& baking : picture.bakings) engine::readBands(baking.image->read());
        }
    } catch (const engine::LoadError&) {
        // Refusing is a sound answer.
    }
    return 0;
}

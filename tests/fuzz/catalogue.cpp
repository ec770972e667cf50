/*
 * Hands arbitrary bytes to the catalogue parser, whose only accepted outcomes are a normal return
 * and a CatalogueError.
 */
#include "shell/catalogue.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        shell::parseCatalogue({reinterpret_cast<const char*>(data), size});
    } catch (const shell::CatalogueError&) {
        // Refusing is a sound answer.
    }
    return 0;
}

// A package's checksums keep nearly every mutation from its library, so the library is fuzzed by itself too.

#include "engine/library_reader.h"
#include "engine/package_file.h"

namespace {

/// Does with the library what the engine will, which trusts all that the reader lets through.
void use(const engine::Library& library) {
    static_cast<void>(library.symbols.at(library.root.value));
    for (const engine::Picture& picture : library.pictures) {
        static_cast<void>(picture.bakings.at(0));
        picture.covers(picture.bounds.centre());
        picture.covers({picture.bounds.right() - 0.01F, picture.bounds.bottom() - 0.01F});
    }
    for (const engine::Symbol& symbol : library.symbols) {
        symbol.labelOf(symbol.length);
        for (const engine::Placement& child : symbol.children) {
            child.poseOn(symbol.length / 2).matrix(child.pivot).inverted();
            if (const auto* index = std::get_if<engine::SymbolIndex>(&child.content)) {
                static_cast<void>(library.symbols.at(index->value));
            } else if (const auto* picture = std::get_if<engine::PictureIndex>(&child.content)) {
                static_cast<void>(library.pictures.at(picture->value));
            } else if (const auto* area = std::get_if<engine::Area>(&child.content)) {
                area->covers(area->bounds.centre());
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::Bytes masks(1 << 16, 0x5a);
    const auto anyAsset = [](const std::string& name) {
        return std::make_shared<const engine::Asset>(engine::Asset{name});
    };
    try {
        use(engine::parseLibrary({data, data + size}, masks, anyAsset));
    } catch (const engine::LoadError&) {
        // Refusing is a sound answer.
    }
    return 0;
}

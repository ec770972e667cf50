/*
 * Ties one loaded library to its program, sounds and records, and makes clips from its symbols.
 * open creates the package, instantiates the root symbol and remembers that clip; make
 * instantiates a symbol chosen by class. Both go through instantiate, which hands the clip a
 * shared pointer to the package.
 */
#include "engine/package.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/package_file.h"
#include "engine/stage.h"

namespace engine {

std::shared_ptr<Clip> Package::open(Stage& stage, std::string path, Library library) {
    std::unique_ptr<Program> program;
    if (!library.program.empty()) {
        const auto found = stage.programs().find(library.program);
        if (found == stage.programs().end()) throw LoadError(fmt::format("unknown program \"{}\"", library.program));
        program = found->second();
    }
    // instantiate calls shared_from_this, so a shared pointer must own the package first.
    const auto package = std::make_shared<Package>(stage, std::move(path), std::move(library), std::move(program));
    auto root = package->instantiate(package->library_.root, {});
    package->root_ = *root;
    return root;
}

Package::Package(Stage& stage, std::string path, Library library, std::unique_ptr<Program> program)
    : stage_(stage), path_(std::move(path)), library_(std::move(library)), program_(std::move(program)) {}

std::shared_ptr<Clip> Package::instantiate(SymbolIndex symbol, std::string name) {
    // This placement is not part of the library, so the clip gets shared ownership of it through
    // source_, before build runs.
    const auto placement = std::make_shared<Placement>(Placement{.name = std::move(name), .content = symbol});
    auto clip = std::make_shared<Clip>(stage_, shared_from_this(), *placement);
    clip->source_ = placement;
    clip->build(nullptr);
    return clip;
}

std::shared_ptr<Clip> Package::make(std::string_view className, std::string name) {
    const Symbol* symbol = library_.find(className);
    if (symbol == nullptr) throw std::logic_error(fmt::format("{} has no symbol {}", path_, className));
    // The index is the distance from the start of `symbols`, which needs find to return a pointer
    // into that vector.
    return instantiate({static_cast<std::size_t>(symbol - library_.symbols.data())}, std::move(name));
}

void Package::start(std::string_view sound, float volume, bool loop) {
    const auto found = library_.sounds.find(sound);
    if (found == library_.sounds.end() || unloaded_) return;
    stage_.audio().play({.name = found->first, .data = found->second, .volume = volume, .loop = loop, .owner = this});
}

void Package::playSound(std::string_view name, float volume) {
    start(name, volume, false);
}

void Package::loopSound(std::string_view name) {
    start(name, 1, true);
}

Record& Package::record(const std::string& name) {
    return stage_.records().open(path_, name);
}

void Package::unload() {
    // Set first, so that a sound asked for while the root is being removed does not start. The
    // sync comes last and so follows record changes made during the removal.
    unloaded_ = true;
    if (Clip* clip = root_.get()) clip->remove();
    stage_.audio().release(this);
    stage_.records().sync();
}

}  // namespace engine

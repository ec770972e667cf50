/*
 * Gives each clip of a package its behaviour, by class name, after one check of the art against
 * the tables. Clips bound before the controller get nothing; later ones are dressed by it first.
 */
#include "runtime/level_program.h"

#include <algorithm>
#include <utility>

#include "engine/package_file.h"
#include "runtime/art_check.h"
#include "runtime/interface_symbols.h"
#include "runtime/mechanism.h"

namespace runtime {

void LevelProgram::bind(engine::Clip& clip) {
    // Marked as checked before the check runs, so it happens once per program. Only the first
    // mismatch is reported.
    if (!std::exchange(checked_, true)) {
        const auto mismatches = checkArt(level_, clip.package().library());
        if (!mismatches.empty()) throw engine::LoadError(mismatches.front());
    }
    if (gameMc_ == nullptr) {
        if (clip.className() == "GameMc") gameMc_ = &clip.behave<GameMc>(clip, level_);
        return;
    }

    gameMc_->dress(clip);
    const std::string& name = clip.className();
    if (name.empty()) return;
    // A chain wins over a one-off of the same symbol, and both win over the interface symbols.
    if (const auto chain = std::ranges::find(level_.symbols, name, &Chain::symbol); chain != level_.symbols.end()) {
        clip.behave<Mechanism>(clip, *gameMc_, *chain);
    } else if (const auto own = std::ranges::find(level_.oneOffs, name, &OneOff::symbol); own != level_.oneOffs.end()) {
        own->bind(clip, *gameMc_);
    } else {
        bindInterfaceSymbol(clip, *gameMc_);
    }
}

}  // namespace runtime

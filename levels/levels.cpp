/*
 * Maps each level's name to a factory that builds its program on demand.
 */
#include "levels/levels.h"

#include "runtime/level_program.h"

namespace levels {

engine::Programs programs() {
    engine::Programs programs;
    for (const runtime::Level& level : all()) {
        // The factory keeps a reference, so the vector behind all() must outlive it.
        programs[level.name] = [&level] { return std::make_unique<runtime::LevelProgram>(level); };
    }
    return programs;
}

}  // namespace levels

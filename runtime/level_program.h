#pragma once

#include "engine/package.h"
#include "runtime/level.h"

namespace runtime {

/// One load of a level: ties the clips of its package to the rows of its tables. A package whose art does not
/// agree with the tables fails to load, so that play can rely on every name.
class LevelProgram : public engine::Program {
public:
    /// The level must outlive the program.
    explicit LevelProgram(const Level& level) : level_(level) {}

    void bind(engine::Clip& clip) override;

private:
    const Level& level_;
    bool checked_ = false;
    GameMc* gameMc_ = nullptr;
};

}  // namespace runtime

#pragma once

#include <string_view>

#include "engine/clip.h"
#include "runtime/chain.h"
#include "runtime/game_mc.h"

namespace runtime {

/// One level symbol on the stage, running its chain. It keeps nothing that must last: made anew, it walks from
/// frame 1 through the stop frames of the steps that its flags say are done. A mirror only makes that walk.
///
/// A puzzle is a step's `arm` script. It arms children through this class, and calls complete() when solved.
class Mechanism : public engine::Behaviour {
public:
    Mechanism(engine::Clip& clip, GameMc& game, const Chain& chain) : clip_(clip), game_(game), chain_(chain) {}

    engine::Clip& clip() const { return clip_; }
    /// A child that a step needs. Code names it by the Need, or builds the name as the needs do, and never writes
    /// it as a string literal, which does not build.
    engine::Clip& child(std::string_view path) const { return clip_.child(path); }
    engine::Clip& child(const char* literal) const = delete;  // use the step's Need
    GameMc& game() const { return game_; }
    Data& data() const { return game_.data(); }
    void debug(std::string_view line) const;

    /// The handler answers only while the symbol stays on this frame and the step is not completed.
    void onClick(std::string_view path, engine::Action action);
    void onPress(std::string_view path, engine::Action action);
    // Use the step's Need.
    void onClick(const char* literal, engine::Action action) = delete;
    void onPress(const char* literal, engine::Action action) = delete;

    /// Whether the symbol stands on a stop frame whose step is still to be done.
    bool isWaiting() const { return waiting_ != nullptr; }
    /// Whether the gates of the waiting step are all set.
    bool gatesOpen() const;
    /// The waiting step is done: uses up its items, sets its flags, disarms, and after its delay plays its segment.
    /// Does nothing when no step is waiting.
    void complete();

    void onFrame(int frame) override;
    void onRemoved() override;

private:
    void run(const Cue& cue);
    void followSegments(int frame);
    void wait(const Step& step);
    void finish();
    void restoreSlots();
    void proceed(const Step& step);

    engine::Clip& clip_;
    GameMc& game_;
    const Chain& chain_;
    const Step* waiting_ = nullptr;
    /// Between a lock frame and the unlock frame that goes with it.
    bool owesUnlock_ = false;
};

}  // namespace runtime

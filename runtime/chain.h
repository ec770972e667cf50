#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/tables.h"

namespace runtime {

class Mechanism;
using Script = std::function<void(Mechanism&)>;

/// Where a row of a table is written: the art check names it beside the art.
struct Written {
    const char* file = __builtin_FILE();
    int line = __builtin_LINE();
};

/// An animation and the stop frame that ends it. A lock or unlock frame of 0 means that there is none.
struct Segment {
    int lock = 0;
    int unlock = 0;
    int stop = 0;
    Written written{};
};

/// The usual segment: locked from its first frame until the frame before `stop`.
constexpr Segment lockedUntil(int stop, int from = 2, Written written = {}) {
    return {.lock = from, .unlock = stop - 1, .stop = stop, .written = written};
}

/// An item that the last frame offers.
struct Reward {
    Reward(Item number) : item(number), child("pt" + std::to_string(number)) {}  // NOLINT: tables list plain items
    Reward(Item number, std::string name) : item(number), child(std::move(name)) {}

    Item item;
    std::string child;
    /// A further picture that goes when the item is taken.
    std::string companion;
};
using Rewards = std::vector<Reward>;

/// A child that shows the state of a flag.
struct Piece {
    std::string child;
    Flag flag;
};

/// The pieces `child`1 ... with the flags `flag`1 ....
std::vector<Piece> pieces(const std::string& child, const std::string& flag, int count);

/// A child that a step's code needs on the step's stop frame; the build checks the art for it.
struct Need {
    std::string child;
    int frames = 1;
};

/// One link of a chain: a stop frame on which the symbol waits, and the segment that follows.
struct Step {
    /// The step is done when all of these are set, and never if there are none. Mechanism::complete() sets them.
    Flags done;
    Segment segment;
    /// Arms the stop frame while the step is not done. A step that waits for a drop has nothing to arm.
    Script arm;
    /// Makes children that outlast the stop frame look done when the symbol is shown anew.
    Script restore;
    /// Flags that `arm` reads, for the build's check.
    Flags gates;
    std::vector<Need> needs;
    /// Removed from the inventory by Mechanism::complete().
    Items usesUp;
    /// From Mechanism::complete() to the segment.
    Millis delay{};
    /// When the symbol finds the step done, it plays the segment and does not skip it: an exit animation.
    bool playsWhenDone = false;
    /// With playsWhenDone: once these are set as well, the segment has played, and is skipped after all.
    Flags playedWhen;
    /// The stop frame is the start of a loop that plays while the step waits, and this is the loop's last frame.
    int idlesUntil = 0;
    /// A label at which the segment starts; without one it starts on the next frame.
    std::string playFrom;
    /// An exit trigger: once the step is done the controller goes to this scene, and no segment plays.
    std::string goTo;
};

/// Something more that happens on a frame, whether it is played into or restored to.
struct Cue {
    int frame = 0;
    Flags sets;
    Items usesUp;
    /// A kept tool that returns to its slot, or leaves if it is spent.
    Item givesBack = 0;
    /// A scene that the controller goes to.
    std::string goTo;
    /// Runs in mirrors too.
    Script script;
};

/// A level symbol as a row of a table: steps one after another, and a last frame that offers rewards.
/// The kinds in kinds.h are short ways to write the common ones.
struct Chain {
    enum class Ending {
        Stays,
        /// Back to frame 1, ready to be played again.
        Rewinds,
        /// The level is won: hands over to the score page.
        Exits,
    };

    /// The class in the level's art.
    std::string symbol;
    std::vector<Step> steps;
    Rewards rewards;
    /// Children that are visible exactly while their flags are set.
    std::vector<Piece> shown;
    /// Children that are hidden once their flags are set.
    std::vector<Piece> hidden;
    /// Piece animations that do not restore themselves: on their last frame when their flags are set.
    std::vector<Piece> slots;
    std::vector<Cue> cues;
    Ending ending = Ending::Stays;

    int lastFrame() const { return steps.empty() ? 1 : steps.back().segment.stop; }
    /// The frame on which a step waits.
    int stopFrameOf(std::size_t step) const { return step == 0 ? 1 : steps[step - 1].segment.stop; }
};

}  // namespace runtime

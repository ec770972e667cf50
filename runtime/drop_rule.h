#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/tables.h"

namespace runtime {

/// What a target must show: a label if one is given, or else a frame from `first` to `last`.
struct State {
    std::string label;
    int first = 1;
    int last = 1;

    bool holdsFor(const engine::Clip& clip) const;
};

inline State onLabel(std::string label) {
    return {.label = std::move(label)};
}
inline State onFrames(int first, int last) {
    return {.first = first, .last = last};
}
inline State onFrame(int frame) {
    return onFrames(frame, frame);
}

/// One place of a group target. The fill rule follows from what the places leave out: with items of their own
/// they are fixed slots, with hit areas of their own the overlapped free one is filled, and with neither the
/// next free one.
struct Place {
    /// The child of the target that plays, or is shown.
    std::string piece;
    /// A flag, or one of the level's integer values; the place is free while it is unset.
    Flag flag;
    Items items;
    std::string hit;
};

/// Places `piece`1 ... with the flags `flag`1 ..., which any of the rule's items fills in turn.
std::vector<Place> placesInTurn(const std::string& piece, const std::string& flag, int count);
/// The same, but each piece is its own hit area.
std::vector<Place> placesByOverlap(const std::string& piece, const std::string& flag, int count);

/// What happens a moment after the last place of a group is filled.
struct FollowUp {
    Millis delay = 300ms;
    /// The board plays on from its frame, if it is still the board that was completed.
    bool playsBoard = true;
    Items usesUp;
    bool unlocks = false;
    /// A scene that the controller goes to, in place of playing the board.
    std::string goTo;
};

/// What happens when an item is released over a target. The first rule of a level that holds fires.
struct DropRule {
    enum class Overlap { Bounds, Pixels };
    enum class Pieces { Played, Shown };

    /// May be left out when every place has its own.
    Items items;
    std::string scene;
    /// A path from the controller, such as "bmc1.bmc2"; empty for the controller itself.
    std::string target;
    /// A child of the target; empty for the whole target.
    std::string hit;
    /// Nothing when any frame will do.
    std::optional<State> state = State{};
    /// What the clip that holds a nested target must show.
    std::optional<State> holderState;
    /// Must be unset, and is set. For a group: the flag that is set once every place is filled, if any.
    Flag flag;
    Flags gates;
    /// The item stays in its slot, hidden, until the target gives it back.
    bool kept = false;
    Overlap overlap = Overlap::Bounds;
    /// A label to play from; without one the target plays on from the frame it shows.
    std::string playFrom;

    /// Makes the target a group.
    std::vector<Place> places;
    Pieces pieces = Pieces::Played;
    /// When not 0, the places name integer values, and a filled one gets this number.
    int value = 0;
    FollowUp followUp;
};

}  // namespace runtime

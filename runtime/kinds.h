#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/chain.h"
#include "runtime/level.h"

// The kinds of level symbol. Each is a short way to write a Chain, or one Step of a Chain that has several.
// NOLINTBEGIN(google-explicit-constructor): a table lists kinds side by side as the chains they stand for.

namespace runtime {

enum class Presses { Click, Silent };

// Steps

/// Waits for the drop rule, or the full group, that sets the flag and plays the symbol on.
struct DropStep {
    Flag flag;
    Segment segment;

    operator Step() const;
};

/// Waits for a click on the child `mc`.
struct ClickStep {
    Flag flag;
    Segment segment;
    Presses presses = Presses::Click;
    /// `mc` is armed only if these are set when the stop frame shows.
    Flags gates;
    /// See Step::goTo.
    std::string goTo;

    operator Step() const;
};

/// Waits for a code on the wheels `N1` .... A click turns a wheel to its next face, or from its last to its first.
struct WheelStep {
    std::vector<int> code;
    /// Tested only on a click.
    Flags gates;
    Flag solved;
    Items usesUp;
    Segment opening;
    Presses presses = Presses::Click;
    std::string wheels = "N";

    operator Step() const;
};

// Whole symbols

struct WheelLock {
    std::string symbol;
    std::vector<int> code;
    Flags gates;
    Flag solved;
    Items usesUp;
    Segment opening;
    Rewards rewards;
    Presses presses = Presses::Click;
    std::string wheels = "N";

    operator Chain() const;
};

/// The buttons `S1` ... must be clicked in order. Each flashes its frame 2, and a wrong one clears the entry.
struct OrderPuzzle {
    enum class Arming { Always, OnlyWithGates };

    std::string symbol;
    int buttons = 0;
    /// The buttons' names one after another, such as "S9S7S2".
    std::string correctstring;
    /// Tested when the entry is complete.
    Flags gates;
    Arming arming = Arming::Always;
    Millis flash = 200ms;
    /// A child whose frame N + 1 shows an entry of N right presses, and so frame 1 an entry that starts anew.
    /// None when the name is empty.
    std::string progress;
    /// A child of every button that plays from its frame 2 for `lingers` once the flash ends, so that a press shorter
    /// than the eye stays in sight. None when the name is empty.
    std::string afterglow;
    Millis lingers{};
    /// A wrong press is always silent.
    Presses rightPresses = Presses::Silent;
    Flag solved;
    Items usesUp;
    Segment opening;
    Rewards rewards;

    operator Chain() const;
};

/// A cover, cabinet or box that a click on `mc` opens.
struct Opener {
    std::string symbol;
    Flag flag;
    Segment opening;
    Rewards rewards;
    Presses presses = Presses::Click;

    operator Chain() const;
};

/// A drop target or the board of a group: played by its drop rule.
struct Target {
    std::string symbol;
    Flag flag;
    Segment segment;
    Rewards rewards;
    /// Set by the last frame.
    Flags clues;
    /// A kept tool, given back on the unlock frame.
    Item givesBack = 0;
    /// See the fields of Chain.
    std::vector<Piece> shown;
    std::vector<Piece> slots;

    operator Chain() const;
};

/// One place of a group, locked from frame 2 until the frame before its last. Without a flag it is its board's
/// task to restore it.
struct PieceAnimation {
    std::string symbol;
    Flag flag;
    int last = 0;

    operator Chain() const;
};

/// One frame that offers an item.
struct TakeClip {
    std::string symbol;
    Reward reward;

    operator Chain() const;
};

/// Played by its holder, again and again.
struct LockedAnimation {
    std::string symbol;
    Segment segment;

    operator Chain() const;
};

/// Plays as soon as it is shown with its flags set, and ends the level.
struct ExitAnimation {
    std::string symbol;
    Flags when;
    Segment segment;
    std::string playFrom;
    /// Set on the last frame. A game continued after that shows the last frame at once, and does not play it again.
    Flags over;

    operator Chain() const;
};

/// Off on frame 1 and on on frame 2; a click on `mc` flips it. Its state is a pair of flags, and it shows off
/// unless they agree that it is on.
struct ToggleSwitch {
    std::string symbol;
    Flag on;
    Flag off;
    /// Set once the switch has been on.
    Flags clues;
    /// Told the state when the switch is made (in a mirror too), and after each click.
    std::function<void(engine::Clip& clip, bool on, bool clicked)> onState;

    operator OneOff() const;
};

/// Shows a wheel's next face, or its first after its last.
void turnWheel(engine::Clip& wheel);

/// The children `prefix`1 ..., each with at least that many frames.
std::vector<Need> needsOf(const std::string& prefix, int count, int frames = 1);

}  // namespace runtime

// NOLINTEND(google-explicit-constructor)

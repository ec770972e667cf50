#pragma once

#include <vector>

#include "runtime/kinds.h"
#include "runtime/level.h"

/// Wren Cottage: a parlour, a kitchen, and a workshop whose garden door runs on steam.
namespace level2 {

using namespace runtime;

enum : Item {
    Comb1 = 1,
    SquareWheel,
    HookedStick,
    Comb2,
    Comb3,
    Comb4,
    TriangleWheel,
    DominoPaper,
    Comb5,
    FlowerPaper,
    MapPaper,
    BrassHandle,
    StarWheel,
    MoonSymbol,
    ScrewDriver,
    Scroll,
    Book,
    StarSymbol,
    IronHandle,
    CutPaper,
    Knife,
    Key,
    FluePlug,
    SongPaper,
    IdCard,
    NetStick,
};

Level level();
std::vector<DropRule> dropRules();
std::vector<Chain> symbols();
/// Sixteen tiles, of which any two change places, to be sorted into rows.
Chain tileBoard();
/// Three switches on frame 21 of the final mechanism, which start the way out.
Step switchPanel();
/// Shows the switches on once they have been thrown, as they are seen from the garden door.
Cue thrownSwitches();

}  // namespace level2

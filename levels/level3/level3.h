#pragma once

#include <vector>

#include "runtime/kinds.h"
#include "runtime/level.h"

/// Hollowmere: a grocer's shop with its pantry and counting room, and a game of pairs on the street door.
namespace level3 {

using namespace runtime;

enum : Item {
    Weight1 = 1,
    Weight2,
    Weight3,
    Weight4,
    ShoppingList,
    Glass,
    Bottle,
    Spanner,
    Coin1,
    Frame,
    Pencil1,
    Pencil2,
    Pencil3,
    WoodenPiece,
    PegChart,
    Blade,
    Lighter,
    Candy1,
    Candy2,
    Candy3,
    Candy4,
    Symbol1,
    Symbol2,
    Symbol3,
    Symbol4,
    Symbol5,
    Cheese,
    Symbol6,
    Handle,
    Candle,
    Coin2,
    Box,
};

/// What every take of this level is called, but for the candle's.
inline Reward ob(Item item) {
    return {item, "ob"};
}

Level level();
std::vector<DropRule> dropRules();
std::vector<Chain> symbols();
std::vector<Chain> orderPuzzles();
Chain tileBoard();
Chain pairBoard();

}  // namespace level3

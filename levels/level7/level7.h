#pragma once

#include <vector>

#include "runtime/kinds.h"
#include "runtime/level.h"

/// The Brass Knight: a bar, a card room and a chess lounge, whose street door opens once the eight missing chessmen
/// are back on their board.
namespace level7 {

using namespace runtime;

enum : Item {
    GreetingCard = 1,
    RookPaper,
    Rook1,
    Flute,
    Tankard,
    CocktailGlass,
    Tumbler,
    BrownBottle,
    Knight1,
    RoundBottle,
    TallBottle,
    ConeBottle,
    Bishop1,
    SugarSyrup,
    Whisky,
    IceCube,
    LemonJuice,
    Recipe,
    MixingBox,
    Dustbin,
    CardCase,
    King,
    Knife,
    Rook2,
    Bishop2,
    Knight2,
    Queen,
    MiddleScrap,
    Scrap1,
    Scrap2,
    Scrap3,
    Scrap4,
    Card1,
    Card2,
    Card3,
};

Level level();
std::vector<DropRule> dropRules();
std::vector<Chain> symbols();

}  // namespace level7

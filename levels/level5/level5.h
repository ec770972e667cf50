#pragma once

#include <vector>

#include "runtime/kinds.h"
#include "runtime/level.h"

/// The Dollmaker's Attic: a nursery between a dye laboratory and the workshop that has the door.
namespace level5 {

using namespace runtime;

enum : Item {
    Dress1 = 1,
    Dress2,
    Dress3,
    Dress4,
    Dress5,
    Dress6,
    Dolls,
    CluePaper,
    RoundButton1,
    RoundButton2,
    RoundButton3,
    SquareButton1,
    ScrewDriver,
    TestTubes,
    Chemical1,
    Chemical2,
    Chemical3,
    SquareButton2,
    SquareButton3,
    SquareButton4,
    Hacksaw,
    Key,
};

Level level();
std::vector<DropRule> dropRules();
std::vector<Chain> symbols();

}  // namespace level5

#pragma once

#include <vector>

#include "runtime/kinds.h"
#include "runtime/level.h"

/// Owlwick House: a library, a study and a hall by night. Five badges and five books lead to the front door's key.
namespace level6 {

using namespace runtime;

enum : Item {
    SunBadge = 1,
    Handle,
    LeafBadge,
    CrushedPaper,
    StarBadge,
    CrownBadge,
    SealedLetter,
    Book1,
    Book2,
    Book3,
    Book4,
    Book5,
    OwlPaper,
    HollowBook,
    MazePaper,
    RopePaper,
    Crowbar,
    MoonBadge,
    DoorKey,
    SmallKey,
    Tab,
    Box,
};

Level level();
std::vector<DropRule> dropRules();
std::vector<Chain> symbols();
/// The book holder that turns into the seven-switch panel, and its switch.
std::vector<Chain> bookHolder();

}  // namespace level6

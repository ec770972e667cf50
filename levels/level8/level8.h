#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/kinds.h"
#include "runtime/level.h"

/// The Last Light: a lighthouse gone dark in a storm, climbed from the boat store to the lantern.
namespace level8 {

using namespace runtime;

enum : Item {
    Lever1 = 1,
    Lever2,
    Lever3,
    Lever4,
    Symbol1,
    EmptyCup,
    HotCup,
    Symbol2,
    Sponge,
    Brush,
    Symbol3,
    Symbol4,
    Phone,
    PowderPocket,
    Knife,
    FloatBottle,
    WaterBottle,
    Key,
};

/// The states of a lever slot. Each is both the slot's value in the record and the frame that shows it.
enum LeverSlot : int { SlotEmpty = 1, LeverIn = 10, LeverPulled = 20 };

/// The lever board, as its drop rule finds it in the controller, and its slots.
constexpr std::string_view leverBoardPath = "phit1";
constexpr int leverSlots = 4;
/// The values of the slots: wc1 ... wc4.
inline std::vector<std::string> leverValues() {
    return numbered("wc", leverSlots);
}

/// The slots of the symbol board. Once all are filled, the sequential lock answers.
inline std::vector<Piece> symbolSlots() {
    return {{"b1", "hitFin5"}, {"b2", "hitFin8"}, {"b3", "hitFin11"}, {"b4", "hitFin12"}};
}

Level level();
std::vector<DropRule> dropRules();
std::vector<Chain> symbols();
/// The board and the two classes of its slots.
std::vector<Chain> leverBoard();
Chain sequentialLock();
Chain dotPattern();

}  // namespace level8

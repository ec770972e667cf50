#pragma once

#include <string_view>
#include <vector>

#include "runtime/kinds.h"
#include "runtime/level.h"

/// The Cold Cellars: a gate hall, a workshop, a boiler room, and a pump room whose sluice is the way out.
namespace level4 {

using namespace runtime;

enum : Item {
    Stick = 1,
    Tool,
    Magnet,
    Wire,
    DoorLever,
    Car,
    Battery1,
    Battery2,
    Bulb1,
    Stone1,
    Stone2,
    Stone3,
    Stone4,
    MainStone,
    Joystick,
    CluePaper,
    Bulb2,
    Bulb3,
    Bulb4,
    Fuse,
    SluiceLever,
    TiedMagnet,
    RedStone1,
    RedStone2,
    RedStone3,
    RedStone4,
    ReadyJoystick,
};

Level level();
std::vector<DropRule> dropRules();
std::vector<Chain> symbols();
Chain tileBoard();
Chain bulbPanel();
std::vector<OneOff> bulbSwitches();

/// From now on a spark follows every press, until endSpark().
void startSpark(GameMc& game);
void endSpark(GameMc& game);
/// The field that the spark's code names, which level() lists.
constexpr std::string_view gameEnd = "gameEnd";

}  // namespace level4

#pragma once

#include <string_view>
#include <vector>

#include "runtime/kinds.h"
#include "runtime/level.h"

/// Shark Island: a shore, a walled garden, and a jetty with a shark between the boat and the open sea.
namespace level1 {

using namespace runtime;

enum : Item {
    Digger = 1,
    Paddle,
    Bug1,
    Hacksaw,
    Bug2,
    Scissor,
    EmptyCan,
    FilledCan,
    Flower1,
    Flower2,
    Flower3,
    Flower4,
    Egg1,
    Bug3,
    Egg2,
    Egg3,
    Axe,
    Worm,
    Egg4,
    DoorKey,
    ChartScroll,
    Gun,
    LockedScroll,
    Pot,
    Box,
    Bomb,
    CabinetKey,
    Bullet1,
    Bullet2,
    LoadedGun,
    Meat,
};

// The flags and fields that the level's code names, which level() lists among its own.
constexpr std::string_view failure = "failure";
constexpr std::string_view bulletCount = "bulletCount";

Level level();
std::vector<DropRule> dropRules();
std::vector<Chain> symbols();
Chain shark();
std::vector<Chain> places();

}  // namespace level1

#pragma once

#include <gmock/gmock.h>

#include "runtime/level.h"
#include "tests/support/level_rig.h"

/// The tables of the level in tests/fixtures/workshop.
namespace workshop {

enum : runtime::Item { Key = 1, Coin, Saw, Red, Green, Blue, Box, Map, Gem, Ring, Pearl, Oar, Shell };

runtime::Level tables();

class Workshop : public testing::Test, public support::LevelRig {
protected:
    Workshop() : LevelRig(tables(), "fixtures/workshop.cmpk") {}
};

}  // namespace workshop

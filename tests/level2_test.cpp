// The corners of Wren Cottage that its walkthrough does not reach.

#include "levels/level2/level2.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "levels/levels.h"
#include "tests/support/level_rig.h"
#include "tools/player/player.h"

namespace level2 {
namespace {

// The tests of the tile board tell the tiles' faces by their frames: at first tiles 1, 2 and 3
// show frames 1, 4 and 3.
class WrenCottage : public testing::Test, public support::LevelRig {
protected:
    WrenCottage() : LevelRig({}, support::levelPackage(2)) {}

    void SetUp() override {
        const auto found = std::ranges::find(levels::all(), "level2", &Level::name);
        if (found == levels::all().end()) GTEST_SKIP() << "Level 2 is not in this build";
        level = *found;
    }

    engine::Clip& tile(int number) { return at("phit10.b" + std::to_string(number)); }

    // Picks the first tile, swaps it with the second and waits until the board takes picks again.
    void swapTiles(int first, int second) {
        tap(tile(first));
        tap(tile(second));
        wait(50ms);
    }

    void sortTiles() {
        // The order matters, as tiles 8, 10, 14 and 15 take part twice. The face of tile 1, for
        // example, goes to 8 and from there to 12.
        for (const auto& [a, b] : {std::pair(1, 8), {3, 14}, {4, 15}, {5, 14}, {6, 10}, {8, 12}, {9, 13}, {10, 15}}) {
            swapTiles(a, b);
        }
    }
};

TEST_F(WrenCottage, TheTilesTakeInputEvenIfTheLastPieceNeverReachedItsUnlockFrame) {
    resume({"zoom31", {MoonSymbol}, {"coin_hitted1"}});
    drag(MoonSymbol, "phit10.bhit");
    // As if its frames ran so late that the board's timer overtook them.
    at("phit10.b2").stop();
    // One millisecond short of the 300 after which the board must unlock by its own timer, with
    // tile 2 still stopped.
    wait(299ms);
    ASSERT_TRUE(isLocked());

    wait(1ms);
    EXPECT_EQ(at("phit10").frame(), 2);
    EXPECT_FALSE(isLocked());
    // An unlocked stage is not enough: the swap shows that the tiles themselves answer to taps.
    swapTiles(1, 2);
    EXPECT_EQ(tile(1).frame(), 4);
    EXPECT_EQ(tile(2).frame(), 1);
}

TEST_F(WrenCottage, NoThirdPickComesBeforeASwapAndLeavingForgetsTheLayout) {
    resume({"zoom31", {}, {"allcoins_hitted"}});
    // The third tap comes while tiles 1 and 2 are still swapping, so it must not count as a pick.
    // The lowered alpha is the mark of a picked tile.
    tapEach({"phit10.b1", "phit10.b2", "phit10.b3"});
    EXPECT_LT(tile(2).pose().alpha, 1);
    wait(100ms);
    EXPECT_THAT((std::vector{tile(1).frame(), tile(2).frame(), tile(3).frame()}), testing::ElementsAre(4, 1, 3));
    for (const int number : {1, 2, 3}) EXPECT_EQ(tile(number).pose().alpha, 1);

    // Tile 3 is picked and the scene left and entered again. If the pick survived, the next tap on
    // tile 1 would swap those two and leave frame 3 there, not 4.
    tapEach({"phit10.b3", "downbtn", "zoom31"});
    EXPECT_EQ(tile(1).frame(), 1);
    swapTiles(1, 2);
    EXPECT_EQ(tile(1).frame(), 4) << "the pick of tile 3 was kept";
}

TEST_F(WrenCottage, SortedTilesOpenOnlyOnceThePictureHasBeenSeen) {
    resume({"zoom31", {}, {"allcoins_hitted"}});
    sortTiles();
    EXPECT_FALSE(recorded("coin_hitted3"));

    // Shows that a visit to zoom17 records the clue. The game is then resumed with that flag and
    // an unsorted board, because sortTiles works only from the starting layout.
    tapEach({"downbtn", "main1", "zoom17"});
    ASSERT_TRUE(recorded("Clue12_Saw"));
    resume({"zoom31", {}, {"allcoins_hitted", "Clue12_Saw"}});
    sortTiles();
    EXPECT_TRUE(recorded("coin_hitted3"));
}

TEST_F(WrenCottage, TheSwitchesWaitForTheWheelsAndThenStayOn) {
    const auto press = [&](const std::string& name) { tap("Symbol4_287." + name); };
    // Without allitems_hitted a press neither turns the switch nor makes a sound.
    resume({"zoom45", {}, {"key_hitted3", "puzzlesolved9"}});
    press("b1");
    EXPECT_EQ(at("Symbol4_287.b1").frame(), 1);
    EXPECT_THAT(sounds(), testing::IsEmpty());

    resume({"zoom45", {}, {"key_hitted3", "puzzlesolved9", "allitems_hitted"}});
    // The second press on b1 must not turn it off again: c1 stays on frame 2, and b2 alone is left
    // to complete the three.
    for (const char* name : {"b1", "b1", "b3"}) press(name);
    EXPECT_EQ(at("Symbol4_287.c1").frame(), 2);
    EXPECT_FALSE(recorded("puzzlesolved10"));
    press("b2");
    wait(400ms);
    EXPECT_EQ(scene(), "zoom44");
    EXPECT_TRUE(isLocked());
}

TEST_F(WrenCottage, AGameEndedJustAfterTheLastSwitchStillGetsOut) {
    // The last switch is already on record here, so no press is left to start the ending; entering
    // the scene has to do it.
    resume({"zoom45", {}, {"key_hitted3", "puzzlesolved9", "allitems_hitted", "puzzlesolved10"}});
    settle();
    EXPECT_EQ(scene(), "cong");
}

TEST_F(WrenCottage, LeavingThePanelRightAfterTheLastSwitchStillGetsOut) {
    resume({"zoom45", {}, {"key_hitted3", "puzzlesolved9", "allitems_hitted"}});
    tapEach({"Symbol4_287.b1", "Symbol4_287.b2", "Symbol4_287.b3"});
    // Early enough that input is still on. The assertion after the tap proves that the panel was
    // really left before the ending took over.
    wait(100ms);
    tap("downbtn");
    ASSERT_NE(scene(), "zoom45");
    settle();
    EXPECT_EQ(scene(), "cong");
}

TEST_F(WrenCottage, TheHandlersOnTheStageGoWhenTheLevelIsUnloaded) {
    player::Player game({.publish = CELLARMOOR_BUILD_DIR "/Publish"});
    // The root belongs to the session's stage, not to the level, so handlers the level adds there
    // do not go by themselves.
    const auto listeners = [&] { return game.session.stage().root().listenerCount(); };
    game.navigator.open(2);
    const auto before = listeners();
    game.navigator.play();
    // Without at least two added listeners the final comparison would prove nothing.
    ASSERT_GE(listeners(), before + 2);

    game.navigator.open(2);
    EXPECT_EQ(listeners(), before);
}

}  // namespace
}  // namespace level2

// The corners of the Cold Cellars that its walkthrough does not reach.

#include "levels/level4/level4.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "levels/levels.h"
#include "tests/support/level_rig.h"

namespace level4 {
namespace {

// Two of the tests play the tile board, where rows are four tiles long: tile 1 has 2 and 5 as
// neighbours, and 6 only at its corner.
class ColdCellars : public testing::Test, public support::LevelRig {
protected:
    ColdCellars() : LevelRig({}, support::levelPackage(4)) {}

    void SetUp() override {
        const auto found = std::ranges::find(levels::all(), "level4", &Level::name);
        if (found == levels::all().end()) GTEST_SKIP() << "Level 4 is not in this build";
        level = *found;
    }

    engine::Clip& tile(int number) { return at("raerts_238.a" + std::to_string(number)); }

    // The wait covers the time in which the board takes no new pick; without it the next swap
    // would lose its first tap.
    void swapTiles(int first, int second) {
        tap(tile(first));
        tap(tile(second));
        wait(250ms);
    }
};

TEST_F(ColdCellars, TilesSwapOnlyWithNeighboursAndLockOnlyTheirBoard) {
    resume({"zoom9"});
    // A second tap on tile 1 does not put it down, and tile 6, which is no neighbour, neither
    // swaps with it nor takes over the pick.
    for (const int number : {1, 1, 6}) tap(tile(number));
    EXPECT_TRUE(tile(1).glows());
    EXPECT_FALSE(tile(6).glows());
    EXPECT_EQ(tile(1).frame(), 1);

    tap(tile(5));
    // The faces change places at once, while the glow and the board's own lock last until the swap
    // is over. The stage as a whole stays unlocked meanwhile.
    EXPECT_EQ(tile(1).frame(), 3);
    EXPECT_EQ(tile(5).frame(), 1);
    EXPECT_FALSE(isLocked());
    tap(tile(8));
    EXPECT_FALSE(tile(8).glows());

    wait(250ms);
    EXPECT_FALSE(tile(1).glows() || tile(5).glows());
    tap(tile(8));
    EXPECT_TRUE(tile(8).glows());
}

TEST_F(ColdCellars, TheTileBoardOpensOnlyOnceThePlanIsSeen) {
    for (const bool seen : {false, true}) {
        resume({"zoom9", {}, seen ? Flags{"clue_seen1"} : Flags{}});
        // Each pair is of neighbours, and each swap builds on those before it: the face of tile 5
        // travels over 1, 2 and 3 to tile 4, and that of 8 over 12 to 11.
        for (const auto& [first, second] : {std::pair(1, 5), {1, 2}, {2, 3}, {3, 4}, {8, 12}, {12, 11}})
            swapTiles(first, second);
        EXPECT_EQ(recorded("puzzlesolved1"), seen);
        EXPECT_FALSE(tile(11).glows());
    }
}

TEST_F(ColdCellars, OnlyASwitchTestsTheBulbPattern) {
    // Switches 2, 3 and 4 are on and 1 is off, which is already the right pattern. Only the last
    // bulb is missing.
    resume({"zoom23",
            {Bulb4, CluePaper},
            {"open8", "bulbclue_seen", "bulb_hitted1", "bulb_hitted2", "bulb_hitted3", "swiopen2", "swiopen3",
             "swiopen4"}});
    drag(Bulb4, "bcmc.bhit");
    settle();
    // The right pattern is not noticed as the bulb goes in.
    EXPECT_TRUE(recorded("allbulb_hitted"));
    EXPECT_EQ(at("bcmc.b4").frame(), 2);
    EXPECT_EQ(at("bcmc").label(), "a2");

    // The first tap spoils the pattern and the second restores it. Only then is it judged right,
    // and the paper leaves the items held.
    tap("bcmc.w1.mc");
    EXPECT_FALSE(recorded("bulb_over"));
    tap("bcmc.w1.mc");
    EXPECT_TRUE(recorded("bulb_over"));
    EXPECT_THAT(held(), testing::IsEmpty());
}

TEST_F(ColdCellars, APlacedBulbShowsItsSwitchBeforeTheLastBulbIsIn) {
    // Finds the picture on show in a bulb: that of its first visible child that has one, or null
    // if there is none.
    const auto drawn = [](const engine::Clip& bulb) -> const engine::Picture* {
        for (const auto& child : bulb.children()) {
            if (child->isVisible() && child->picture() != nullptr) return child->picture();
        }
        return nullptr;
    };
    resume({"zoom23", {}, {"open8", "bulb_hitted1", "swiopen1"}});
    const engine::Clip& bulb = at("bcmc.b1");
    ASSERT_EQ(bulb.frame(), 2);
    const engine::Picture* lit = drawn(bulb);

    tap("bcmc.w1.mc");
    EXPECT_EQ(at("bcmc.w1").frame(), 1);
    EXPECT_EQ(at("bcmc.b1").frame(), 1);
    // The frame number alone would not show this, as two frames may draw the same picture.
    // Pictures are compared by address.
    EXPECT_NE(drawn(at("bcmc.b1")), lit) << "an unlit bulb looks like a lit one";
    EXPECT_FALSE(recorded("bulb_over"));
}

TEST_F(ColdCellars, OnlyTheOpenDoorLeadsToTheWorkshop) {
    // The lever alone does not open the door, so in both cases the way to main2 must be absent,
    // from the room as well as from the close-up.
    for (const Flags& flags : {Flags{}, Flags{"lever_hitted1"}}) {
        resume({"main1", {}, flags});
        EXPECT_EQ(at("stkjrk_21").find("main2"), nullptr);
        tap("stkjrk_21.zoom6");
        EXPECT_EQ(scene(), "zoom6");
        EXPECT_EQ(at("gateMc").find("main2"), nullptr);
    }
    resume({"main1", {}, {"lever_hitted1", "open2"}});
    tap("stkjrk_21.main2");
    EXPECT_EQ(scene(), "main2");
}

TEST_F(ColdCellars, TheLeverCanBeTakenFromTheRoomWhichShutsItsCloseUp) {
    resume({"main1", {}, {"readymagnet_hitted"}});
    EXPECT_TRUE(at("ast_14.zoom5").isVisible());
    tap("ast_14.pt5");
    settle();
    EXPECT_EQ(held(), Items{DoorLever});
    // The hidden close-up must follow from the record too, not just from the tap that took the
    // lever.
    relaunch();
    EXPECT_FALSE(at("ast_14.zoom5").isVisible());
}

TEST_F(ColdCellars, OneSparkFollowsPressesAndDoesNotFlashOnAMove) {
    resume({"zoom7"});
    // Keeps hold of the spark from before the press, so that a new clip under the same name would
    // show.
    const engine::ClipRef spark(at("effect_mc"));
    // Read before the tap, which leaves the scene that this button belongs to.
    const engine::Point pressed = centreOf("downbtn");
    tap("downbtn");
    ASSERT_EQ(spark.get(), &at("effect_mc"));
    EXPECT_EQ(at("effect_mc").position(), pressed);
    EXPECT_EQ(at("effect_mc").frame(), 2);
    wait(1000ms);
    EXPECT_EQ(at("effect_mc").frame(), 16);
}

TEST_F(ColdCellars, EffectsAreSilentWithoutTheMusic) {
    resume({"zoom7"});
    tap("btnMute");
    // Drops the sounds made up to here, so that only the change of scene is judged.
    sounds();
    tap("downbtn");
    EXPECT_EQ(scene(), "main1");
    EXPECT_THAT(sounds(), testing::IsEmpty());
}

}  // namespace
}  // namespace level4

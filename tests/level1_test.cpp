// The corners of Shark Island that its walkthrough does not reach.

#include "levels/level1/level1.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "levels/levels.h"
#include "tests/support/level_rig.h"

namespace level1 {
namespace {

// Each test resumes a game from a scene, the items held and the flags recorded, then plays on from
// there by taps and drags.
class SharkIsland : public testing::Test, public support::LevelRig {
protected:
    SharkIsland() : LevelRig({}, support::levelPackage(1)) {}

    void SetUp() override {
        const auto found = std::ranges::find(levels::all(), "level1", &Level::name);
        // GTEST_SKIP returns from SetUp, so the end iterator is not dereferenced and the test's
        // body does not run.
        if (found == levels::all().end()) GTEST_SKIP() << "Level 1 is not in this build";
        level = *found;
    }

    void armTheGun() { resume({"zoom3a", {}, {"meat_hitted", "gun_hitted"}}); }

    // Waits for the exact frame of the shark's own clip before pulling the trigger, then lets the
    // shot run its course.
    void shootOn(int frame) {
        waitUntil([&] { return at("sharkMc.shark").frame() == frame; });
        tap("sharkMc.gun");
        settle();
    }
};

TEST_F(SharkIsland, AShotHitsOnlyWhileTheSharkIsInTheSight) {
    // The shark can be hit from frame 80 to 110, both included; 79 and 111 are the nearest misses.
    // The last case also relies on resume dropping the success recorded by the case before it.
    for (const auto& [frame, hits] : {std::pair(79, false), {80, true}, {110, true}, {111, false}}) {
        SCOPED_TRACE(frame);
        armTheGun();
        shootOn(frame);
        EXPECT_EQ(recorded("success"), hits);
        // This is the frame of the outer clip, not of the shark inside it that shootOn waits for.
        EXPECT_EQ(at("sharkMc").frame(), hits ? 111 : 75);
        EXPECT_FALSE(isLocked());
    }
}

TEST_F(SharkIsland, TheBombBoxIsOutOfReachUntilBothShotsHaveMissed) {
    armTheGun();
    shootOn(10);
    shootOn(10);
    tap("downbtn");
    // Discards the sounds heard so far, so that the check below covers only the tap on zoom29.
    sounds();
    tap("zoom29");
    EXPECT_EQ(scene(), "main3");
    EXPECT_THAT(sounds(), testing::IsEmpty());

    tap("zoom3a");
    // Frame 90 would be a hit with a loaded gun. After two misses this third pull leads to zoom29
    // instead, and from then on, even after a relaunch, zoom29 can be entered from the room.
    shootOn(90);
    EXPECT_EQ(scene(), "zoom29") << "the gun is empty";
    EXPECT_FALSE(recorded("success"));
    relaunch();
    tapEach({"downbtn", "zoom3a"});
    EXPECT_EQ(at("sharkMc").label(), "a5");
    tapEach({"downbtn", "zoom29"});
    EXPECT_EQ(scene(), "zoom29");
}

TEST_F(SharkIsland, ASolvedScrollStaysUntilItsRewardIsTaken) {
    const struct {
        Item scroll;
        Flags solved;
        const char* take;
        Item reward;
    } cases[] = {
        {ChartScroll, {"open2", "puzzlesolved3"}, "Symbol28copy2_254.pt22", Gun},
        {LockedScroll, {"open3", "puzzlesolved5"}, "Symbol62_215.pt31", Meat},
    };
    for (const auto& [scroll, solved, take, reward] : cases) {
        SCOPED_TRACE(take);
        resume({"main1", {scroll}, solved});
        // Opening and closing the solved scroll without taking anything must not use it up.
        tap(slotOf(scroll));
        tap("closeBtn");
        relaunch();
        // An assertion that stops the test, since the next tap needs the scroll's slot.
        ASSERT_EQ(shown(), Items{scroll});
        tap(slotOf(scroll));
        tap(take);
        settle();
        tap("closeBtn");
        EXPECT_EQ(shown(), Items{reward});
    }
}

}  // namespace
}  // namespace level1

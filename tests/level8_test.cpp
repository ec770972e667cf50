// The corners of the lighthouse that its walkthrough does not reach.

#include "levels/level8/level8.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "levels/levels.h"
#include "tests/support/level_rig.h"

namespace level8 {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Lighthouse : public testing::Test, public support::LevelRig {
protected:
    Lighthouse() : LevelRig({}, support::levelPackage(8)) {}

    void SetUp() override {
        // A build may hold fewer levels, so a missing one skips the test; GTEST_SKIP returns from
        // here, which keeps the dereference below off the end of the range.
        const auto found = std::ranges::find(levels::all(), "level8", &Level::name);
        if (found == levels::all().end()) GTEST_SKIP() << "Level 8 is not in this build";
        level = *found;
    }

    // The values fill "wc1" onwards in order, so {20, 10, 20, 20} resumes with wc1 = 20, wc2 = 10,
    // wc3 = 20 and wc4 = 20.
    void resumeAtLevers(const std::vector<std::int64_t>& values, const Items& items = {}) {
        Game game{"zoom10", items};
        for (std::size_t slot = 0; slot < values.size(); ++slot)
            game.values["wc" + std::to_string(slot + 1)] = values[slot];
        resume(game);
    }

    /// The frames of the children `prefix`1 ..., with 0 for one that is hidden.
    std::vector<int> frames(const std::string& prefix, int count) {
        std::vector<int> found;
        for (const std::string& path : numbered(prefix, count))
            found.push_back(at(path).isVisible() ? at(path).frame() : 0);
        return found;
    }

    void turn(const std::string& wheel, int presses) {
        for (int press = 0; press < presses; ++press) tap("ytk_395." + wheel);
    }

    void pressDots(const std::vector<int>& dots) {
        for (const int dot : dots) tap("strjykcopy_466.n" + std::to_string(dot));
    }
};

TEST_F(Lighthouse, AGameLeftDuringTheFourthPullOpensTheBoardOnItsReturn) {
    resumeAtLevers({20, 10, 20, 20});
    settle();
    tap("phit1.b2");
    // Proves that the pull is still running; had it already finished, the relaunch below would
    // test nothing.
    ASSERT_FALSE(recorded("hitFin1"));
    relaunch();
    settle();
    EXPECT_TRUE(recorded("hitFin1"));
    tap("phit1.pt5");
    settle();
    EXPECT_THAT(held(), ElementsAre(Symbol1));
}

TEST_F(Lighthouse, AnUnknownLeverValueIsAnEmptySlot) {
    resumeAtLevers({15, 0, 20, 10}, {Lever2});
    // Both 15 and 0 come out as frame 1, the look of an empty slot.
    EXPECT_THAT(frames("phit1.b", 4), ElementsAre(1, 1, 20, 10));
    // Neither tap may change a frame: b3 still shows 20 further down, and b1 stays free to take
    // the lever.
    tapEach({"phit1.b1", "phit1.b3"});
    drag(Lever2, "phit1.b1");
    settle();
    EXPECT_THAT(frames("phit1.b", 4), ElementsAre(10, 1, 20, 10));
    EXPECT_FALSE(recorded("hitFin1"));
}

TEST_F(Lighthouse, TheSequentialLockRevealsItsWheelsOnlyOnceTheBoardIsFull) {
    resume({"zoom19", {}, {"hitFin5", "hitFin8", "hitFin11"}});
    turn("N1", 9);
    EXPECT_THAT(frames("ytk_395.N", 4), ElementsAre(10, 0, 0, 0));
    // Nine presses led from frame 1 to 10; three more pass 11 and 12 and wrap to 1.
    turn("N1", 3);
    EXPECT_EQ(at("ytk_395.N1").frame(), 1) << "the last frame is never shown";

    resume({"zoom19", {}, {"hitFin5", "hitFin8", "hitFin11", "hitFin12"}});
    // With "hitFin12" also recorded, N1 stops on 10 after nine presses and ignores the last two.
    // N2 likewise stops on 7 after six of its eight.
    turn("N1", 11);
    EXPECT_THAT(frames("ytk_395.N", 4), ElementsAre(10, 1, 0, 0));
    turn("N2", 8);
    turn("N3", 1);
    EXPECT_THAT(frames("ytk_395.N", 4), ElementsAre(10, 7, 1, 1));
    turn("N4", 3);
    EXPECT_THAT(frames("ytk_395.N", 4), ElementsAre(10, 7, 1, 4));
    EXPECT_TRUE(recorded("open17"));
}

TEST_F(Lighthouse, ASymbolDroppedAnywhereOnItsQuarterOfTheBoardFillsAFreeWell) {
    // Players drop the first symbol in the middle of the board: each well takes its quarter, the first free one
    // in order where the quarters meet.
    resume({"zoom20", {Symbol1, Symbol2, Symbol3}});
    const engine::Point middle = centreOf("phit5");
    drag(Symbol1, middle);
    EXPECT_TRUE(recorded("hitFin5"));
    settle();
    drag(Symbol2, middle);
    EXPECT_TRUE(recorded("hitFin8")) << "the next free well, not the filled one";
    settle();

    const engine::Point b4 = centreOf("phit5.b4");
    // Halfway from the middle to b4 lies inside b4's quarter alone. Taking the first free well in
    // order would record "hitFin11" instead.
    drag(Symbol3, {(middle.x + b4.x) / 2, (middle.y + b4.y) / 2});
    EXPECT_TRUE(recorded("hitFin12")) << "between the middle and a well, the well's own quarter";
    EXPECT_FALSE(recorded("hitFin11"));
}

TEST_F(Lighthouse, TheDotsNeedPowerAndAWrongOneClearsThePattern) {
    // Without "puzzlesolved5" the presses light nothing.
    resume({"main3", {Phone}, {"objtaken22"}});
    tap(slotOf(Phone));
    pressDots({1, 2, 3, 4, 5, 6, 7});
    EXPECT_THAT(frames("strjykcopy_466.n", 9), testing::Each(1));
    EXPECT_FALSE(recorded("objtaken25"));

    resume({"main3", {Phone}, {"objtaken22", "puzzlesolved5"}});
    tap(slotOf(Phone));
    pressDots({1, 2, 3});
    // Three dots in a row show two of the "a" children, one for each pair of neighbours.
    EXPECT_THAT(frames("strjykcopy_466.a", 6), ElementsAre(1, 1, 0, 0, 0, 0));
    // The 1 breaks the pattern and clears it, and the 2 after it must leave all dots unlit as
    // well.
    pressDots({1, 2});
    EXPECT_THAT(frames("strjykcopy_466.n", 9), testing::Each(1)) << "a wrong press starts no new entry";
    EXPECT_THAT(frames("strjykcopy_466.a", 6), testing::Each(0));
}

TEST_F(Lighthouse, TheEpilogueKeepsTapsFromTheScorePageUntilItHasFaded) {
    resume({"zoom32", {Key}});
    drag(Key, "phit6.mc");
    waitUntil([&] { return scene() == "cong"; });
    tap("playagnbtn");
    // The button is tried at once, after one second and after six; only the last tap may leave the
    // page.
    wait(1s);
    tap("playagnbtn");
    EXPECT_EQ(scene(), "cong");
    wait(5s);
    tap("playagnbtn");
    EXPECT_EQ(scene(), "start");
}

}  // namespace
}  // namespace level8

// The corners of Hollowmere that its walkthrough does not reach.

#include "levels/level3/level3.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "levels/levels.h"
#include "tests/support/level_rig.h"

namespace level3 {
namespace {

using namespace std::string_view_literals;
using testing::Contains;
using testing::ElementsAre;

// Adds two helpers that take a holder clip and the names of its children: one taps them in turn,
// the other reads their frames.
class Hollowmere : public testing::Test, public support::LevelRig {
protected:
    Hollowmere() : LevelRig({}, support::levelPackage(3)) {}

    void SetUp() override {
        const auto found = std::ranges::find(levels::all(), "level3", &Level::name);
        if (found == levels::all().end()) GTEST_SKIP() << "Level 3 is not in this build";
        level = *found;
    }

    /// Taps the children of `holder` one by one, letting each tap run its course.
    void play(const std::string& holder, const std::vector<std::string>& children) {
        for (const std::string& child : children) {
            tap(holder + "." + child);
            settle();
        }
    }

    std::vector<int> faces(const std::string& holder, const std::vector<std::string>& children) {
        std::vector<int> frames;
        for (const std::string& child : children) frames.push_back(at(holder + "." + child).frame());
        return frames;
    }
};

TEST_F(Hollowmere, ClosingTheCandyBoxInMidCutSettlesTheBlade) {
    for (const bool lastUse : {false, true}) {
        SCOPED_TRACE(lastUse);
        // With five of the six cuts on record the one below is the last and uses up the blade;
        // with none on record the blade must come back.
        const Flags used = lastUse ? Flags{"i16_hit2", "i16_hit3", "i16_hit4", "i16_hit5", "i16_hit6"} : Flags{};
        resume({"main1", {Blade, Candy1}, joined({numbered("chocky_taken", 4), {"blade_taken1"}, used})});
        tap(slotOf(Candy1));
        drag(Blade, "box2.i1");
        // In the middle of the cut: the blade has left the items on show and has not yet returned.
        wait(200ms);
        ASSERT_THAT(shown(), testing::Not(Contains(Blade)));
        tap("closeBtn");
        settle();
        // What is shown and what is held are checked apart, since during the cut the blade was
        // missing from the first.
        const Items expected = lastUse ? Items{Candy1} : Items{Blade, Candy1};
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(held(), expected);
    }
}

TEST_F(Hollowmere, TilesPickedDuringASwapKeepTheirHomesAndFaces) {
    // Each pause ends at a different moment of the first swap.
    for (const Millis pause : {310ms, 400ms, 600ms, 780ms}) {
        SCOPED_TRACE(pause.count());
        resume({"zoom14", {}, {"i14_hit"}});
        // Taken before the first tap, while the tile is at rest, to compare with where it ends up.
        const float home = at("whit.Q1").position().y;
        tapEach({"whit.P1", "whit.Q1"});
        wait(pause);
        // Q1 is on the move, and P1 may be passing over it.
        tapEach({"whit.Q1", "whit.S1"});
        settle();
        // Both swaps must take place, one after the other. The column starts as 1, 2, 3, 4;
        // swapping P1 and Q1 gives 2, 1, 3, 4, and then Q1 and S1 gives 2, 4, 3, 1.
        EXPECT_THAT(faces("whit", {"P1", "Q1", "R1", "S1"}), ElementsAre(2, 4, 3, 1));
        EXPECT_EQ(at("whit.Q1").position().y, home);
    }
}

TEST_F(Hollowmere, TilesSwapOnlyWithAnotherOfTheirColumn) {
    resume({"zoom14", {}, {"i14_hit"}});
    // S2 is in another column, so it ends the pick of S1 without a swap. Had S1 stayed picked, the
    // first tap on R1 would have swapped them. The second tap on R1 puts it down again, and no
    // tile keeps its mark.
    play("whit", {"S1", "S2", "R1", "R1"});
    EXPECT_THAT(faces("whit", {"S1", "S2", "R1"}), ElementsAre(4, 2, 3));
    EXPECT_THAT(faces("whit", {"S1.m", "S2.m", "R1.m"}), testing::Each(1));
    play("whit", {"R1", "S1"});
    EXPECT_THAT(faces("whit", {"R1", "S1"}), ElementsAre(4, 3));
}

TEST_F(Hollowmere, ASlipClearsTheJamLids) {
    // The slips are a lid that is already open, one that comes too early and one from further on.
    // Each must close all twenty, not just the last.
    for (const char* slip : {"n1", "n4", "n15"}) {
        SCOPED_TRACE(slip);
        resume({"zoom6", {}, {"open2"}});
        play("okuyk_245", {"n1", "n2"});
        EXPECT_THAT(faces("okuyk_245", {"n1", "n2", "n3"}), ElementsAre(2, 2, 1));
        play("okuyk_245", {slip});
        EXPECT_THAT(faces("okuyk_245", numbered("n", 20)), testing::Each(1));
    }
}

TEST_F(Hollowmere, ThePegsHoldUntilTheirChartIsRead) {
    for (const bool read : {false, true}) {
        // In the unread case swap_done is recorded instead, which does not count as reading the
        // chart. The pegs are tapped in the same order both times.
        resume({"main1", {Box}, {"wbox_Corrected", "i16_hit5", read ? "order_Saw" : "swap_done"}});
        tap(slotOf(Box));
        play("Bladehit", numbered("n", 10));
        EXPECT_EQ(recorded("order_clickd"), read);
    }
}

TEST_F(Hollowmere, AContinuedGameSeesTheJarsOnlyByVisitingThem) {
    resume({"main2", {}, {"i29_hit", "open10"}});
    EXPECT_FALSE(data().isSet("Clue3_Saw"sv));
    tap("zoom12");
    EXPECT_TRUE(data().isSet("Clue3_Saw"sv));
    // The visit is noted in the running game's data but not in its record, which is why the
    // resumed game starts without it.
    EXPECT_FALSE(recorded("Clue3_Saw"));
}

// The thirteen cards hold six pairs, faces 1 to 6, and m12 alone with face 7. The button must want
// all six pairs, and the rules read as well.
TEST_F(Hollowmere, TheBellNeedsSixDifferentPairsAndTheHouseRules) {
    const std::string board = "Ciclehit.Cir";
    const std::vector<std::string> cards = numbered("m", 13);
    // Looks the cards up by their frame, so that face 1, for example, taps m6 and m11.
    const auto findPair = [&](int face) {
        std::vector<std::string> pair;
        std::ranges::copy_if(cards, std::back_inserter(pair),
                             [&](const auto& card) { return at(board + "." + card).frame() == face; });
        play(board, pair);
    };
    for (const bool read : {false, true}) {
        SCOPED_TRACE(read);
        resume({"zoom27", {}, {"open10", "ballhitsolved", read ? "play_Saw" : "open1"}});
        // Tapping one card twice must not pass for a pair.
        play(board, {"m13", "m13"});
        EXPECT_THAT(faces(board, cards), ElementsAre(6, 4, 3, 5, 3, 1, 2, 4, 2, 5, 1, 7, 6));
        // Six finds, but face 5 comes twice, so only five different pairs are found and the button
        // must not work yet.
        for (const int face : {1, 2, 3, 4, 5, 5}) findPair(face);
        tap(board + ".btn");
        EXPECT_FALSE(recorded("playersol"));

        findPair(6);
        // With all six found, the button changes its frame only if the rules were read.
        EXPECT_EQ(at(board + ".btn").frame(), read ? 2 : 1);
        tap(board + ".btn");
        EXPECT_EQ(recorded("playersol"), read);
    }
}

}  // namespace
}  // namespace level3

// The corners of The Brass Knight that its walkthrough does not reach.

#include "levels/level7/level7.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "levels/levels.h"
#include "tests/support/level_rig.h"

namespace level7 {
namespace {

using testing::ElementsAre;

// Several tests repeat one game with a different last step or flag, and resume sets the state anew
// for each round.
class BrassKnight : public testing::Test, public support::LevelRig {
protected:
    BrassKnight() : LevelRig({}, support::levelPackage(7)) {}

    void SetUp() override {
        const auto found = std::ranges::find(levels::all(), "level7", &Level::name);
        if (found == levels::all().end()) GTEST_SKIP() << "Level 7 is not in this build";
        level = *found;
    }

    // Looks into an item's window and leaves it without touching anything inside.
    void openAndClose(Item item) {
        tap(slotOf(item));
        tap("closeBtn");
    }
};

TEST_F(BrassKnight, InputIsOnAsSoonAsThePictureIsWholeWhicheverScrapCameLast) {
    for (int last = 0; last < 4; ++last) {
        SCOPED_TRACE(last);
        Flags placed = numbered("piece_hitted", 4);
        // Takes out the piece about to be dragged: with last at 2, pieces 1, 2 and 4 are in place
        // and the third scrap is held. Scrap1 + last needs the scraps to be numbered in a row.
        placed.erase(placed.begin() + last);
        resume({"main1", {MiddleScrap, Scrap1 + last}, placed});
        tap(slotOf(MiddleScrap));
        drag(Scrap1 + last, "pmc.phit");
        EXPECT_TRUE(isLocked());
        // Stops at the first moment the picture is on frame 2. Input must be on by then, not some
        // time later.
        waitUntil([&] { return at("pmc").frame() == 2; });
        EXPECT_FALSE(isLocked());
        tap("closeBtn");
        EXPECT_EQ(scene(), "main1");
    }
}

TEST_F(BrassKnight, TheAcesStayInTheirCaseUntilThePictureIsWhole) {
    for (const bool whole : {false, true}) {
        resume({"main1", {CardCase}, whole ? Flags{"allpiece_hitted"} : Flags{}});
        tap(slotOf(CardCase));
        tap("pt33");
        settle();
        EXPECT_EQ(recorded("pcard_taken1"), whole);
    }
}

TEST_F(BrassKnight, TheRecipeLeavesWithTheBoxOrAtEntryButNeverWithItsOwnWindow) {
    const Game lastStep{
        "main1", {Recipe, MixingBox, SugarSyrup}, {"redboxclue_seen", "cube_hitted", "wine_hitted", "juice_hitted"}};
    // Mixes in the last ingredient from the same starting point each time, leaving the box open
    // with its content not yet taken.
    const auto mix = [&] {
        resume(lastStep);
        tap(slotOf(MixingBox));
        drag(SugarSyrup, "redbox.ihit");
        settle();
    };

    mix();
    tap("closeBtn");
    // The recipe has served its purpose, but closing its own window must not remove it; the
    // relaunch does.
    openAndClose(Recipe);
    EXPECT_THAT(held(), ElementsAre(Recipe, MixingBox));
    relaunch();
    EXPECT_THAT(held(), ElementsAre(MixingBox));

    // This time the content is taken first, so closing the box removes both box and recipe and
    // leaves only the queen.
    mix();
    tap("redbox.pt27");
    settle();
    tap("closeBtn");
    EXPECT_THAT(held(), ElementsAre(Queen));
}

TEST_F(BrassKnight, EachBottleUncoversOnlyItsOwnDomino) {
    // Only the second bottle is on record as taken, so of the three taps only the one on b2 may
    // uncover a domino, recorded as open4.
    resume({"main1", {TallBottle}, {"ybottle_taken2"}});
    tap(slotOf(TallBottle));
    for (const char* bottle : {"b1", "b2", "b3"}) {
        tap(at(bottle).children().back()->child("mc"));
        settle();
    }
    EXPECT_FALSE(recorded("open3"));
    EXPECT_TRUE(recorded("open4"));
    EXPECT_FALSE(recorded("open5"));
}

TEST_F(BrassKnight, AChessmanIsRefusedByTheSquaresBesideItsOwn) {
    resume({"zoom28", {Rook1, King, Bishop1}, {"coin_hitted3"}});
    // Each piece is dropped on a square that is not its own, and all three must still be held
    // afterwards, in the same order.
    drag(Rook1, "hexMc.hit4");
    drag(King, "hexMc.hit2");
    drag(Bishop1, "hexMc.hit3");
    EXPECT_THAT(held(), ElementsAre(Rook1, King, Bishop1));
    // For the bishop hit3 and hit3a are different squares, and only the second takes it.
    drag(Bishop1, "hexMc.hit3a");
    EXPECT_TRUE(recorded("coin_hitted4"));
}

TEST_F(BrassKnight, InputStaysOffFromTheLastChessmanToTheScorePage) {
    resume({"zoom28", {Rook2}, numbered("coin_hitted", 7)});
    drag(Rook2, "hexMc.hit5a");
    // Returns at the first moment input is on. A gap anywhere before the score page, even right
    // after the drop, would end the wait in another scene and fail the next check.
    waitUntil([&] { return !isLocked(); });
    EXPECT_EQ(scene(), "cong");
    EXPECT_FALSE(recorded("anim_over1")) << "the record is cleared";
}

TEST_F(BrassKnight, AGameLeftAfterTheStreetDoorOpenedGoesStraightToTheScorePage) {
    // A record with nothing left to do: all eight pieces are placed and anim_over1 is set. The
    // game must move on by itself, without a tap.
    Flags won = numbered("coin_hitted", 8);
    won.insert(won.end(), {"allcoin_hitted", "anim_over1"});
    resume({"main1", {}, won});
    wait(std::chrono::milliseconds(700));
    EXPECT_EQ(scene(), "cong");
}

}  // namespace
}  // namespace level7

// The corners of the Dollmaker's Attic that its walkthrough does not reach.

#include "levels/level5/level5.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "levels/levels.h"
#include "tests/support/level_rig.h"

namespace level5 {
namespace {

// Both tests start from a resumed game whose flags decide what a clip shows or whether a drop is
// taken.
class DollmakersAttic : public testing::Test, public support::LevelRig {
protected:
    DollmakersAttic() : LevelRig({}, support::levelPackage(5)) {}

    void SetUp() override {
        const auto found = std::ranges::find(levels::all(), "level5", &Level::name);
        if (found == levels::all().end()) GTEST_SKIP() << "Level 5 is not in this build";
        level = *found;
    }
};

TEST_F(DollmakersAttic, ALanternRecordedAsBothOnAndOffShowsOffAndStillWorks) {
    // The two flags contradict each other. The lantern must settle on its off frame, 1, and a
    // single tap must bring frame 2 and remove open5, leaving a record that agrees with itself.
    resume({"zoom10", {}, {"open4", "open5"}});
    EXPECT_EQ(at("tsjsrt_199").frame(), 1);
    tap("tsjsrt_199.mc");
    EXPECT_EQ(at("tsjsrt_199").frame(), 2);
    EXPECT_TRUE(recorded("open4"));
    EXPECT_FALSE(recorded("open5"));
}

TEST_F(DollmakersAttic, ADressNeedsThePortraitAndItsOwnAlcove) {
    resume({"main1", {Dolls, Dress5}});
    tap(slotOf(Dolls));
    // The right alcove, but order_seen is not recorded, so the dress is refused.
    drag(Dress5, "picMc.hit1");
    EXPECT_FALSE(recorded("dress_hitted1"));

    resume({"main1", {Dolls, Dress5}, {"order_seen"}});
    tap(slotOf(Dolls));
    // Now the flag is there and the alcove is wrong. The dress must still be held afterwards, or
    // the next drag would have nothing to move.
    drag(Dress5, "picMc.hit2");
    EXPECT_THAT(held(), testing::Contains(Dress5));
    drag(Dress5, "picMc.hit1");
    EXPECT_TRUE(recorded("dress_hitted1"));
}

}  // namespace
}  // namespace level5

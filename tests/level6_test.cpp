// The corners of Owlwick House that its walkthrough does not reach.

#include "levels/level6/level6.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "levels/levels.h"
#include "tests/support/level_rig.h"

namespace level6 {
namespace {

class OwlwickHouse : public testing::Test, public support::LevelRig {
protected:
    OwlwickHouse() : LevelRig({}, support::levelPackage(6)) {}

    void SetUp() override {
        const auto found = std::ranges::find(levels::all(), "level6", &Level::name);
        if (found == levels::all().end()) GTEST_SKIP() << "Level 6 is not in this build";
        level = *found;
    }

    // Lets each tap come to rest before the next, so the panel is judged after each press and not
    // only after the last.
    void press(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            tap(path);
            settle();
        }
    }
};

TEST_F(OwlwickHouse, TheSwitchPanelIsJudgedOnceItsSwitchesRest) {
    struct Case {
        const char* what;
        std::vector<std::string> presses;
        bool opens;
        bool clueSeen = true;
    };
    // The pattern is N1, N3, N6 and N7 on and the others off. In the first case N2 is on until the
    // last press, so turning it off completes the pattern; in the second N1 is off again at the
    // end.
    const std::vector<Case> cases{
        {"the last switch turns off", {"N2", "N1", "N3", "N6", "N7", "N2"}, true},
        {"a switch of the pattern turns off", {"N1", "N3", "N6", "N1", "N7"}, false},
        {"reset clears a wrong switch", {"N4", "resetBut", "N1", "N3", "N6", "N7"}, true},
        {"the clue is unseen", {"N1", "N3", "N6", "N7"}, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Flags flags{"allbook_hitted"};
        // Only the last case leaves this flag out: the right pattern must then change nothing.
        if (each.clueSeen) flags.emplace_back("clue_seen5");
        resume({"main1", {HollowBook}, flags});
        tap(slotOf(HollowBook));
        for (const std::string& name : each.presses) press({"bookMc." + name});
        EXPECT_EQ(recorded("puzzlesolved5"), each.opens);
        // Frame 9 is the opened panel and 2 the shut one.
        EXPECT_EQ(at("bookMc").frame(), each.opens ? 9 : 2);
        EXPECT_FALSE(isLocked());
    }
}

TEST_F(OwlwickHouse, TheFullCabinetStillLeadsToItsBook) {
    resume({"zoom9", {}, joined<Flag>({{"puzzlesolved2", "open3", "allmedal_hitted"}, numbered("medal_hitted", 5)})});
    EXPECT_EQ(at("ewA__128").frame(), 30);
    // Even with all the medals in, the cabinet must lead to its close-up, where the book is still
    // to be taken.
    press({"ewA__128.pt8"});
    ASSERT_EQ(scene(), "zoom11");
    press({"medalMc.pt8"});
    EXPECT_TRUE(recorded("book_taken1"));
}

TEST_F(OwlwickHouse, ReopeningTheHolderRightAfterTheFifthBookLeavesThePanelShut) {
    resume({"main1", {HollowBook, Book5}, numbered("book_hitted", 4)});
    tap(slotOf(HollowBook));
    drag(Book5, "bookMc.bhit");
    // The fifth book is on record as soon as it is dropped, before anything it sets going has run
    // out.
    ASSERT_TRUE(recorded("allbook_hitted"));
    // There is no settle before this tap, so the holder closes while that is still going on.
    // Nothing of it may reach the holder opened next, which must rest on frame 2 with input on.
    tap("closeBtn");
    ASSERT_EQ(scene(), "main1");
    tap(slotOf(HollowBook));
    settle();
    ASSERT_EQ(scene(), "iner4");
    EXPECT_EQ(at("bookMc").frame(), 2);
    EXPECT_FALSE(isLocked());
}

TEST_F(OwlwickHouse, BadgesWaitForTheLetter) {
    resume({"zoom11", {SunBadge}, {"puzzlesolved2"}});
    drag(SunBadge, "medalMc.mhit1");
    settle();
    EXPECT_FALSE(recorded("medal_hitted1"));
    // The refused badge has to return to the items on show.
    EXPECT_THAT(shown(), testing::ElementsAre(SunBadge));
}

}  // namespace
}  // namespace level6

// Taking items, carrying them, dropping them and opening their windows.

#include "tests/support/workshop.h"

namespace workshop {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using engine::Point;
using runtime::Items;
using testing::ElementsAre;
using testing::IsEmpty;

using Taking = Workshop;
using Dropping = Workshop;
using Windows = Workshop;

TEST_F(Taking, AnItemFliesUnderTheLockAndIsRecordedWhenItLands) {
    // A game is given as its scene, the items held, the flags set and, where needed, named values.
    resume({"zoom1", {Saw}, {"light"}});
    tap("pt1");
    EXPECT_THAT(sounds(), ElementsAre("itemcollect"));
    EXPECT_FALSE(at("pt1").isVisible());
    wait(499ms);
    // One millisecond before landing, the flying picture is within a unit of slot 2, the first
    // free one after the saw. Nothing is recorded yet, so a kill now would leave the key in the
    // room.
    EXPECT_NEAR(centreOf("tweenMc").x, slot(2).stageBounds().centre().x, 1);
    EXPECT_NEAR(centreOf("tweenMc").y, slot(2).stageBounds().centre().y, 1);
    EXPECT_FALSE(recorded("keyTaken"));
    wait(1ms);
    EXPECT_TRUE(recorded("keyTaken"));
    EXPECT_EQ(record().get<engine::List>("inven2"), (engine::List{true, true, 1, "i1"}));

    // The lock outlasts the landing by 200 ms. At 699 ms the taps on exit, pause and music still
    // do nothing; at 700 ms the exit works.
    wait(199ms);
    tapEach({"downbtn", "pausebut", "btnMute"});
    EXPECT_EQ(scene(), "zoom1");
    EXPECT_EQ(at("pauseMc").frame(), 1);
    EXPECT_EQ(at("btnMute").frame(), 1);
    wait(1ms);
    tap("downbtn");
    EXPECT_EQ(scene(), "main1");
    EXPECT_FALSE(at("pt1").isVisible()) << "the room's copy";

    tap("zoom1");
    relaunch();
    EXPECT_EQ(shown(), (Items{Saw, Key}));
    EXPECT_FALSE(at("pt1").isVisible());
}

TEST_F(Taking, ATakeWaitsForItsGatesAndIsOfferedAgainIfItNeverLanded) {
    resume({"zoom1"});
    // The flag "light" is not set in this game, and without it pt13 does not let itself be taken.
    tap("pt13");
    EXPECT_TRUE(at("pt13").isVisible());
    tap("Shelf.pt2");
    wait(499ms);
    // Ends the game one millisecond before the landing. The coin was never recorded, so it must be
    // in its place again and not be lost.
    relaunch();
    EXPECT_THAT(shown(), IsEmpty());
    tap("Shelf.pt2");
    settle();
    EXPECT_EQ(shown(), Items{Coin});
}

TEST_F(Taking, TwoItemsInFlightLandInSlotsOfTheirOwn) {
    resume({"zoom1", {}, {"light"}});
    tap("pt1");
    stage().run([this] { at("Spinner").playFrom(2); });
    // Input comes back here before the key has landed, as the empty held() below shows. That is
    // what lets the player leave, return and start a second take.
    waitUntil([this] { return !isLocked(); });
    tapEach({"downbtn", "zoom1"});
    EXPECT_FALSE(at("pt1").isVisible()) << "an item in flight is not offered again";
    ASSERT_THAT(held(), IsEmpty());
    // Nothing is held yet, but slot 1 is promised to the key, so the coin has to aim at slot 2.
    tap("Shelf.pt2");
    settle();
    EXPECT_EQ(shown(), (Items{Key, Coin}));
    EXPECT_EQ(held(), (Items{Key, Coin}));
}

TEST_F(Taking, ASlotNamesItsItemWhileThePointerIsOverIt) {
    resume({"main1", {Saw, Pearl}});
    stage().pointerMove(slot(2).stageBounds().centre());
    EXPECT_EQ(at("txtObject").text(), "Pearl");
    // The third slot is empty, so the name must be cleared and not left over from the slot before.
    stage().pointerMove(slot(3).stageBounds().centre());
    EXPECT_EQ(at("txtObject").text(), "");
}

TEST_F(Taking, ScrollingBringsLaterSlotsWithinReach) {
    resume({"zoom1", {Saw, Red, Green, Blue, Gem, Ring, Pearl, Oar}});
    engine::Clip& column = at("mcContent.mcContainer");
    const auto dragThumb = [this](float y) {
        const Point thumb = centreOf("mcScrollbar.thumb");
        stage().pointerDown(thumb);
        stage().pointerMove({thumb.x, y});
        stage().pointerUp();
        settle();
    };
    dragThumb(479);
    // The window is 450 high, which is six slots of 75. At the end of the bar the column's lower
    // edge meets the window's.
    EXPECT_EQ(column.pose().y, 450 - column.boundsInParent().height);
    dragThumb(0);
    EXPECT_EQ(column.pose().y, 0);

    // The take aims at where its slot will be once the column has stopped.
    stage().turnWheel(4);
    tap("Shelf.pt2");
    wait(499ms);
    // The column is scrolled but may still be moving when the coin takes off, so aiming at where
    // the slot stood then would miss.
    EXPECT_NEAR(centreOf("tweenMc").y, slot(9).stageBounds().centre().y, 1);
    settle();
    // Four turns of the wheel are four slots of 75. Slot 9 is in view there already, so its
    // arrival moves the column no further.
    EXPECT_EQ(column.pose().y, -300);
    tapEach({"downbtn", "zoom7"});
    drag(Coin, "scales.pan1");
    EXPECT_EQ(data().value("weight1"sv), 2);
}

TEST_F(Taking, TheColumnFollowsWhatArrivesAndWhatLeaves) {
    resume({"zoom1", {Saw, Red, Green, Blue, Gem, Ring, Pearl, Oar}});
    const engine::Clip& column = at("mcContent.mcContainer");
    tap("Shelf.pt2");
    settle();
    // Slot 9 ends at 675, and 675 less the 450 of the window is 225.
    EXPECT_EQ(column.pose().y, -225) << "the ninth slot is the last of the six in view";

    tapEach({"downbtn", "zoom7"});
    drag(Coin, "scales.pan1");
    wait(500ms);
    // Eight slots are left, 600 high, so the column may not stand further up than 150. Without
    // this step an empty place would stay in view at the bottom.
    EXPECT_EQ(column.pose().y, -150);
}

TEST_F(Dropping, ASingleTargetUsesTheItemUpAndTheInventoryClosesTheGap) {
    resume({"zoom2", {Saw, Key, Red, Green}});
    // The slot that was dragged is used again for the next item, so it must go back to its own
    // place and not stay at the door.
    const Point home = slot(2).position();
    drag(Key, "door.khit");
    EXPECT_EQ(shown(), (Items{Saw, Red, Green}));
    EXPECT_EQ(held(), (Items{Saw, Red, Green}));
    EXPECT_EQ(slot(2).position(), home);
    // The flag is set at the drop, while the door is still opening under the lock. What follows
    // the opening, doorSeen, is recorded only when it has played.
    EXPECT_TRUE(recorded("unlocked"));
    EXPECT_TRUE(isLocked());
    settle();
    EXPECT_TRUE(recorded("doorSeen"));
    tap("door.pt9");
    settle();
    EXPECT_EQ(shown(), (Items{Saw, Red, Green, Gem}));
    tap("door.main3");
    EXPECT_EQ(scene(), "main3");
}

TEST_F(Dropping, ADropThatNoRuleTakesSendsTheItemHomeAndChangesNothing) {
    // Each row fails for one reason, which often lies in its flags or values: "cut1" marks the log
    // as done, "tray2" fills the place, and a weight1 of 2 means that the pan is taken.
    const struct {
        const char* why;
        Game game;
        const char* onto;
    } cases[] = {
        {"wrong item", {"zoom2", {Coin}}, "door.khit"},
        {"wrong place", {"zoom2", {Key}}, "downbtn"},
        {"a mirror in another scene", {"main2", {Key}}, "door.khit"},
        {"wrong state", {"zoom3", {Key}}, "cabinet.hit"},
        {"gate unset", {"zoom3", {Key}, {"open1", "paid1"}}, "cabinet.hit"},
        {"done already", {"zoom4", {Saw}, {"cut1"}}, "log1.hit"},
        {"no place of its own", {"zoom5", {Blue}}, "vase.hit"},
        {"place filled", {"zoom7", {Red}, {"tray2"}}, "tray.s2"},
        {"value set", {"zoom7", {Key}, {}, {{"weight1", 2}}}, "scales.pan1"},
        {"holder closed", {"zoom8", {Gem}}, "chest.drawer.hit"},
    };
    for (const auto& [why, game, onto] : cases) {
        SCOPED_TRACE(why);
        resume(game);
        // The whole record is compared, so a flag or slot changed by a refused drop would be
        // noticed wherever it is.
        const auto before = record().values();
        const Point home = slot(1).position();
        drag(game.items[0], onto);
        EXPECT_EQ(record().values(), before);
        EXPECT_EQ(shown(), game.items);
        EXPECT_EQ(slot(1).position(), home);
        EXPECT_FALSE(isLocked());
    }
}

TEST_F(Dropping, AnItemDraggedOffTheStageStaysWithinReach) {
    resume({"zoom2", {Key}});
    const Point home = slot(1).position();
    stage().pointerDown(slot(1).stageBounds().centre());
    stage().pointerMove({900, 100});
    stage().pointerLeave();
    // Leaving ended the drag, so this move must not carry the item along. It stays with its centre
    // near x = 799, where a press can still get hold of it.
    stage().pointerMove({300, 300});
    EXPECT_NEAR(slot(1).stageBounds().centre().x, 799, 1);
    // A press and release on the stray is a drop that no rule takes, and that sends it home.
    tap(slot(1));
    EXPECT_EQ(slot(1).position(), home);
}

TEST_F(Dropping, AStagedTargetTakesItsStepsInTurn) {
    resume({"zoom3", {Key, Coin}, {"clue1"}});
    tap("cabinet.mc");
    EXPECT_THAT(sounds(), ElementsAre("click"));
    settle();
    // The cabinet has moved on to its next stage, so this tap must not play it further than frame
    // 5.
    tap("cabinet.mc");
    settle();
    EXPECT_EQ(at("cabinet").frame(), 5) << "a second click does nothing";
    // Each step plays five frames on: the tap to 5, the coin to 10 and the key to 15. The flag
    // paid2 belongs to the key alone.
    drag(Coin, "cabinet.hit");
    settle();
    EXPECT_EQ(at("cabinet").frame(), 10);
    EXPECT_FALSE(recorded("paid2"));
    drag(Key, "cabinet.hit");
    settle();
    EXPECT_EQ(at("cabinet").frame(), 15);
    EXPECT_TRUE(recorded("paid2"));
    EXPECT_THAT(held(), IsEmpty());
}

TEST_F(Dropping, AKeptToolComesBackToItsSlotUntilItIsSpent) {
    resume({"zoom4", {Saw, Key}});
    drag(Saw, "log2.hit");
    EXPECT_EQ(shown(), Items{Key});
    // The saw is hidden while it is in use, but the record still holds it, so a kill at this
    // moment does not lose it.
    EXPECT_EQ(record().get<engine::List>("inven1"), support::slotEntry(Saw));
    waitUntil([this] { return !isLocked(); });
    EXPECT_EQ(shown(), (Items{Saw, Key}));
    // The second log is the last use for the saw. This time it leaves the inventory for good.
    drag(Saw, "log1.hit");
    settle();
    EXPECT_EQ(held(), Items{Key});
}

TEST_F(Dropping, AKeptToolSurvivesAnInterruptedUse) {
    resume({"zoom4", {Saw}});
    drag(Saw, "log1.hit");
    // Gives input back in the middle of the cut, so that the scene can be left before the saw
    // would have returned by itself.
    stage().run([this] { data().enabletrue(); });
    tap("downbtn");
    EXPECT_EQ(shown(), Items{Saw});
}

TEST_F(Dropping, WhatWasAboutToLeaveTheInventoryAtAKillIsGoneOnContinue) {
    resume({"zoom4", {Saw, Red, Map}, {"vase2"}});
    drag(Saw, "log1.hit");
    // Only one log is cut, so the saw is still needed and comes back.
    relaunch();
    EXPECT_EQ(shown(), (Items{Saw, Red, Map}));
    drag(Saw, "log2.hit");
    // Both logs are cut and the game ends before the saw has left. On continuing, the record shows
    // that it has no use left, and it is dropped then.
    relaunch();
    EXPECT_EQ(shown(), (Items{Red, Map}));
    tapEach({"downbtn", "zoom5"});
    // With vase2 set, the red item fills the last place. The map would leave a second later, but
    // the restart comes first and has to remove it instead.
    drag(Red, "vase.hit");
    relaunch();
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(Dropping, FixedSlotsTakeTheirOwnItemsAndTheFollowUpComesAfterItsDelay) {
    resume({"zoom5", {Red, Green, Map}});
    // Green goes to f2 although f1 is still empty: here the item decides the place, not the order
    // of the drops.
    drag(Green, "vase.hit");
    settle();
    EXPECT_EQ(at("vase.f1").frame(), 1);
    EXPECT_EQ(at("vase.f2").frame(), 6);
    EXPECT_FALSE(recorded("vaseFull"));
    drag(Red, "vase.hit");
    EXPECT_TRUE(recorded("vaseFull"));
    // The flag is recorded at once, but the vase turns and the map leaves only after a full
    // second; at 999 ms neither has happened.
    wait(999ms);
    EXPECT_EQ(at("vase").frame(), 1);
    EXPECT_EQ(shown(), Items{Map});
    wait(1ms);
    EXPECT_EQ(at("vase").frame(), 2);
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(Dropping, NextFreeSlotsFillInTurnAndInputReturnsWhenPlayingPiecesAreReplaced) {
    resume({"zoom6", {Red, Green, Blue}});
    // The flags follow the order of the drops and not the items: blue comes first and sets rack1.
    for (const auto& [item, flag] : {std::pair(Blue, "rack1"), std::pair(Red, "rack2"), std::pair(Green, "rack3")}) {
        settle();
        EXPECT_FALSE(recorded(flag));
        drag(item, "rack.hit");
        EXPECT_TRUE(recorded(flag));
    }
    wait(299ms);
    EXPECT_TRUE(isLocked());
    wait(1ms);
    // At 300 ms the rack goes to frame 2, and its pieces are gone before they have finished
    // playing. Their end can no longer release the lock, so input must come back another way; the
    // tap right after proves that it does.
    EXPECT_EQ(at("rack").frame(), 2);
    tap("rack.mc");
    EXPECT_TRUE(recorded("open2"));
}

TEST_F(Dropping, AFollowUpDoesNotPlayABoardThatWasMadeAnew) {
    resume({"zoom6", {Red, Shell}, {"rack1", "rack2"}});
    drag(Red, "rack.hit");
    stage().run([this] { data().enabletrue(); });
    // Leaving and returning within the delay builds a new rack, which already stands on frame 2
    // because the record says it is full. The late follow-up must not move it on, but must still
    // take the shell.
    tapEach({"downbtn", "zoom6"});
    settle();
    EXPECT_EQ(at("rack").frame(), 2) << "its second stage is still to be done";
    EXPECT_THAT(held(), IsEmpty()) << "the rest of the follow-up still happens";
}

TEST_F(Dropping, OverlappedSlotsShowThePieceUnderTheItem) {
    resume({"zoom7", {Red, Green, Blue}});
    // In this tray the place under the item decides, so the first drop may fill s3 while s1 stays
    // empty.
    drag(Red, "tray.s3");
    EXPECT_TRUE(recorded("tray3"));
    EXPECT_TRUE(at("tray.s3").isVisible());
    EXPECT_FALSE(at("tray.s1").isVisible());
    relaunch();
    EXPECT_TRUE(at("tray.s3").isVisible());
    EXPECT_FALSE(at("tray.s1").isVisible());
    drag(Blue, "tray.s1");
    drag(Green, "tray.s2");
    settle();
    EXPECT_EQ(at("tray").frame(), 6);
}

TEST_F(Dropping, PlacesMayHoldValuesThatTellWhichItemLiesThere) {
    resume({"zoom7", {Key, Coin}});
    // The value tells the item and the name tells the pan: the key is 1 and the coin 2, wherever
    // they lie. After a restart this is enough to show each in its own pan.
    drag(Key, "scales.pan2");
    drag(Coin, "scales.pan1");
    relaunch();
    EXPECT_EQ(data().value("weight1"sv), 2);
    EXPECT_EQ(data().value("weight2"sv), 1);
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(Dropping, ANestedTargetAnswersOnceItsHolderIsOpen) {
    resume({"zoom8", {Gem}});
    tap("chest.mc");
    EXPECT_THAT(sounds(), IsEmpty());
    settle();
    // The drawer can be reached only now that the chest has opened; the same drop on a closed
    // chest is among the refusals above.
    drag(Gem, "chest.drawer.hit");
    settle();
    EXPECT_EQ(at("chest.drawer").frame(), 6);
}

TEST_F(Dropping, APixelRuleIgnoresTheEmptyPartOfItsTargetsBounds) {
    resume({"zoom8", {Ring}});
    // The sail is drawn above the line y = x - 300. At x = 450 the line is at 150, so 350 lies in
    // the empty part; at x = 650 it is at 350, so 150 is on the sail.
    drag(Ring, Point{450, 350});
    EXPECT_FALSE(recorded("hoisted"));
    drag(Ring, Point{650, 150});
    EXPECT_TRUE(recorded("hoisted"));
    EXPECT_EQ(at("sail").frame(), 5) << "it plays from the rule's label";
}

TEST_F(Dropping, OnlyWhatTheItemDrawsMeetsTheTargetNotThePressAreaOfItsSlot) {
    // A slot is pressed on a 60 x 60 area, larger than the round pictures of the key and the ring.
    resume({"zoom2", {Key}});
    const engine::Rect keyhole = at("door.khit").stageBounds();
    const float drawn = slot(1).stageBounds(engine::Drawn::PicturesOnly).width / 2;
    const float pressed = slot(1).stageBounds().width / 2;
    // If the picture were as large as the press area, no point could tell the two apart and the
    // cases below would prove nothing.
    ASSERT_LT(drawn, pressed);
    const float right = keyhole.left + keyhole.width;
    const float middle = keyhole.top + keyhole.height / 2;

    // In the first row the item's centre is beyond the picture's reach from the keyhole but within
    // that of the press area, then within both. In the second, 45 units below the sail's edge is
    // about 32 away from it, while the corner of the area reaches about 42.
    const struct {
        const char* rule;
        Game game;
        Point apart;
        Point touching;
        const char* flag;
    } cases[] = {
        {"bounds", {"zoom2", {Key}}, {right + (drawn + pressed) / 2, middle}, {right + drawn / 2, middle}, "unlocked"},
        // The sail's edge runs along y = x - 300: 32 units from it, only the corner of the area lies across it.
        {"pixels", {"zoom8", {Ring}}, {550, 295}, {550, 260}, "hoisted"},
    };
    for (const auto& [rule, game, apart, touching, flag] : cases) {
        SCOPED_TRACE(rule);
        resume(game);
        drag(game.items[0], apart);
        EXPECT_FALSE(recorded(flag));
        drag(game.items[0], touching);
        EXPECT_TRUE(recorded(flag));
    }
}

TEST_F(Dropping, ADropReachesTheDiskWholeOrNotAtAll) {
    resume({"zoom6", {Red, Key}, {"rack1", "rack2"}});
    const auto before = record().values();
    engine::Record::Values midway;
    // The handler sits on the root, so it runs after the drop has been dealt with but before the
    // event ends. The flag is then set in memory while the file must still be as it was before.
    stage().root().on(engine::EventType::Release, "probe", [&](const engine::Event&) {
        EXPECT_TRUE(recorded("rackFull"));
        midway = onDisk();
    });
    drag(Red, "rack.hit");
    EXPECT_EQ(midway, before);
    // When the event is over, the file has caught up with all that the drop changed, in one go.
    EXPECT_EQ(onDisk(), record().values());
}

TEST_F(Windows, AWindowItemOpensItsWindowAndClosingReturnsToTheScene) {
    resume({"zoom3", {Box, Map}});
    // A window item needs no target: letting go of it over the open scene is enough, and it is
    // hidden for as long as its window is open.
    drag(Box, Point{400, 400});
    EXPECT_EQ(scene(), "iner1");
    EXPECT_EQ(shown(), Items{Map});
    tap(slotOf(Map));
    EXPECT_EQ(scene(), "iner1") << "one window at a time";
    tap("closeBtn");
    EXPECT_EQ(scene(), "zoom3");
    EXPECT_EQ(shown(), (Items{Box, Map}));
    EXPECT_THAT(sounds(), ElementsAre("arrowsnd"));

    tap(slotOf(Map));
    // An open window is not part of what is continued. The game returns to the scene behind it,
    // and the map is back in its slot.
    relaunch();
    EXPECT_EQ(scene(), "zoom3");
    EXPECT_EQ(shown(), (Items{Box, Map}));
}

TEST_F(Windows, AnItemWhosePurposeIsDoneVanishesOnClosingOrAtTheNextEntry) {
    for (const bool closes : {true, false}) {
        resume({"main1", {Box, Key}});
        tap(slotOf(Box));
        for (const char* part : {"Lid.mc", "Lid.pt10"}) {
            tap(part);
            settle();
        }
        // The box has served its purpose, but while its window is open it still counts as held.
        EXPECT_EQ(held(), (Items{Box, Key, Ring}));
        // A restart never reaches the closing of the window, so the entry that follows must apply
        // the same rule, with the same result.
        closes ? tap("closeBtn") : relaunch();
        EXPECT_EQ(shown(), (Items{Key, Ring}));
    }
}

TEST_F(Windows, AVanishRuleMayBelongToTheClosingOfAnotherItemsWindow) {
    resume({"main1", {Pearl, Box, Map}, {"open4"}});
    tap(slotOf(Box));
    // The flag open4 has already made the pearl useless, but its rule hangs on the map's window.
    // Closing the box's window must leave it alone.
    tap("closeBtn");
    EXPECT_EQ(shown(), (Items{Pearl, Box, Map}));
    tap(slotOf(Map));
    tap("closeBtn");
    EXPECT_EQ(shown(), (Items{Box, Map}));
}

TEST_F(Windows, AnItemUsedUpInItsOwnWindowDoesNotComeBack) {
    resume({"main1", {Key, Map}});
    tap(slotOf(Map));
    // The lock uses the map up inside the map's own window, so the closing, which normally shows
    // the item again, must find nothing to show.
    tapEach({"MapLock.N1", "closeBtn"});
    EXPECT_EQ(scene(), "main1");
    EXPECT_EQ(shown(), Items{Key});
}

TEST_F(Windows, AnItemThatMovesUpWhileItsWindowIsOpenStaysHiddenUntilItCloses) {
    resume({"zoom5", {Red, Map, Box, Key}, {"vase2"}});
    drag(Red, "vase.hit");
    wait(500ms);
    // Opened halfway through the second that passes before the map leaves. When it goes, the box
    // moves from slot 2 to slot 1, so the hiding has to follow the item and not the slot.
    tap(slotOf(Box));
    settle();
    EXPECT_EQ(held(), (Items{Box, Key}));
    EXPECT_EQ(shown(), Items{Key});
    tap("closeBtn");
    EXPECT_EQ(shown(), (Items{Box, Key}));
}

}  // namespace
}  // namespace workshop

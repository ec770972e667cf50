// A level from its title to its score: pages, scenes, the record, sound and the clock.

#include <limits>

#include "tests/support/workshop.h"

namespace workshop {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using engine::Point;
using runtime::Items;
using runtime::saved::slotCount;
using runtime::saved::slotKey;
using support::slotEntry;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds to the shared fixture two waits that stop at a state instead of after a counted time, so
// the tests do not depend on how long the exit's animation takes.
class Pages : public Workshop {
protected:
    void reachScore() {
        waitUntil([this] { return scene() == "cong"; });
    }
    void reachHandOver() {
        // Frame 20 of Exit starts the last stretch: the score page follows 500 ms later, and the
        // tests below count from here.
        waitUntil([this] { return at("Exit").frame() == 20; });
    }
};

TEST_F(Pages, ANewGameLeadsFromTheTitleThroughTheInstructionsToTheFirstRoom) {
    launch();
    EXPECT_FALSE(at("continuebtn").isVisible());
    EXPECT_EQ(at("playbtn").position(), (Point{290, 410}));
    EXPECT_EQ(at("mbut").position(), (Point{705.05F, 410}));
    tap("playbtn");
    EXPECT_EQ(scene(), "inst");
    tap("backbtn");
    // The instructions give way to the first room 5 ms after the click: at 4 ms the scene is still
    // "game".
    wait(4ms);
    EXPECT_EQ(scene(), "game");
    wait(1ms);
    EXPECT_EQ(scene(), "main1");
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_EQ(record().get<std::int64_t>("langvar"), 1);

    // The record already holds langvar at this second launch, yet that is not a game to continue,
    // so the button stays hidden.
    launch();
    EXPECT_FALSE(at("continuebtn").isVisible()) << "nothing was played yet";
}

TEST_F(Pages, ContinueRestoresTheGameAndPlayForgetsIt) {
    // The fields are scene, items, flags and values. The clock goes on from 125 s, and one tick
    // makes 126 s, which is 02:06.
    resume({"zoom3", {Coin, Saw}, {"open1"}, {{"timeCount", 125}}});
    EXPECT_EQ(scene(), "zoom3");
    EXPECT_EQ(shown(), (Items{Coin, Saw}));
    wait(1s);
    EXPECT_EQ(at("timeText").text(), "02:06");

    newGame();
    EXPECT_EQ(scene(), "main1");
    EXPECT_THAT(shown(), IsEmpty());
    // Play must forget the flag in the running state and in the record. If it stayed in the record
    // alone, the next launch would bring it back.
    EXPECT_FALSE(data().isSet("open1"sv));
    EXPECT_FALSE(recorded("open1"));
    EXPECT_EQ(data().timeCount(), 0);
}

TEST_F(Pages, ScenesRecordWhatTheirRowsSay) {
    newGame();
    const auto label = [this] { return record().get<std::string>("labelname"); };
    // Entering main3 changes the scene but leaves the recorded label at main1, and does not by
    // itself count as a game worth continuing.
    tap("main3");
    EXPECT_EQ(scene(), "main3");
    EXPECT_EQ(label(), "main1");
    EXPECT_FALSE(data().hasSavedGame());
    tapEach({"main1", "main2"});
    EXPECT_EQ(label(), "main2");
    EXPECT_TRUE(data().hasSavedGame());
    tap("zoom2");
    EXPECT_EQ(label(), "zoom2");
    tap("downbtn");
    EXPECT_EQ(scene(), "main2");
    // The five sounds belong to five scene changes: main3, main1, main2, zoom2 and the way back
    // down.
    EXPECT_EQ(sounds(), std::vector<std::string>(5, "arrowsnd"));
}

TEST_F(Pages, AClueOpensAGuardedSceneAndChangesWhatTheRoomShows) {
    newGame();
    EXPECT_FALSE(at("bunting").isVisible());
    EXPECT_TRUE(at("cobweb").isVisible());
    // While the guard holds, the click changes no scene and makes no sound, so the player gets no
    // hint that something is there.
    tap("zoom11");
    EXPECT_EQ(scene(), "main1");
    EXPECT_THAT(sounds(), IsEmpty());

    tapEach({"zoom10", "downbtn"});
    EXPECT_TRUE(at("bunting").isVisible());
    EXPECT_FALSE(at("cobweb").isVisible());
    EXPECT_TRUE(data().isSet("glimpse"sv));
    // The relaunch separates two kinds of flag: glimpse is gone, while zoom11 still opens, so its
    // guard rests on something that the record keeps.
    relaunch();
    EXPECT_FALSE(data().isSet("glimpse"sv)) << "an unrecorded flag lasts for one visit";
    tap("zoom11");
    EXPECT_EQ(scene(), "zoom11");
}

TEST_F(Pages, WinningShowsTheScoreClearsTheRecordAndAllowsAnotherGame) {
    resume({"zoom12", {Oar, Key}});
    drag(Oar, "ohit");
    wait(300ms);
    EXPECT_EQ(scene(), "zoom13");
    EXPECT_TRUE(isLocked());
    reachHandOver();
    // The score is due 500 ms after frame 20, so the scene must still be zoom13 at 499 ms and
    // "cong" one millisecond later.
    wait(499ms);
    EXPECT_EQ(scene(), "zoom13");
    // Reading the sounds also empties the list. This call drops what was heard so far, so the
    // "stop" found below comes from the change to the score page.
    sounds();
    wait(1ms);
    EXPECT_EQ(scene(), "cong");
    EXPECT_THAT(sounds(), testing::Contains("stop"));
    // Three seconds are enough for a clock that still ran to write its count into the cleared
    // record.
    wait(3s);
    EXPECT_THAT(onDisk(), IsEmpty());

    tap("playagnbtn");
    settle();
    EXPECT_FALSE(at("continuebtn").isVisible());
    tapEach({"playbtn", "backbtn"});
    // The first 5 ms pass between the instructions and the first room, and the other 2 s are two
    // ticks. A clock left over from the finished game would add its own ticks and show more than
    // 00:02.
    wait(2005ms);
    EXPECT_EQ(at("timeText").text(), "00:02") << "one clock runs, from zero";
    tapEach({"zoom1", "Shelf.pt2"});
    settle();
    // The new game must offer the Coin and show nothing else, so the Key held at the end of the
    // last game has to be gone.
    EXPECT_EQ(shown(), Items{Coin});
}

TEST_F(Pages, TheScoreIsAMillionOverTheSecondsWithHalvesRoundedUp) {
    // Zero seconds count as one, which avoids a division by zero. 1000000 / 6 is 166666.67 and
    // gives 166667; 1000000 / 128 is 7812.5 and gives 7813. At 2000000 s the quotient is exactly
    // 0.5 and gives 1, and one second more drops it below the half and gives 0.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "1000000"}, {1, "1000000"}, {3, "333333"}, {6, "166667"}, {128, "7813"}, {2'000'000, "1"}, {2'000'001, "0"},
    };
    for (const auto& [seconds, score] : cases) {
        // The pause holds the clock while the exit plays.
        resume({"zoom12", {Oar}, {}, {{"timeCount", seconds}}});
        drag(Oar, "ohit");
        stage().run([this] { data().enabletrue(); });
        // A single tick before the score would spoil the small cases: 3 s would become 4 s, and
        // 333333 would become 250000.
        tap("pausebut");
        reachScore();
        EXPECT_EQ(at("score").text(), score) << seconds << " seconds";
    }
}

TEST_F(Pages, TheHandOverRunsOnceWhateverThePlayerDoesMeanwhile) {
    int handOvers = 0;
    // Counts the calls of the level's own hook, as a second hand-over could leave the scene and
    // the record looking just the same.
    level.onHandOver = [&](runtime::GameMc&) { ++handOvers; };
    const std::pair<const char*, std::function<void()>> meddlings[] = {
        {"leaves the scene", [this] { tap("downbtn"); }},
        {"takes an item", [this] { tap("pt12"); }},
        {"holds an item", [this] { stage().pointerDown(slotOf(Red).stageBounds().centre()); }},
        {"fills a group",
         [this] {
             tapEach({"downbtn", "zoom5"});
             drag(Red, "vase.hit");
         }},
        {"sees the exit again",
         [this] {
             tap(slotOf(Map));
             tap("closeBtn");
             // Shows frame 20 once more while the first hand-over is still pending, which must not
             // start a second one.
             stage().run([this] { at("Exit").show(20); });
         }},
    };
    for (const auto& [what, meddle] : meddlings) {
        SCOPED_TRACE(what);
        handOvers = 0;
        // With vase2 already set, Red is the last piece that the vase needs, so the case that
        // fills a group completes it with one drag.
        resume({"main1", {Red, Map}, {"won", "vase2"}});
        reachHandOver();
        // The meddling falls inside the 500 ms wait, 100 ms after frame 20. The remaining 400 ms
        // then reach the moment when the score is due, so the player's action must not delay it
        // either.
        wait(100ms);
        meddle();
        wait(400ms);
        EXPECT_EQ(scene(), "cong");
        // Ends the press that the case of the held item leaves down. The three seconds that follow
        // give a second hand-over time to show itself.
        stage().pointerUp();
        wait(3s);
        EXPECT_EQ(handOvers, 1);
        EXPECT_FALSE(isLocked());
        // What the meddling recorded, such as a taken item, must not outlive the hand-over, or the
        // next launch would find the remains of a finished game.
        EXPECT_THAT(record().values(), IsEmpty());
    }
}

TEST_F(Pages, ARecordedSceneThatCannotBeResumedGivesTheFirstRoom) {
    // The label in the values takes the place of zoom3. The list mixes names that are no place to
    // resume in with a number where a name is expected.
    for (const engine::Value& label : std::vector<engine::Value>{"iner1", "cong", "game", "zoom99", "", 7}) {
        resume({"zoom3", {Key}, {"open1"}, {{"labelname", label}}});
        EXPECT_EQ(scene(), "main1");
        // Only the scene falls back to main1; the item and the flag of the same record are kept.
        EXPECT_EQ(shown(), Items{Key});
        EXPECT_TRUE(data().isSet("open1"sv));
    }
}

TEST_F(Pages, RecordedSecondsStayInRange) {
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    // A negative count and a text both start from zero, so one tick gives 1. At the largest int
    // the clock stands still instead of overflowing, and a larger count is cut down to it. The
    // product most * 4 fits because both operands are 64 bits wide.
    const std::pair<engine::Value, std::int64_t> cases[] = {{-5, 1}, {"12", 1}, {most, most}, {most * 4, most}};
    for (const auto& [seconds, afterOneTick] : cases) {
        resume({.values = {{"timeCount", seconds}}});
        wait(1s);
        EXPECT_EQ(record().get<std::int64_t>("timeCount"), afterOneTick);
    }
}

TEST_F(Pages, UnsoundFlagsValuesAndSlotsAreDroppedAndTheRestIsKept) {
    // Each bad entry fails in its own way: a number for a flag, a number outside the allowed ones,
    // an unknown item, an item held twice, a list that is too short, a text instead of a list, and
    // a text for the item number. Slots count from 1 and slotCount itself is valid, so Red in the
    // last slot stays.
    resume({.flags = {"open2"},
            .values = {{"open1", 1},
                       {"weight1", 3},
                       {"weight2", 2},
                       {slotKey(1), slotEntry(99)},
                       {slotKey(2), slotEntry(Gem)},
                       {slotKey(3), slotEntry(Gem)},
                       {slotKey(4), engine::List{true, true, 1}},
                       {slotKey(5), "i2"},
                       {slotKey(6), engine::List{true, true, "2", "i2"}},
                       {slotKey(7), slotEntry(0)},
                       {slotKey(slotCount), slotEntry(Red)}}});
    EXPECT_EQ(shown(), (Items{Gem, Red}));
    EXPECT_EQ(held(), (Items{Gem, Red}));
    // The record holds the Gem but not its flag. Loading derives the flag from the slot, because
    // otherwise the Gem would still lie in its scene.
    EXPECT_TRUE(recorded("gemTaken")) << "or it could be taken twice";
    EXPECT_FALSE(data().isSet("open1"sv));
    EXPECT_TRUE(data().isSet("open2"sv));
    EXPECT_EQ(data().value("weight1"sv), 0);
    EXPECT_EQ(data().value("weight2"sv), 2);
}

TEST_F(Pages, AValueTakesNoNumberThatTheRecordWouldGiveBackAsAnother) {
    resume({});
    // 3 is not among the allowed numbers of weight1, so a recorded 3 would be dropped on loading
    // and come back as 0. The call throws before it changes anything.
    EXPECT_THROW(data().setValue("weight1"sv, 3), std::logic_error);
    EXPECT_EQ(data().value("weight1"sv), 0);
}

TEST_F(Pages, TheClockCountsAndRecordsSecondsExceptWhilePaused) {
    newGame();
    wait(999ms);
    // The field keeps its first text, without padding, until the first tick writes the padded
    // form.
    EXPECT_EQ(at("timeText").text(), "0:0");
    wait(1ms);
    EXPECT_EQ(at("timeText").text(), "00:01");
    // No scene was changed here, so the tick alone is enough to make this a game to continue.
    EXPECT_TRUE(data().hasSavedGame());

    tap("pausebut");
    wait(5s);
    tap("zoom1");
    EXPECT_EQ(scene(), "main1") << "the overlay covers the scene";
    EXPECT_EQ(record().get<std::int64_t>("timeCount"), 1);
    tap("pauseMc.MC");
    // One second was counted before the pause and 64 follow it, which makes 65 s or 01:05. The 5 s
    // of the pause are missing from the sum.
    wait(64s);
    EXPECT_EQ(at("timeText").text(), "01:05");

    // 5999 s and one tick make 6000 s. Minutes run on past 99 and are not turned into hours.
    resume({.values = {{"timeCount", 5999}}});
    wait(1s);
    EXPECT_EQ(at("timeText").text(), "100:00");
}

TEST_F(Pages, TheSwitchesAndThePauseStopAndStartTheSound) {
    newGame();
    wait(200ms);
    EXPECT_THAT(sounds(), ElementsAre("soundBg"));
    EXPECT_TRUE(machine.audio.played.back().loop);

    // The rows run in order and each starts from the state the last one left. The heard sounds are
    // those since the previous press, and frame 2 of a switch means off. Closing the pause starts
    // the music although btnMute had turned it off, and turning the effects on again does not
    // bring the music back.
    const struct {
        const char* button;
        std::vector<std::string> heard;
        int musicFrame;
        int effectsFrame;
    } presses[] = {
        {"btnMute", {"stop"}, 2, 1},
        {"main2", {"arrowsnd"}, 2, 1},
        {"pausebut", {"stop"}, 2, 1},
        // Silencing the effects silences the music, whose switch then shows off: its next press turns it on.
        {"pauseMc.MC", {"soundBg"}, 1, 1},
        {"effectsoundbtn", {"stop"}, 2, 2},
        {"main1", {}, 2, 2},
        {"btnMute", {"soundBg"}, 1, 2},
        {"btnMute", {"stop"}, 2, 2},
        {"effectsoundbtn", {}, 2, 1},
        {"main2", {"arrowsnd"}, 2, 1},
    };
    for (const auto& press : presses) {
        // Buttons occur in several rows, so a failure needs the row's index, which the pointer
        // difference gives, as well as the name.
        SCOPED_TRACE(testing::Message() << "press " << &press - presses << ", " << press.button);
        tap(press.button);
        EXPECT_EQ(sounds(), press.heard);
        EXPECT_EQ(at("btnMute").frame(), press.musicFrame);
        EXPECT_EQ(at("effectsoundbtn").frame(), press.effectsFrame);
    }
}

TEST_F(Pages, TheMusicDoesNotStartIfMutedOrPausedBeforeItIsDue) {
    for (const char* button : {"btnMute", "pausebut"}) {
        newGame();
        tap(button);
        // The music is due within 200 ms of a new game, so one second shows that the pending start
        // was dropped and not just put off.
        wait(1s);
        EXPECT_THAT(sounds(), testing::Each("stop")) << button;
    }
}

TEST_F(Pages, ALevelMayTieItsEffectsToTheMusicSwitch) {
    // The level is changed before the game starts. With this setting the mute silences the last
    // scene change too, so there is no second "arrowsnd".
    level.effectsNeedMusic = true;
    newGame();
    tapEach({"main2", "btnMute", "main1"});
    EXPECT_THAT(sounds(), ElementsAre("arrowsnd", "stop"));
}

TEST_F(Pages, ShareButtonsNeedAnAddressAndLinksBringTheirOwn) {
    const auto pagesOpened = [this] {
        resume({.flags = {"won"}});
        reachScore();
        tapEach({"Symbol24_173", "Symbol25_176", "Symbol26copy_179", "MoreGames"});
        // Hands over the opened pages and leaves the list empty, so the second call reports only
        // its own.
        return std::exchange(machine.pages, {});
    };
    // Without a game address the three share buttons open nothing, while the link opens the
    // address it carries itself.
    EXPECT_THAT(pagesOpened(), ElementsAre("https://example.org/more"));

    // The name and address contain characters that have a meaning in a query. The first link must
    // turn the ampersand into %26, or the title would end at "Nuts". The last link takes the
    // address as it stands.
    level.Game_Name = "Nuts & Bolts";
    level.Game_url = "http://a.b/?c=d";
    using testing::EndsWith;
    EXPECT_THAT(pagesOpened(), ElementsAre(EndsWith("/sharer.php?u=http%3A%2F%2Fa.b%2F%3Fc%3Dd&t=Nuts+%26+Bolts"),
                                           EndsWith("/home?status=http%3A%2F%2Fa.b%2F%3Fc%3Dd"),
                                           EndsWith("/share?url=http://a.b/?c=d"), "https://example.org/more"));
}

TEST_F(Pages, UnloadingLeavesNoHandlerOnTheStageAndNothingRunning) {
    level.listensOnStage = true;
    resume({"main1", {Saw}});
    tap("zoom4");
    drag(Saw, "log1.hit");
    ASSERT_TRUE(recorded("cut1")) << "clicks and releases are heard on the stage";
    // Proves that handlers were there before the unload; otherwise the zero below would say
    // nothing.
    EXPECT_GT(stage().root().listenerCount(), 0U);

    stage().run([this] { controller().package().unload(); });
    EXPECT_EQ(stage().root().listenerCount(), 0U);
    // With no next deadline, neither the clock nor an animation nor a delayed start is left to
    // call into the unloaded level.
    EXPECT_EQ(stage().scheduler().nextDeadline(), std::nullopt);
    // These events reach the stage after the level is gone and must pass without calling anything
    // of it.
    tap(stage().root());
    stage().pointerLeave();
}

}  // namespace
}  // namespace workshop

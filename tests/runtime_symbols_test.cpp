// The kinds of level symbol, and the check that art and tables agree.

#include <fmt/format.h>

#include "engine/package_file.h"
#include "runtime/art_check.h"
#include "runtime/kinds.h"
#include "runtime/mechanism.h"
#include "tests/support/workshop.h"

namespace workshop {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using runtime::Items;
using runtime::Level;
using testing::ElementsAre;
using testing::IsEmpty;

using Symbols = Workshop;
using ArtCheck = Workshop;

TEST_F(Symbols, EachKindShowsTheStateOfItsFlagsAtOnce) {
    // A row gives the flags of a record and the frame its symbol must stand on. A chain goes only
    // as far as its flags are unbroken: the cabinet reaches 5, 10 and 15 with open1, paid1 and
    // paid2, but paid1 without open1 leaves it on frame 1. For the lamp, lampOff wins over lampOn.
    const struct {
        const char* scene;
        runtime::Flags flags;
        const char* path;
        int frame;
    } cases[] = {
        {"zoom2", {"unlocked"}, "door", 10},
        {"zoom3", {"open1"}, "cabinet", 5},
        {"zoom3", {"open1", "paid1"}, "cabinet", 10},
        {"zoom3", {"open1", "paid1", "paid2"}, "cabinet", 15},
        {"zoom3", {"paid1"}, "cabinet", 1},
        {"zoom5", {"vase1"}, "vase.f1", 6},
        {"zoom5", {"vase1"}, "vase.f2", 1},
        {"zoom5", {"vase2"}, "vase.f2", 6},
        {"zoom5", {"vase1", "vase2", "vaseFull"}, "vase", 10},
        {"zoom6", {"rackFull"}, "rack", 2},
        {"zoom6", {"rackFull", "open2"}, "rack", 8},
        {"zoom8", {"open3"}, "chest", 6},
        {"zoom8", {"open3", "stowed"}, "chest.drawer", 6},
        {"zoom9", {"solved1"}, "Safe", 6},
        {"zoom9", {"solved1"}, "Safe.N2", 3},
        {"zoom9", {"solved3"}, "Keys", 6},
        {"zoom13", {}, "Exit", 1},
        {"zoom14", {"lampOn"}, "lamp", 2},
        {"zoom14", {"lampOn", "lampOff"}, "lamp", 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path + testing::PrintToString(row.flags));
        // No time passes between this and the checks. The symbol must jump to its frame, since
        // playing the animation again would also lock the game for a while.
        resume({row.scene, {}, row.flags});
        EXPECT_EQ(at(row.path).frame(), row.frame);
        EXPECT_FALSE(at(row.path).isPlaying());
        EXPECT_FALSE(isLocked());
    }
}

TEST_F(Symbols, ARestoredSymbolOffersItsRewardUntilItIsTaken) {
    resume({"zoom9", {}, {"solved1"}});
    // The reward was not in the record as taken, so the restored open Safe still has to offer it.
    // After the relaunch it must be in the slots and no longer in the Safe.
    tap("Safe.pt11");
    settle();
    relaunch();
    EXPECT_FALSE(at("Safe.pt11").isVisible());
    EXPECT_EQ(shown(), Items{Pearl});
}

TEST_F(Symbols, AMirrorShowsTheStateAndSetsNothing) {
    // The room main2 shows small copies of the door and the lamp. They follow the flags, but the
    // clues that the close-ups record, doorSeen and light, must stay unset, or a player would gain
    // them without looking.
    resume({"main2", {}, {"unlocked", "lampOn"}});
    EXPECT_EQ(at("door").frame(), 10);
    EXPECT_EQ(at("lamp").frame(), 2);
    EXPECT_FALSE(recorded("doorSeen"));
    EXPECT_FALSE(recorded("light"));
    EXPECT_FALSE(at("door.keyhole").isVisible()) << "a part kept for the close-up";

    // The same path means two things here. In the room the click on pt9 opens zoom2 and takes
    // nothing; in zoom2 the next click takes it.
    tap("door.pt9");
    EXPECT_EQ(scene(), "zoom2") << "the click goes to the hotspot";
    EXPECT_TRUE(recorded("doorSeen"));
    EXPECT_TRUE(at("door.keyhole").isVisible());
    tap("door.pt9");
    settle();
    tap("downbtn");
    // Back in the room the copy must follow what was taken in the close-up.
    EXPECT_FALSE(at("door.pt9").isVisible());
}

TEST_F(Symbols, AWheelLockOpensAMomentAfterItsCodeIsDialled) {
    resume({"zoom9", {}, {"clue1"}});
    // The code is 2 on the first wheel and 3 on the second. Wheels start at 1, so it takes one
    // click and then two.
    tapEach({"Safe.N1", "Safe.N2"});
    EXPECT_FALSE(recorded("solved1"));
    tap("Safe.N2");
    // The flag is set by the last right click, before the opening plays. Leaving during the delay
    // therefore loses nothing.
    EXPECT_TRUE(recorded("solved1"));
    tap("Safe.N1");
    EXPECT_EQ(at("Safe.N1").frame(), 2) << "the wheels are dead";
    // The fourth tap came after the solution, so it neither turns the wheel nor clicks.
    EXPECT_THAT(sounds(), ElementsAre("click", "click", "click"));
    // The game is locked when the opening starts, 400 ms after the last click, and not while the
    // lock still waits.
    wait(399ms);
    EXPECT_FALSE(isLocked());
    wait(1ms);
    EXPECT_TRUE(isLocked());
    settle();
    EXPECT_EQ(at("Safe").frame(), 6);
    EXPECT_FALSE(isLocked());
}

TEST_F(Symbols, WheelsGoRoundAndOpenNothingWithoutTheirGate) {
    // Without clue1 the right code sets no flag. The last tap then takes the second wheel from 3
    // back to 1.
    resume({"zoom9"});
    tapEach({"Safe.N1", "Safe.N2", "Safe.N2"});
    EXPECT_FALSE(recorded("solved1"));
    tap("Safe.N2");
    EXPECT_EQ(at("Safe.N2").frame(), 1);
}

TEST_F(Symbols, ALockThatIsLeftBeforeItOpensTakesItsTimerAlong) {
    resume({"zoom9", {}, {"clue1"}});
    // The fifth tap leaves within the 400 ms and the sixth returns. The Safe stands open at once
    // because solved1 is recorded, and the old timer must not start the opening again and lock the
    // game.
    tapEach({"Safe.N1", "Safe.N2", "Safe.N2", "downbtn", "zoom9"});
    wait(400ms);
    EXPECT_FALSE(isLocked());
    EXPECT_EQ(at("Safe").frame(), 6);
}

TEST_F(Symbols, AnOrderPuzzleWantsExactlyItsSequence) {
    // The sequence is 2, 10, 3, and a right press clicks while a wrong one is silent and starts
    // the puzzle over. A wrong press is not taken as a new beginning: in 2, 2, 10, 3 the second 2
    // only resets, so 10 and 3 are wrong as well and there is one click. In 2, 5, 2, 10, 3 the
    // reset is followed by the whole sequence, which gives four.
    const struct {
        std::vector<int> presses;
        std::size_t clicks;
        bool solved;
    } cases[] = {
        {{2, 10, 3}, 3, true},     {{2, 1, 3}, 1, false},       {{2, 10, 4, 3}, 2, false},
        {{2, 2, 10, 3}, 1, false}, {{2, 5, 2, 10, 3}, 4, true},
    };
    for (const auto& [presses, clicks, solved] : cases) {
        SCOPED_TRACE(testing::PrintToString(presses));
        resume({"zoom9", {Coin}, {"clue1"}});
        for (const int button : presses) tap("Keys.S" + std::to_string(button));
        EXPECT_EQ(sounds().size(), clicks);
        EXPECT_EQ(recorded("solved3"), solved);
        // Solving the puzzle uses up the Coin, and a failed attempt must leave it with the player.
        EXPECT_EQ(held().empty(), solved);
        settle();
        EXPECT_EQ(at("Keys").frame(), solved ? 6 : 1);
    }
}

TEST_F(Symbols, OrderButtonsFlashUnlessTheyWaitForTheirGate) {
    resume({"zoom9"});
    // Both presses come without clue1. The button of Keys stays still, while that of Bells flashes
    // for 200 ms.
    tapEach({"Keys.S2", "Bells.S5"});
    EXPECT_EQ(at("Keys.S2").frame(), 1);
    wait(199ms);
    EXPECT_EQ(at("Bells.S5").frame(), 2);
    wait(1ms);
    EXPECT_EQ(at("Bells.S5").frame(), 1);
}

TEST_F(Symbols, APressBeyondTheEndOfTheSequenceIsWrong) {
    resume({"zoom9"});
    // The whole sequence is pressed before the gate opens, so the puzzle stands at its end
    // unsolved.
    tapEach({"Bells.S1", "Bells.S2"});
    stage().run([this] { data().set("clue1"sv); });
    // S1 now lies beyond the end, which is wrong and starts over; S2 is then wrong as a first
    // press. Only the next pair solves it.
    tapEach({"Bells.S1", "Bells.S2"});
    EXPECT_FALSE(recorded("solved4"));
    tapEach({"Bells.S1", "Bells.S2"});
    EXPECT_TRUE(recorded("solved4"));
}

TEST_F(Symbols, AToggleSwitchRecordsBothItsFlagsAndKeepsItsClue) {
    resume({"zoom14"});
    for (const bool on : {true, false, true}) {
        tap("lamp.mc");
        EXPECT_EQ(at("lamp").frame(), on ? 2 : 1);
        EXPECT_EQ(record().get<bool>("lampOn"), on);
        // The two flags stay opposites after each click, while light, once set, is not taken back
        // by switching off.
        EXPECT_EQ(record().get<bool>("lampOff"), !on);
        EXPECT_TRUE(recorded("light"));
    }
}

TEST_F(Symbols, ALockedAnimationRewindsToBePlayedAgain) {
    resume({"zoom1"});
    // Starts on frame 2, as the game's own code would. The lock must go when the animation ends,
    // and the return to frame 1 lets it be played again.
    stage().run([this] { at("Spinner").playFrom(2); });
    EXPECT_TRUE(isLocked());
    settle();
    EXPECT_FALSE(isLocked());
    EXPECT_EQ(at("Spinner").frame(), 1);
}

TEST_F(ArtCheck, NamesEachMismatchBetweenTablesAndArt) {
    using namespace runtime;
    const engine::Library library = readLibrary();
    // The unspoilt level gives no message, so whatever appears below comes from the one change
    // made there.
    EXPECT_THAT(checkArt(level, library), IsEmpty());

    // The inner function holds a copy of the chain, since the argument is a temporary that is gone
    // by the time the change is applied.
    const auto with = [](const Chain& chain) { return [chain](Level& l) { l.symbols.push_back(chain); }; };
    // Returns a reference so that the steps are changed in the level that was passed in and not in
    // a copy.
    const auto cabinet = [](Level& l) -> Chain& { return *std::ranges::find(l.symbols, "Cabinet", &Chain::symbol); };
    // Each case spoils one thing and names the end of the one message expected. In the case of the
    // WheelLock, for example, a code of 4 needs a wheel with four frames, and N1 has fewer.
    const std::pair<std::function<void(Level&)>, const char*> cases[] = {
        {with(TakeClip{"Ghost", Key}), "workshop: the art has no class Ghost"},
        {with(Target{"Log1", "cut1", lockedUntil(12)}), "Log1: has 10 frames, not 12"},
        {with(Target{"Log1", "cut9", lockedUntil(10)}), "Log1: the level has no flag cut9"},
        {with(Opener{"Log1", "cut1", lockedUntil(10)}), "Log1: no child mc on frame 1"},
        {with(TakeClip{"Shelf", Gem}), "Shelf: no child pt9 on frame 1"},
        {with(Target{.symbol = "Crate", .flag = "open4", .segment = lockedUntil(6), .rewards = {Ring}}),
         "Crate: shows pt10 from frame 5, but offers it only on frame 6"},
        {with(WheelLock{"Safe", {4, 1}, {}, "solved1", {}, lockedUntil(6)}), "Safe: N1 needs 4 frames"},
        {[](Level& l) { l.scenes[1].frame = 6; }, "GameMc: main2 is on frame 5, not 6"},
        {[](Level& l) { l.scenes[3].back = "main9"; }, "GameMc: the level has no scene main9"},
        {[](Level& l) { l.dropRules[0].hit = "xhit"; }, "Door: no child xhit on frame 1"},
        {[](Level& l) { l.dropRules[0].items = {40}; }, "Door: the level has no item 40"},
        {[](Level& l) { l.dropRules[0].playFrom = "a7"; }, "Door: no label a7"},
        {[](Level& l) { l.items[0].item = 2; }, "GameMc: item 2 stands out of order"},
        {[](Level& l) { l.dropRules.back().followUp = {}; }, "GameMc: a rule in zoom12 would play the controller"},
        {[](Level& l) { l.dropRules[0].state = onFrames(1, 11); }, "Door: has no frames 1 to 11"},
        {[](Level& l) { l.values[0].allowed = {1}; }, "weight1 would be set to 2, which its allowed numbers lack"},
        {[&](Level& l) { cabinet(l).steps[1].segment = lockedUntil(9, 6); },
         "Cabinet: step 2 stops on frame 9, which has no label"},
        {[&](Level& l) { cabinet(l).steps[1].segment = {.stop = 4}; },
         "Cabinet: step 2 stops on frame 4, before frame 5 that it waits on"},
        {[&](Level& l) { cabinet(l).steps[1].segment = lockedUntil(10, 7); },
         "Cabinet: step 2 locks on frame 7, which the art does not mark"},
        {[&](Level& l) { cabinet(l).steps[1].segment.unlock = 8; },
         "Cabinet: step 2 unlocks on frame 8, which the art does not mark"},
        {[&](Level& l) { cabinet(l).steps[1].idlesUntil = 12; },
         "Cabinet: step 2 idles until frame 12, outside frames 5 to 10"},
        {[&](Level& l) { cabinet(l).cues = {{.frame = 7}}; },
         "Cabinet: a cue on frame 7, which neither the steps nor the art mark"},
    };
    for (const auto& [spoil, message] : cases) {
        // A fresh copy for each case keeps the earlier damage out; exactly one message may come
        // back.
        Level spoilt = level;
        spoil(spoilt);
        EXPECT_THAT(checkArt(spoilt, library), ElementsAre(testing::EndsWith(message)));
    }
}

TEST_F(ArtCheck, AMismatchOfAStepNamesTheLineOfItsTable) {
    Level spoilt = level;
    // The message must point at the line after this one, where the Target is built. The two lines
    // have to stay next to each other, because anything put between them makes the expected number
    // wrong.
    const int line = __LINE__ + 1;
    spoilt.symbols.push_back(runtime::Target{"Log1", "cut1", runtime::lockedUntil(12)});
    EXPECT_THAT(checkArt(spoilt, readLibrary()),
                ElementsAre(testing::StartsWith(fmt::format("{}:{}: ", __FILE__, line))));
}

// A level's code names flags, values, fields and the children of its steps by constants that its tables list too.
template <typename Name>
concept NamesStateAndChildren = requires(runtime::Data& data, runtime::GameMc& game, runtime::Mechanism& symbol,
                                         Name name) {
    data.set(name);
    data.isSet(name);
    data.value(name);
    data.isInitial(name);
    data.setValue(name, 1);
    game.field(name);
    symbol.child(name);
    symbol.onClick(name, [] {});
    symbol.onPress(name, [] {});
};
// Constants reach these calls as views or strings. This is why the tests write a name they pass
// directly with the sv suffix.
static_assert(NamesStateAndChildren<std::string_view> && NamesStateAndChildren<const std::string&>);
// The concept holds only if all its calls compile, so one call that accepts no plain literal is
// enough to make it false.
static_assert(!NamesStateAndChildren<const char*>, "a string literal names nothing that the build can check");

TEST_F(ArtCheck, AMismatchStopsTheLoadAndNamesTheSourceLine) {
    // The level is spoilt before the launch, because loading runs the check by itself and must
    // fail with a LoadError that leads to the place in the source.
    level.dropRules[0].hit = "xhit";
    EXPECT_THAT([this] { launch(); },
                testing::ThrowsMessage<engine::LoadError>(testing::ContainsRegex("workshop.xml:[0-9]+: Door")));
}

}  // namespace
}  // namespace workshop

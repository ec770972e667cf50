/*
 * Tests how clips move through their frames, how long clips and packages live, and how the stage's
 * clock runs timers and tweens. Each test defines its child symbols and scripts first, opens a
 * root clip and then drives it by frame calls, events or game time. Results are read from the
 * clips, from the labels in `seen` and from what the test device has recorded. Frames count from
 * 1. Changes that should count as one event are wrapped in stage.run().
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/scrollbar.h"
#include "tests/support/hand_made.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::area;

class Timeline : public support::HandMade {
protected:
    /// A script that notes its class and frame, as "Door2", and then does what it is given.
    void trace(const std::string& className, const Script& then = {}) {
        // Notes the frame before calling `then`, so a script that moves other clips appears in
        // `seen` ahead of the scripts it sets off. `then` is copied, because the script outlives
        // this call.
        scripts[className] = [this, then](Clip& clip, int frame) {
            seen.push_back(clip.className() + std::to_string(frame));
            if (then) then(clip, frame);
        };
    }
};

// The span 2 to 4 includes both ends. Within it the lid is one and the same clip, so the frame 3
// it was given lasts from the root's frame 2 to 4. At 5 it is gone, and going back to 3 makes a
// new lid that starts on frame 1.
TEST_F(Timeline, AChildLivesThroughItsSpanAndIsMadeAnewOnEnteringIt) {
    const auto lid = define({.className = "Lid", .length = 5});
    Clip& root = open({.length = 6, .children = {{.name = "lid", .content = lid, .spans = {{2, 4}}}}});
    EXPECT_EQ(root.find("lid"), nullptr);

    root.show(2);
    root.child("lid").show(3);
    root.show(4);
    EXPECT_EQ(root.child("lid").frame(), 3);

    root.show(5);
    EXPECT_EQ(root.find("lid"), nullptr);
    root.show(3);
    EXPECT_EQ(root.child("lid").frame(), 1);
}

TEST_F(Timeline, LateChildrenTakeTheirPlaceInTheDrawingOrder) {
    Placement back = area("back", {0, 0, 9, 9});
    // "back" is listed first but appears only on frame 2, when "front" is already there. It still
    // has to go underneath, so the order comes from the list and not from the time of arrival,
    // until raise() changes it.
    back.spans = {{2, 2}};
    Clip& root = open({.length = 2, .children = {back, area("front", {0, 0, 9, 9})}});
    root.show(2);
    EXPECT_EQ(stage.targetAt({5, 5}).name(), "front");
    root.child("back").raise();
    EXPECT_EQ(stage.targetAt({5, 5}).name(), "back");
}

TEST_F(Timeline, LabelsAndFramesOutOfRange) {
    Clip& root = open({.length = 9, .labels = {{"hall", 3}, {"attic", 7}}});
    EXPECT_EQ(root.label(), "");
    // Frame 6 lies past "hall" at 3 and short of "attic" at 7, so the last label reached counts.
    root.show(6);
    EXPECT_EQ(root.label(), "hall");
    root.show("attic");
    EXPECT_EQ(root.frame(), 7);
    // A label that does not exist neither moves the clip nor starts it. Frame numbers beyond the
    // ends are instead pulled to the nearest one: 99 gives 9 and -1 gives 1.
    root.playFrom("cellar");
    EXPECT_EQ(root.frame(), 7);
    EXPECT_FALSE(root.isPlaying());
    root.show(99);
    EXPECT_EQ(root.frame(), 9);
    root.show(-1);
    EXPECT_EQ(root.frame(), 1);
}

TEST_F(Timeline, TheParentsScriptRunsFirstAndMayPreemptItsChildren) {
    // Makes a child that enters on the room's frame 2 and notes its own frames. Its length of 3
    // leaves room for the jump that the room's script gives "Sent".
    const auto onSecond = [&](const std::string& name) {
        trace(name);
        return Placement{.name = name, .content = define({.className = name, .length = 3}), .spans = {{2, 2}}};
    };
    trace("Room", [](Clip& room, int frame) {
        if (frame != 2) return;
        room.child("Sent").show(3);
        room.child("Gone").remove();
    });
    Clip& room =
        open({.className = "Room", .length = 2, .children = {onSecond("Left"), onSecond("Sent"), onSecond("Gone")}});
    EXPECT_EQ(takeSeen(), "Room1");

    stage.run([&] { room.show(2); });
    // All three children exist when the room's script runs, but their own first scripts are still
    // waiting. "Sent" is moved on and notes 3 without ever noting 1, "Gone" is removed before its
    // turn, and "Left" runs last on its frame 1.
    EXPECT_EQ(takeSeen(), "Room2 Sent3 Left1");
    // Showing the frame a clip is already on runs no script again.
    stage.run([&] { room.show(2); });
    EXPECT_EQ(takeSeen(), "");
}

TEST_F(Timeline, PlaysAtItsRateUntilAScriptStopsIt) {
    trace("Door", [](Clip& door, int frame) {
        if (frame == 31) door.stop();
    });
    Clip& door = open({.className = "Door", .length = 40});
    door.play();
    stage.runFor(999ms);
    // At 30 frames a second, 29 steps fit into 999 ms, which leads from frame 1 to 30. The step at
    // one second reaches 31, where the script stops the clip.
    EXPECT_EQ(door.frame(), 30);
    stage.runFor(5s);
    EXPECT_EQ(door.frame(), 31);
    // A stopped clip leaves no deadline behind, so the clock has nothing to wake up for.
    EXPECT_EQ(stage.scheduler().nextDeadline(), std::nullopt);

    door.show(1);
    // The script on frame 31 runs as part of this call, and its stop() wins over the start that
    // playFrom() asked for.
    door.playFrom(31);
    EXPECT_FALSE(door.isPlaying());
}

TEST_F(Timeline, LoopsWrapAndOneShotsRestOnTheirLastFrame) {
    const auto flame = define({.length = 4, .playback = Symbol::Playback::Loop});
    const auto spark = define({.length = 4, .playback = Symbol::Playback::Once});
    Clip& root = open({.children = {{.name = "flame", .content = flame}, {.name = "spark", .content = spark}}});
    EXPECT_TRUE(stage.scheduler().isBusy());
    stage.runFor(170ms);
    // 170 ms hold five steps. The loop goes 2, 3, 4, 1, 2, while the one-shot stops at 4 after
    // three.
    EXPECT_EQ(root.child("flame").frame(), 2);
    EXPECT_EQ(root.child("spark").frame(), 4);
    // The loop is still running here; only the one-shot counted as busy. LevelRig::settle() relies
    // on this, or it would wait for endless loops.
    EXPECT_FALSE(stage.scheduler().isBusy());
}

TEST_F(Timeline, ACircleOfJumpsIsReportedAndTheStageGoesOn) {
    // Frames 2 and 3 send the clip to each other, as 5 - 2 is 3 and 5 - 3 is 2, so the jumps would
    // never end by themselves. The second jump asks for the frame again, since the first may have
    // changed it. The whole tangle has to give exactly one problem line.
    scripts["Maze"] = [](Clip& maze, int frame) {
        if (frame != 2 && frame != 3) return;
        // Two jumps a script would double the work at every depth if only the depth were limited.
        maze.show(5 - frame);
        maze.show(5 - maze.frame());
    };
    Clip& maze = open({.className = "Maze", .length = 4});
    stage.run([&] { maze.show(2); });
    EXPECT_THAT(machine.log.problems, testing::ElementsAre(testing::HasSubstr("Maze")));
    maze.show(4);
    EXPECT_EQ(maze.frame(), 4);
}

TEST_F(Timeline, KeysMoveAChildInsideAGroupWithTheParentsFrames) {
    Placement lid = area("lid", {0, 0, 10, 10});
    lid.keys = {{2, {}}, {6, {.x = 100, .alpha = 0}, Ease::In}};
    const auto group = define({.length = 8, .children = {lid}, .playback = Symbol::Playback::WithParent});
    Clip& root = open({.length = 8, .children = {{.content = group, .pose = {.x = 5, .scaleX = 2}}}});
    // The left edge is 5 + 2 * x. Frame 4 is halfway between the keys at 2 and 6, where easing in
    // gives a quarter of 100, so x is 25 and the edge 55. Before the first key and after the last
    // the nearest key holds: 5 on frame 1, 205 on frame 8. The last pair goes backwards, from 8 to
    // 2.
    for (const auto& [frame, left] : {std::pair{1, 5.F}, {4, 55.F}, {8, 205.F}, {2, 5.F}}) {
        root.show(frame);
        // The group has no name, and the root finds the lid through it as if it were its own
        // child.
        EXPECT_EQ(root.child("lid").stageBounds(), (Rect{left, 0, 20, 10})) << "frame " << frame;
    }
}

TEST_F(Timeline, OnlyWhatLooksDifferentAsksForADrawing) {
    Clip& root = open({.length = 30, .children = {area("box", {0, 0, 9, 9})}});
    // Opening counts as a change, and taking it clears the mark for the checks that follow.
    EXPECT_TRUE(stage.takeChanged());
    root.play();
    // The root plays, is moved to where it already is and has the pointer pass over it for a
    // second, yet looks the same throughout, so no drawing may be asked for.
    root.every(10ms, [&] { root.moveTo({0, 0}); });
    stage.runFor(1s);
    stage.pointerMove({5, 5});
    EXPECT_FALSE(stage.takeChanged());
    root.child("box").setVisible(false);
    EXPECT_TRUE(stage.takeChanged());
}

using Lifetime = support::HandMade;

TEST_F(Lifetime, AScriptMayRemoveTheClipItRunsOn) {
    scripts["Door"] = [this](Clip& door, int frame) {
        if (frame != 3) return;
        // The door's span covers only the root's frame 1, so this removes the door while its own
        // script is still running. The clip has to stay usable until the script returns, which the
        // knob's name in `seen` shows, but the timer set below must not fire.
        door.parent()->show(2);
        // All of this comes too late, and must be harmless.
        door.playFrom(1);
        door.after(1ms, [this] { seen.emplace_back("timer"); });
        seen.push_back(door.child("knob").name());
    };
    const auto door = define({.className = "Door", .length = 5, .children = {area("knob", {0, 0, 9, 9})}});
    Clip& root = open({.length = 2, .children = {{.name = "door", .content = door, .spans = {{1, 1}}}}});
    // A weak pointer lets the test see when the clip is freed without keeping it alive itself.
    const std::weak_ptr<Clip> memory = root.child("door").weak_from_this();
    root.child("door").play();
    stage.runFor(1s);
    EXPECT_EQ(takeSeen(), "knob");
    EXPECT_TRUE(memory.expired());
}

TEST_F(Lifetime, AnUnloadFromItsOwnTimerEndsAllThatThePackageOwns) {
    library.sounds["tune"] = std::make_shared<Asset>();
    Clip& root = open({.length = 9, .children = {area("box", {0, 0, 9, 9})}, .playback = Symbol::Playback::Loop});
    Package& package = root.package();
    const std::weak_ptr<Package> memory = package.weak_from_this();
    const auto late = [this] { seen.emplace_back("late"); };
    // This timer is added before the other one at 10 ms and so runs first. The unload therefore
    // has to stop a timer that is already due at the same moment, as well as the tween that would
    // end then.
    root.after(10ms, [&] {
        package.unload();
        package.loopSound("tune");
    });
    root.after(10ms, late);
    root.every(20ms, late);
    root.child("box").everyFrame(late);
    root.child("box").afterEachEvent(late);
    root.child("box").tween({.x = 50, .duration = 10ms, .onEnd = late});
    // The listener sits on the stage's root, which outlives the package. The last argument ties it
    // to the package's root clip, so it has to go when that clip does.
    stage.root().on(
        EventType::Press, "listen", [&](const Event&) { late(); }, &root);
    stage.startDrag(root.child("box"));

    stage.runFor(1s);
    click({5, 5});
    EXPECT_EQ(takeSeen(), "");
    EXPECT_TRUE(memory.expired());
    // The repeating timer, the frame callback and the loop would each have left a deadline if they
    // had survived the unload.
    EXPECT_EQ(stage.scheduler().nextDeadline(), std::nullopt);
    EXPECT_THAT(machine.audio.released, testing::ElementsAre(&package));
    EXPECT_THAT(machine.audio.names, testing::IsEmpty());
}

TEST_F(Lifetime, ReachingABehaviourThatAClipLacksNamesTheClipAndTheKind) {
    scripts["Door"] = [](Clip&, int) {};
    const auto door = define({.className = "Door", .children = {area("knob", {0, 0, 9, 9})}});
    Clip& root = open({.children = {{.name = "door", .content = door}}});
    // The door has a behaviour, but of another kind, and the knob has no script at all. Both have
    // to fail with a message that holds the path and the type asked for.
    for (const char* path : {"door", "door.knob"}) {
        EXPECT_THAT([&] { root.child(path).behaviour<Scrollbar>(); },
                    testing::ThrowsMessage<std::logic_error>(
                        testing::AllOf(testing::HasSubstr(path), testing::HasSubstr("engine::Scrollbar"))));
    }
}

TEST_F(Lifetime, AFaultUndoesItsEventsWritesAndGoesToTheNewestLivingHandlerThatTakesIt) {
    Clip& root = open({.children = {area("box", {0, 0, 9, 9})}});
    Record& record = stage.records().open("hand-made.cmpk", "abcd");
    stage.run([&] { record.set("kept", true); });
    const auto handler = [this](std::string name, bool takes) {
        return [this, name, takes](const std::exception& fault) {
            seen.push_back(name + ":" + fault.what());
            return takes;
        };
    };
    // Handlers are asked from the newest to the oldest. "decliner" returns false and passes the
    // fault on, "gone" is skipped because its box has been removed, and "taker" ends the search.
    stage.onFault(root, handler("taker", true));
    stage.onFault(root.child("box"), handler("gone", true));
    stage.onFault(root, handler("decliner", false));
    stage.run([&] { root.child("box").remove(); });
    const auto failing = [&] {
        record.set("kept", false);
        record.set("lost", true);
        throw std::runtime_error("broke");
    };

    stage.run(failing);
    EXPECT_EQ(takeSeen(), "decliner:broke taker:broke");
    // Both writes of the failed event are taken back: "kept" is true again and "lost" is absent.
    // The next check reads the files through a new Records, so the disk has to agree with the
    // memory.
    EXPECT_EQ(record.values(), (Record::Values{{"kept", true}}));
    EXPECT_EQ(Records(machine.dataDir, machine.log).open("hand-made.cmpk", "abcd").values(), record.values());

    stage.run([&] { root.remove(); });
    // With the root gone no handler is left, and the fault comes out of run() to the caller.
    EXPECT_THROW(stage.run(failing), std::runtime_error);
}

using Clock = support::HandMade;

TEST_F(Clock, TimersFireInTheOrderOfTheirDeadlinesUnlessCancelled) {
    Clip& root = open({});
    const auto note = [this](const char* word) { return [this, word] { seen.emplace_back(word); }; };
    root.after(30ms, note("third"));
    root.after(10ms, note("first"));
    const TimerId doomed = root.after(25ms, note("cancelled"));
    root.after(10ms, note("second"));
    // One call to advanceTo() covers all the timers, so this one, at 20 ms, has to take effect in
    // the middle of it to stop the one at 25 ms. The two timers at 10 ms fire in the order they
    // were added.
    root.after(20ms, [&] { stage.scheduler().cancel(doomed); });
    stage.advanceTo(50ms);
    EXPECT_EQ(takeSeen(), "first second third");
}

TEST_F(Clock, AWatcherEndsEveryEventOnceButNeverWakesTheClock) {
    Clip& root = open({.length = 2, .children = {area("box", {0, 0, 9, 9})}});
    int runs = 0;
    root.afterEachEvent([&] { ++runs; });
    EXPECT_EQ(stage.scheduler().nextDeadline(), std::nullopt);

    // A run() inside another belongs to the same event, so the watcher counts 1.
    stage.run([&] { stage.run([] {}); });
    EXPECT_EQ(runs, 1);
    click({5, 5});
    stage.advanceTo(10ms);
    // The press, the release and the advance are one event each, which takes the count from 1 to
    // 4.
    EXPECT_EQ(runs, 4);
    // The one it adds waits for the next event.
    root.afterEachEvent([&] { root.afterEachEvent([&] { runs += 10; }); });
    stage.advanceTo(20ms);
    stage.advanceTo(30ms);
    // At 20 ms the count goes to 5 and the first inner watcher is added. At 30 ms it goes to 6,
    // that inner watcher adds 10, and the second one is still waiting, which makes 16.
    EXPECT_EQ(runs, 16);
}

TEST_F(Clock, LateWakingsCauseNoDriftAndAStallIsNotCaughtUp) {
    Clip& root = open({.length = 100, .playback = Symbol::Playback::Loop});
    int ticks = 0;
    root.every(1s, [&] { ++ticks; });
    stage.advanceTo(1040ms);
    // The first tick came 40 ms late, but the next is still due at 2000 ms and not at 2040, so it
    // is counted here.
    stage.advanceTo(2000ms);
    EXPECT_EQ(ticks, 2);

    const int frame = root.frame();
    // A jump of 58 seconds gives one tick and one frame, not one for each that was missed. The
    // second call, at the same time, must not bring in any of the rest.
    stage.advanceTo(60s);
    stage.advanceTo(60s);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(root.frame(), frame + 1);
}

TEST_F(Clock, ATweenTakesOverOnlyThePropertiesItNames) {
    Clip& root = open({});
    const auto ended = [this](const char* word) { return [this, word] { seen.emplace_back(word); }; };
    root.tween({.x = 100, .y = 100, .duration = 1s, .ease = Ease::Linear, .onEnd = ended("both")});
    stage.runFor(500ms);
    EXPECT_EQ(root.position(), (Point{50, 50}));

    // Takes x away from the first tween, which keeps y, and then loses x itself to the next one.
    // With nothing left to move, it ends without calling its onEnd.
    root.tween({.x = 999, .duration = 100ms, .onEnd = ended("replaced")});
    root.tween({.x = 10, .duration = 200ms, .ease = Ease::Linear, .onEnd = ended("back")});
    stage.runFor(100ms);
    // The new tween starts from where x was, at 50, and is halfway to 10 after 100 of its 200 ms.
    EXPECT_FLOAT_EQ(root.position().x, 30);
    stage.runFor(1s);
    EXPECT_EQ(root.position(), (Point{10, 100}));
    // "back" ends 700 ms after the start. "both" still has y to finish and ends at its full
    // second, so it comes later.
    EXPECT_EQ(takeSeen(), "back both");
}

}  // namespace
}  // namespace engine

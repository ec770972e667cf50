/*
 * Sends pointer input through small stages built by hand and checks which clip is hit, which
 * events arrive in which order, and how drags and scrollbars follow. The fixtures build on
 * HandMade: define() makes a symbol, open() puts clips on the stage, watch() notes a label in seen
 * when an event arrives, and takeSeen() gives the labels so far and empties the list. Expected
 * hits follow from the poses and sizes given to open(), so changing one means working out the
 * points again.
 */
#include <gmock/gmock.h>

#include "engine/scrollbar.h"
#include "tests/support/hand_made.h"

namespace engine {
namespace {

using support::area;
using enum EventType;

/// A floor, and on it at (100, 100) a chest twice its own size with a knob in its top left corner.
class Pointer : public support::HandMade {
protected:
    // Members are initialised in the order they are declared: root needs this symbol, chest needs
    // root, and knob needs chest.
    SymbolIndex chestSymbol = define(
        {.className = "Chest", .length = 2, .children = {area("", {0, 0, 50, 50}), area("knob", {0, 0, 10, 10})}});
    Clip& root = open(
        {.children = {area("floor", stageRect), {.name = "chest", .content = chestSymbol, .pose = {100, 100, 2, 2}}}});
    Clip& chest = root.child("chest");
    Clip& knob = chest.child("knob");
    // At twice its size from (100, 100), the knob covers 100 to 120 and the chest 100 to 200 both
    // ways. So 115 is on both, 190 on the chest alone and 400 on the floor alone.
    const Point onKnob{115, 115};
    const Point onChest{190, 190};
    const Point onFloor{400, 400};
};

TEST_F(Pointer, TheTargetIsTheInnermostVisibleClipThatTakesInput) {
    struct Case {
        bool self;
        bool children;
        const char* atKnob;
        const char* atChest;
    };
    for (const Case& c : {Case{true, true, "knob", "chest"}, Case{true, false, "chest", "chest"},
                          Case{false, true, "knob", "floor"}, Case{false, false, "floor", "floor"}}) {
        // Without input for its children, the chest answers for the knob. Without input of its
        // own, a press beside the knob falls through to the floor.
        chest.setInput(c.self, c.children);
        EXPECT_EQ(stage.targetAt(onKnob).name(), c.atKnob) << c.self << c.children;
        EXPECT_EQ(stage.targetAt(onChest).name(), c.atChest) << c.self << c.children;
    }
    chest.setInput(true, true);
    knob.setVisible(false);
    EXPECT_EQ(stage.targetAt(onKnob).name(), "chest");
    // At scale zero the chest covers no area and a stage point cannot be mapped back into it, so
    // even its own origin must belong to the floor.
    chest.setScale(0, 0);
    EXPECT_EQ(stage.targetAt({100, 100}).name(), "floor");
}

TEST_F(Pointer, EventsBubbleToTheStageEvenPastAClipThatAHandlerRemoved) {
    watch(knob, Press, "knob");
    // The same watch a second time must replace the first, not add to it: the knob is noted once
    // below.
    watch(knob, Press, "knob");
    watch(chest, Press, "chest");
    watch(stage.root(), Press, "stage");
    click(onKnob);
    EXPECT_EQ(takeSeen(), "knob chest stage");

    // The chest goes while the press is on its way up. It must not hear the press any more, but
    // the stage above it still must, and no click may follow for a clip that is gone.
    knob.on(Press, "vanish", [&](const Event&) { chest.remove(); });
    watch(stage.root(), Click, "click");
    click(onKnob);
    EXPECT_EQ(takeSeen(), "knob stage");
}

TEST_F(Pointer, AClickNeedsPressAndReleaseOnOneClip) {
    watch(root, Click, "click");
    watch(root, Release, "release");
    click(onKnob);
    EXPECT_EQ(takeSeen(), "release click");

    stage.pointerDown(onKnob);
    // The pointer goes from the knob to its parent before the release. The root sees both events,
    // yet they belong to different clips, so there is no click.
    stage.pointerMove(onChest);
    stage.pointerUp();
    EXPECT_EQ(takeSeen(), "release");

    stage.pointerDown(onKnob);
    // Leaving the stage forgets the press, even though the pointer returns to the same clip before
    // the release.
    stage.pointerLeave();
    stage.pointerMove(onKnob);
    stage.pointerUp();
    EXPECT_EQ(takeSeen(), "release");
}

TEST_F(Pointer, OverOutAndLeaving) {
    watch(knob, Over, "over");
    watch(knob, Out, "out");
    watch(stage.root(), Leave, "leave");
    // The step to (116, 116) stays on the knob and must not give a second over. Leaving then gives
    // the knob its out before the stage gets its leave.
    for (const Point at : {onKnob, Point{116, 116}, onFloor, onKnob}) stage.pointerMove(at);
    stage.pointerLeave();
    EXPECT_EQ(takeSeen(), "over out over out leave");
}

TEST_F(Pointer, AnArmedHandlerAnswersOnlyOnItsFrame) {
    chest.arm(knob, Click, [this] { seen.emplace_back("open"); });
    click(onKnob);
    EXPECT_TRUE(stage.showsHand());
    // Showing another frame drops the handler for good. Coming back to frame 1 does not arm it
    // again, so the second click and the hand find nothing.
    chest.show(2);
    chest.show(1);
    click(onKnob);
    EXPECT_FALSE(stage.showsHand());
    EXPECT_EQ(takeSeen(), "open");
}

TEST_F(Pointer, ADraggedClipKeepsItsGripAndStaysOnTheStage) {
    stage.pointerDown(onKnob);
    stage.startDrag(knob);
    // The grip is 15 units in from the knob's corner both ways, so a pointer at (315, 135) puts
    // the corner at (300, 120).
    stage.pointerMove({315, 135});
    EXPECT_EQ(knob.stageBounds(), (Rect{300, 120, 20, 20}));
    stage.pointerMove({-500, 135});
    EXPECT_TRUE(knob.stageBounds().overlaps(stageRect));
    stage.stopDrag();
    const Point dropped = knob.position();
    stage.pointerMove(onFloor);
    EXPECT_EQ(knob.position(), dropped);
}

using Shapes = support::HandMade;

TEST_F(Shapes, OnlyTheDrawnPartsOfAPictureTakePressesAndOverlap) {
    // The top left and bottom right quarters.
    library.pictures.push_back({.bounds = {0, 0, 100, 100}, .bakings = {{}}, .mask = {2, 2, {0b1001}}});
    Clip& root = open({.children = {area("probe", {60, 10, 20, 20}), {.name = "picture", .content = PictureIndex{0}}}});
    // The mask has four cells of 50 units. (70, 70) is in the drawn bottom right one; (70, 20) is
    // in the empty top right one, where the press goes on to the probe behind.
    EXPECT_EQ(stage.targetAt({70, 70}).name(), "picture");
    EXPECT_EQ(stage.targetAt({70, 20}).name(), "probe");

    Clip& probe = root.child("probe");
    EXPECT_TRUE(probe.overlaps(root.child("picture")));
    // The probe lies wholly in the empty top right quarter, so the bounds meet but nothing drawn
    // does.
    EXPECT_FALSE(probe.overlapsPixels(root.child("picture")));
    probe.moveTo({0, 21});
    EXPECT_TRUE(probe.overlapsPixels(root.child("picture")));
}

TEST_F(Shapes, AMaskCutsPressesButNotBoundsOrFloatingClips) {
    const auto column = define({.children = {area("shown", {0, 0, 50, 50}), area("cut", {0, 100, 50, 50})}});
    Clip& root = open({.children = {{.name = "column", .content = column, .mask = Rect{0, 0, 50, 60}}}});
    EXPECT_EQ(stage.targetAt({9, 9}).name(), "shown");
    // This point is inside the lower area but below the mask's edge at 60, so the press falls
    // through to the stage itself.
    EXPECT_EQ(&stage.targetAt({9, 109}), &stage.root());
    root.child("column.cut").setFloating(true);
    EXPECT_EQ(stage.targetAt({9, 109}).name(), "cut");
    root.child("column.cut").setVisible(false);
    // Bounds take in the lower area to its end at 150, although it is hidden and beyond the mask.
    EXPECT_EQ(root.stageBounds().height, 150);
}

/// A bar at (100, 50) whose thumb, 20 high, can travel 100.
class Scrolling : public support::HandMade {
protected:
    Scrolling() {
        // The callback notes each fraction that the bar reports, so a step that changes nothing
        // must leave no entry.
        bar.behave<Scrollbar>(bar, root, Scrollbar::Steps{.line = 0.125F, .page = 0.5F},
                              [this](float fraction) { fractions.push_back(fraction); });
    }

    SymbolIndex barSymbol = define({.children = {area("track", {0, 0, 20, 120}), area("thumb", {0, 0, 20, 20})}});
    Clip& root =
        open({.children = {area("list", {0, 50, 100, 120}), {.name = "bar", .content = barSymbol, .pose = {100, 50}}}});
    Clip& bar = root.child("bar");
    std::vector<float> fractions;
};

TEST_F(Scrolling, TheThumbFollowsThePointerWhereverItStraysUntilItIsLetGo) {
    stage.pointerDown({110, 55});
    stage.pointerMove({600, 80});
    // From the grip at 55, moving to 80 is 25 of the 100 units of travel, hence 0.25. Here 470 is
    // far past the end and stops at 1, with the thumb's lower edge at 170.
    stage.pointerMove({600, 470});
    EXPECT_EQ(bar.child("thumb").stageBounds().bottom(), 170);
    stage.pointerUp();
    stage.pointerMove({110, 55});
    stage.pointerDown({110, 160});
    // Leaving lets go of the thumb as a release does, so the move after it adds no third fraction.
    stage.pointerLeave();
    stage.pointerMove({110, 55});
    EXPECT_THAT(fractions, testing::ElementsAre(0.25F, 1));
}

TEST_F(Scrolling, TheTrackPagesAndTheWheelStepsWithinTheRange) {
    // Below the thumb, a press on the track pages from 0 to 0.5. The wheel over the list then
    // takes off 0.125, which gives 0.375. A press above the thumb would reach -0.125 and stops at
    // 0.
    click({110, 165});
    stage.pointerMove({50, 100});
    stage.turnWheel(-1);
    click({110, 52});
    // Already at 0, so nothing is reported. The last turn is made away from both list and bar and
    // must not count either.
    stage.turnWheel(-1);
    stage.pointerMove({600, 400});
    stage.turnWheel(1);
    EXPECT_THAT(fractions, testing::ElementsAre(0.5F, 0.375F, 0));
}

}  // namespace
}  // namespace engine

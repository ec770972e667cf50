/*
 * Builds two symbol chains, the first of which is a panel of seven switches that opens once the
 * books are in place. A click sets a switch turning, then a timer repeats the test until the
 * switches rest, and a matching pattern completes the step if its gates are open. The panel's
 * clips hold the whole state, so nothing else has to be reset.
 */
#include <array>
#include <string>

#include "levels/level6/level6.h"
#include "runtime/mechanism.h"

namespace level6 {
namespace {

constexpr int switchCount = 7;
// Switches N1, N3, N6 and N7 must be on, and the other three off.
constexpr std::array<bool, switchCount> goal{true, false, true, false, false, true, true};
constexpr int offFrame = 1;
constexpr int onFrame = 6;
constexpr Millis testInterval = 20ms;
/// Turns every switch off.
const Need resetButton{"resetBut", 2};
constexpr Millis resetFlash = 200ms;

engine::Clip& switchAt(const Mechanism& panel, std::size_t index) {
    return panel.child("N" + std::to_string(index + 1));
}

/// Tests the pattern as soon as every switch is at rest: a turning switch is neither on nor off.
void clickFun21(Mechanism& panel) {
    // A repeated test runs later than the click that began it, and several clicks can each have
    // one under way, so the panel may have moved on by now.
    if (!panel.isWaiting()) return;
    bool matches = true;
    for (std::size_t index = 0; index < goal.size(); ++index) {
        const engine::Clip& lever = switchAt(panel, index);
        if (lever.isPlaying()) {
            panel.clip().after(testInterval, [&panel] { clickFun21(panel); });
            return;
        }
        // A switch resting on any frame but 6 counts as off: N2 on frame 1 gives false == false,
        // which is a match.
        matches = matches && (lever.frame() == onFrame) == goal.at(index);
    }
    if (matches && panel.gatesOpen()) panel.complete();
}

void clickFun2(Mechanism& panel, engine::Clip& lever) {
    // A click on a turning switch is ignored, so a turn always starts from a resting frame: from 1
    // it plays from 2, from 6 it plays from 7.
    if (lever.isPlaying()) return;
    panel.game().playsound("click");
    lever.playFrom(lever.frame() + 1);
    clickFun21(panel);
}

void resetfun(Mechanism& panel) {
    // No test is needed afterwards, since the goal wants four switches on.
    for (std::size_t index = 0; index < goal.size(); ++index) switchAt(panel, index).show(offFrame);
    // The button shows that it was pressed, even when every switch was off already.
    engine::Clip& button = panel.child(resetButton.child);
    button.show(2);
    button.after(resetFlash, [&button] { button.show(1); });
}

void armSwitches(Mechanism& panel) {
    for (const std::string& name : numbered("N", switchCount)) {
        // The name is captured by value because the handler outlives the loop.
        panel.onClick(name, [&panel, name] { clickFun2(panel, panel.child(name)); });
    }
    panel.onClick(resetButton.child, [&panel] { resetfun(panel); });
}

}  // namespace

std::vector<Chain> bookHolder() {
    const Step switches{.done = {"puzzlesolved5"},
                        .segment = lockedUntil(9, 3),
                        .arm = armSwitches,
                        .gates = {"clue_seen5"},
                        .needs = joined<Need>({needsOf("N", switchCount, 11), {resetButton}}),
                        .usesUp = {OwlPaper},
                        .delay = 400ms};
    // The second chain uses onFrame merely as the end of its first segment, so changing that
    // constant for the switches would also move this split from 6 and 7.
    return {
        Chain{.symbol = "EWAREH_267",
              .steps = {DropStep{"allbook_hitted", {.stop = 2}}, switches},
              .rewards = {SmallKey},
              .shown = pieces("b", "book_hitted", 5)},
        Chain{.symbol = "bjl_kh_272",
              .steps = {Step{.segment = lockedUntil(onFrame)}, Step{.segment = lockedUntil(11, onFrame + 1)}},
              .ending = Chain::Ending::Rewinds},
    };
}

}  // namespace level6

/*
 * Builds the last step of the final mechanism, in which three switches stay on once clicked and
 * complete the step when all are on. Clicks count only while allitems_hitted holds the gate open.
 * The cue reuses turnOn to show the finished panel again.
 */
#include <algorithm>

#include "levels/level2/level2.h"
#include "runtime/mechanism.h"

namespace level2 {
namespace {

constexpr int switchCount = 3;
constexpr int panelFrame = 21;
constexpr int switchedOn = 2;
constexpr std::string_view solved = "puzzlesolved10";

void clickFun271(Mechanism& panel) {
    // Looking at the b clips is enough, because turnOn moves each b and its c together.
    const auto isOn = [&](const std::string& name) { return panel.child(name).frame() == switchedOn; };
    if (std::ranges::all_of(numbered("b", switchCount), isOn)) panel.complete();
}

/// Turns a switch and its lamp on. Nothing turns them off again.
void turnOn(Mechanism& panel, const std::string& number) {
    panel.child("b" + number).show(switchedOn);
    panel.child("c" + number).show(switchedOn);
}

void clickFun27(Mechanism& panel, const std::string& number) {
    if (!panel.gatesOpen()) return;
    panel.game().playsound("click");
    turnOn(panel, number);
    clickFun271(panel);
}

void armSwitches(Mechanism& panel) {
    for (const std::string& number : numbered("", switchCount)) {
        // The number is captured by value, since the loop variable is gone when the click comes;
        // the panel is captured by reference and must outlive the handler.
        panel.onClick("b" + number, [&panel, number] { clickFun27(panel, number); });
    }
}

}  // namespace

Step switchPanel() {
    return {.done = {Flag(solved)},
            .segment = {.stop = panelFrame},
            .arm = armSwitches,
            .gates = {"allitems_hitted"},
            .needs = joined({needsOf("b", switchCount, switchedOn), needsOf("c", switchCount, switchedOn)}),
            .delay = 400ms,
            .goTo = "zoom44"};
}

Cue thrownSwitches() {
    const auto script = [](Mechanism& panel) {
        if (!panel.data().isSet(solved)) return;
        for (const std::string& number : numbered("", switchCount)) turnOn(panel, number);
    };
    return {.frame = panelFrame, .script = script};
}

}  // namespace level2

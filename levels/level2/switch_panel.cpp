#include <algorithm>

#include "levels/level2/level2.h"
#include "runtime/mechanism.h"

namespace level2 {
namespace {

constexpr int switchCount = 3;
constexpr int onFrame = 2;

void clickFun271(Mechanism& panel) {
    const auto isOn = [&](const std::string& name) { return panel.child(name).frame() == onFrame; };
    if (std::ranges::all_of(numbered("b", switchCount), isOn)) panel.complete();
}

/// Turns a switch and its lamp on. Nothing turns them off again.
void clickFun27(Mechanism& panel, const std::string& number) {
    if (!panel.gatesOpen()) return;
    panel.game().playsound("click");
    panel.child("b" + number).show(onFrame);
    panel.child("c" + number).show(onFrame);
    clickFun271(panel);
}

void armSwitches(Mechanism& panel) {
    for (const std::string& number : numbered("", switchCount)) {
        panel.onClick("b" + number, [&panel, number] { clickFun27(panel, number); });
    }
}

}  // namespace

Step switchPanel() {
    return {.done = {"puzzlesolved10"},
            .segment = {.stop = 21},
            .arm = armSwitches,
            .gates = {"allitems_hitted"},
            .needs = joined({needsOf("b", switchCount, onFrame), needsOf("c", switchCount, onFrame)}),
            .delay = 400ms,
            .goTo = "zoom44"};
}

}  // namespace level2

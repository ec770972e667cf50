// The sea chart: 26 letter tiles pressed from A to Z. Each right press inks the chart's trail on to its tile, and a
// wrong press wipes the trail, so the chart shows how far an entry has come and when it starts again.

#include <memory>
#include <string>

#include "levels/level1/level1.h"
#include "runtime/mechanism.h"

namespace level1 {
namespace {

constexpr int tiles = 26;
constexpr Millis flash = 50ms;
/// How long the pressed look lingers after the flash, fading.
constexpr Millis afterglow = 480ms;

/// Frame 1 of the trail is bare; frame N + 1 has the trail inked from A to the Nth letter.
void ink(Mechanism& chart, int letters) {
    chart.child("trail").show(letters + 1);
}

void orderclickfun(Mechanism& chart, const std::string& correctstring, std::string& str, int number) {
    const std::string name = "S" + std::to_string(number);
    engine::Clip& button = chart.child(name);
    button.show(2);
    button.after(flash, [&button] {
        button.show(1);
        engine::Clip& glow = button.child("glow");
        glow.playFrom(2);
        glow.after(afterglow, [&glow] { glow.show(1); });
    });

    str += name;
    // Ending both with an "S" keeps "S1" from passing for the start of "S10".
    if (!(correctstring + "S").starts_with(str + "S")) {
        chart.debug("WRONG");
        str.clear();
        ink(chart, 0);
        return;
    }
    chart.debug("correct");
    chart.game().playsound("click");
    ink(chart, number);
    if (str == correctstring && chart.gatesOpen()) {
        chart.debug("SUCCESS WIN");
        chart.complete();
    }
}

}  // namespace

Chain chart() {
    const OrderPuzzle puzzle{.symbol = "Symbol28copy2_254",
                             .buttons = tiles,
                             .correctstring = "S1S2S3S4S5S6S7S8S9S10S11S12S13S14S15S16S17S18S19S20S21S22S23S24S25S26",
                             .gates = {"open2"},
                             .arming = OrderPuzzle::Arming::OnlyWithGates,
                             .flash = flash,
                             .rightPresses = Presses::Click,
                             .solved = "puzzlesolved3",
                             .opening = lockedUntil(10),
                             .rewards = {Gun}};
    Chain chain = puzzle;
    Step& step = chain.steps.front();
    step.arm = [correctstring = puzzle.correctstring](Mechanism& chart) {
        if (!chart.gatesOpen()) return;
        ink(chart, 0);
        const auto str = std::make_shared<std::string>();
        for (int number = 1; number <= tiles; ++number) {
            chart.onClick("S" + std::to_string(number), [&chart, correctstring, str, number] { orderclickfun(chart, correctstring, *str, number); });
        }
    };
    step.needs.push_back({"trail", tiles + 1});
    return chain;
}

}  // namespace level1

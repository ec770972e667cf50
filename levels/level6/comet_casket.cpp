#include <memory>
#include <string>

#include "levels/level6/level6.h"
#include "runtime/mechanism.h"

namespace level6 {
namespace {

constexpr int signs = 6;
const std::string correctstring = "S3S2S6S1S4S5";
constexpr Millis flash = 200ms;

/// The comet's trail on the casket lights one star for each sign of the entry, and goes dark when it is emptied.
void showEntry(Mechanism& casket, const std::string& str) {
    casket.child("trail").show(static_cast<int>(str.size() / 2) + 1);
}

/// Judges one press of a sign against the sign at the same place of the sequence.
void orderclickfun(Mechanism& casket, std::string& str, const std::string& name) {
    engine::Clip& button = casket.child(name);
    button.show(2);
    button.after(flash, [&button] { button.show(1); });

    str += name;
    // Ending both with an "S" keeps a finished entry from passing for the start of a longer one.
    if (!(correctstring + "S").starts_with(str + "S")) {
        casket.debug("WRONG");
        str.clear();
        showEntry(casket, str);
        return;
    }
    casket.debug("correct");
    showEntry(casket, str);
    if (str == correctstring && casket.gatesOpen()) {
        casket.debug("SUCCESS WIN");
        casket.complete();
    }
}

void arm(Mechanism& casket) {
    const auto str = std::make_shared<std::string>();
    showEntry(casket, *str);
    for (const std::string& name : numbered("S", signs)) {
        casket.onClick(name, [&casket, str, name] { orderclickfun(casket, *str, name); });
    }
}

}  // namespace

Chain cometCasket() {
    const Step step{.done = {"puzzlesolved1"},
                    .segment = lockedUntil(21),
                    .arm = arm,
                    .gates = {"clue_seen1"},
                    .needs = joined<Need>({needsOf("S", signs, 2), {Need{"trail", signs + 1}}}),
                    .delay = 400ms};
    return {.symbol = "wAE_118", .steps = {step}, .rewards = {SunBadge}};
}

}  // namespace level6

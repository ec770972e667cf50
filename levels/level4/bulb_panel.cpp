/*
 * Ties four toggle switches to a panel of four bulbs, which is solved when the bulbs show the
 * right pattern. bulbSwitches() makes the switches and bulbPanel() the chain they act on. A click
 * sets one bulb and then has bulbfun() test them all.
 */
#include <algorithm>
#include <array>

#include "levels/level4/level4.h"
#include "runtime/mechanism.h"

namespace level4 {
namespace {

constexpr int dark = 1;
constexpr int lit = 2;

/// A switch, the bulb that it drives, and how that bulb must look to open the panel.
struct Circuit {
    const char* symbol;
    const char* on;
    const char* off;
    std::string_view bulb;
    int goal;
};

constexpr std::array circuits{
    Circuit{"jsrtkrs_151", "swiopen1", "swiclose1", "b1", dark},
    Circuit{"jsrtkrscopy_153", "swiopen2", "swiclose2", "b2", lit},
    Circuit{"jsrtkrscopy2_154", "swiopen3", "swiclose3", "b3", lit},
    Circuit{"jsrtkrscopy3_155", "swiopen4", "swiclose4", "b4", lit},
};

/// The pattern test. Only a press on a switch runs it.
void bulbfun(Mechanism& panel) {
    const auto right = [&](const Circuit& circuit) { return panel.child(circuit.bulb).frame() == circuit.goal; };
    // The label and the gates keep a right pattern from counting too early: the clue must have
    // been seen and all bulbs put in. With b1 dark and b2 to b4 lit as the goal, lighting all four
    // does not solve it.
    if (panel.clip().label() == "a2" && panel.gatesOpen() && std::ranges::all_of(circuits, right)) panel.complete();
}

}  // namespace

Chain bulbPanel() {
    const Step switching{.done = {"bulb_over"},
                         .segment = lockedUntil(26, 14),
                         .gates = {"bulbclue_seen", "allbulb_hitted"},
                         .needs = needsOf("b", circuits.size(), lit),
                         .usesUp = {CluePaper}};
    return {.symbol = "sjsrtk_148",
            .steps = {ClickStep{"open8", lockedUntil(13)}, switching},
            .rewards = {Fuse},
            .shown = pieces("b", "bulb_hitted", circuits.size())};
}

std::vector<OneOff> bulbSwitches() {
    std::vector<OneOff> switches;
    for (const Circuit& circuit : circuits) {
        // The switch must be a direct child of the panel, because its parent is taken as the clip
        // that holds both the bulbs and the Mechanism.
        const auto drive = [bulb = circuit.bulb](engine::Clip& toggle, bool on, bool clicked) {
            engine::Clip& panel = *toggle.parent();
            panel.child(bulb).show(on ? lit : dark);
            if (clicked) bulbfun(panel.behaviour<Mechanism>());
        };
        switches.push_back(ToggleSwitch{.symbol = circuit.symbol, .on = circuit.on, .off = circuit.off, .onState = drive});
    }
    return switches;
}

}  // namespace level4

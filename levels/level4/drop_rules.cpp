/*
 * Lists which items may be dropped on which clip of which scene, and the flag that a hit sets. The
 * drop steps of the level's chains wait for these same flags. Where rules share a target, a state
 * label can keep them in order: holeMc takes the ReadyJoystick only on label a2, after the Car.
 */
#include "levels/level4/level4.h"

namespace level4 {

std::vector<DropRule> dropRules() {
    // Gates both drops in iner2, so neither the Tool nor the MainStone works there until
    // stone_taken1 to stone_taken4 are set.
    const Flags allStones = numbered("stone_taken", 4);
    // Both rules list both batteries, so either may go in first; the label decides the flag. A
    // drop on a2 sets battery_hitted1 and one on a3 sets battery_hitted2, the order in which the
    // compartment's chain expects them. The holder must rest on frame 2, where the joystick stops
    // after open4.
    const auto battery = [](const char* label, const char* flag) {
        return DropRule{.items = {Battery1, Battery2},
                        .scene = "iner3",
                        .target = "bmc1.bmc2",
                        .hit = "bhit",
                        .state = onLabel(label),
                        .holderState = onFrame(2),
                        .flag = flag};
    };
    // A rule with places also keeps a flag per piece: the red stones fill r1 to r4 under
    // rstone_hitted1 to rstone_hitted4, while allrstone_hitted stands for the full set.
    return {
        {.items = {Tool}, .scene = "zoom3", .target = "gateMc", .hit = "thit", .state = onLabel("a2"), .flag = "tool_hitted", .kept = true},
        {.items = {Magnet}, .scene = "iner1", .target = "smc", .hit = "mhit", .flag = "magnet_hitted"},
        {.items = {SluiceLever}, .scene = "zoom26", .target = "finalMc", .hit = "lhit", .flag = "lever_hitted2"},
        {.items = {Fuse}, .scene = "zoom24", .target = "fmc", .hit = "fhit", .flag = "fuse_hitted"},
        {.items = {Car}, .scene = "zoom18", .target = "holeMc", .hit = "chit", .flag = "car_hitted"},
        {.items = {ReadyJoystick}, .scene = "zoom18", .target = "holeMc", .hit = "jhit", .state = onLabel("a2"), .flag = "joystick_hitted"},
        battery("a2", "battery_hitted1"),
        battery("a3", "battery_hitted2"),
        {.items = {MainStone},
         .scene = "iner2",
         .target = "mmc",
         .hit = "mhit",
         .state = onLabel("a2"),
         .flag = "mainstone_hitted",
         .gates = allStones},
        {.items = {Tool}, .scene = "iner2", .target = "mmc", .hit = "thit", .flag = "tool_hitted2", .gates = allStones},
        {.items = {TiedMagnet}, .scene = "zoom5", .target = "leverMc", .hit = "rhit", .flag = "readymagnet_hitted"},
        {.items = {DoorLever}, .scene = "zoom6", .target = "gateMc", .hit = "lhit", .flag = "lever_hitted1"},
        {.items = {Wire}, .scene = "iner1", .target = "smc", .hit = "thit", .state = onLabel("a2"), .flag = "thread_hitted"},

        {.items = {RedStone1, RedStone2, RedStone3, RedStone4},
         .scene = "zoom17",
         .target = "dmc",
         .hit = "rhit",
         .flag = "allrstone_hitted",
         .places = placesInTurn("r", "rstone_hitted", 4),
         .pieces = DropRule::Pieces::Shown},
        // It is the switches that finish the bulb panel, not its last bulb.
        {.items = {Bulb1, Bulb2, Bulb3, Bulb4},
         .scene = "zoom23",
         .target = "bcmc",
         .hit = "bhit",
         .state = onLabel("a2"),
         .flag = "allbulb_hitted",
         .places = placesInTurn("b", "bulb_hitted", 4),
         .pieces = DropRule::Pieces::Shown,
         .followUp = {.playsBoard = false}},
    };
}

}  // namespace level4

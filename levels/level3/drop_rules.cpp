/*
 * Lists where the items of level 3 can be dropped and which flag each drop sets. Several rules
 * share one target and are told apart by the label or frame that the target is showing, so a
 * target can be filled in stages.
 */
#include "levels/level3/level3.h"

namespace level3 {

std::vector<DropRule> dropRules() {
    // Any weight fits at any stage, so i1_hit to i4_hit count the weights placed and don't say
    // which they were. If Weight3 goes first it sets i1_hit, and the next weight, dropped at label
    // "a", sets i2_hit.
    const Items weights{Weight1, Weight2, Weight3, Weight4};
    const Items coins{Coin1, Coin2};
    // Both coins wait for labels on spannerhit, the target that takes the Spanner. The pencils are
    // matched crosswise: i1 takes Pencil2, i2 Pencil3 and i3 Pencil1. The Blade's rules are marked
    // kept because its uses are spread over three windows: four cuts in iner6 and one each in
    // iner4 and iner7.
    return {
        {.items = weights, .scene = "zoom3", .target = "weightmc", .hit = "f", .flag = "i1_hit"},
        {.items = weights, .scene = "zoom3", .target = "weightmc", .hit = "f", .state = onLabel("a"), .flag = "i2_hit"},
        {.items = weights, .scene = "zoom3", .target = "weightmc", .hit = "f", .state = onLabel("b"), .flag = "i3_hit"},
        {.items = weights, .scene = "zoom3", .target = "weightmc", .hit = "f", .state = onLabel("c"), .flag = "i4_hit"},
        {.items = {Spanner}, .scene = "zoom8", .target = "spannerhit", .flag = "i8_hit"},
        {.items = coins, .scene = "zoom8", .target = "spannerhit", .hit = "f", .state = onLabel("a"), .flag = "i9_hit"},
        {.items = coins, .scene = "zoom8", .target = "spannerhit", .hit = "f", .state = onLabel("b"), .flag = "i31_hit"},
        {.items = {Handle}, .scene = "zoom12", .target = "handlehit", .hit = "f", .flag = "i29_hit"},
        {.items = {Bottle}, .scene = "iner1", .target = "bothit", .hit = "f", .flag = "i7_hit"},
        {.items = {WoodenPiece}, .scene = "zoom14", .target = "whit", .state = onFrames(1, 11), .flag = "i14_hit", .playFrom = "c"},
        {.items = {Lighter}, .scene = "iner5", .target = "canhit", .hit = "f", .flag = "i17_hit"},
        {.scene = "iner2",
         .target = "box",
         .flag = "symbolhitsolved",
         .places = {{"i1", "symbol_hit1", {Pencil2}, "i1"}, {"i2", "symbol_hit2", {Pencil3}, "i2"}, {"i3", "symbol_hit3", {Pencil1}, "i3"}}},
        {.items = {Blade},
         .scene = "iner6",
         .target = "box2",
         .state = onFrame(2),
         .flag = "symbolhitsolved2",
         .kept = true,
         .places = placesByOverlap("i", "i16_hit", 4),
         .followUp = {.delay = 1000ms}},
        {.items = {Blade}, .scene = "iner4", .target = "Bladehit", .hit = "f", .flag = "i16_hit5", .kept = true},
        {.items = {Blade}, .scene = "iner7", .target = "Cheasehit", .hit = "f", .flag = "i16_hit6", .kept = true},
        {.items = {Symbol1, Symbol2, Symbol3, Symbol4, Symbol5, Symbol6},
         .scene = "zoom27",
         .target = "Ciclehit.Cir",
         .state = onLabel("a"),
         .holderState = onLabel("a"),
         .flag = "ballhitsolved",
         .places = placesByOverlap("i", "ball_hit", 6)},
    };
}

}  // namespace level3

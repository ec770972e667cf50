/*
 * Tells which item may be dropped on which target of which scene, and the flag that a successful
 * drop sets. Symbols.cpp waits for the same flag names, so the spellings in both files must agree.
 * A rule with places keeps one flag for each piece and another for the full set.
 */
#include "levels/level2/level2.h"

namespace level2 {

std::vector<DropRule> dropRules() {
    // HookedStick on phit1 sets syringe_hitted, which lets Symbol6_74 give NetStick, the item of
    // the second rule. The Comb pieces share one item list, so no place asks for a particular one,
    // whereas the coin and wheel places each name their own item.
    return {
        {.items = {HookedStick}, .scene = "zoom4", .target = "phit1", .hit = "mc", .flag = "syringe_hitted"},
        {.items = {NetStick}, .scene = "zoom5", .target = "phit2", .hit = "mc", .flag = "lighter_hitted"},
        {.items = {BrassHandle}, .scene = "zoom18", .target = "phit3", .hit = "mc", .flag = "cloth_hitted"},
        {.items = {ScrewDriver}, .scene = "zoom22", .target = "phit4", .hit = "mc", .flag = "cutter_hitted"},
        {.items = {IronHandle}, .scene = "zoom32", .target = "phit5", .hit = "mc", .flag = "zip_hitted"},
        {.items = {Knife}, .scene = "zoom36", .target = "phit6", .hit = "mc", .flag = "key_hitted1"},
        {.items = {Key}, .scene = "zoom37", .target = "phit7", .hit = "mc", .flag = "key_hitted2"},
        {.items = {FluePlug}, .scene = "zoom43", .target = "phit8", .hit = "mc", .flag = "key_hitted3"},

        {.items = {Comb1, Comb2, Comb3, Comb4, Comb5},
         .scene = "zoom12",
         .target = "phit9",
         .hit = "chit",
         .state = onLabel("a2"),
         .flag = "allbuttons_hitted",
         .places =
             {{"b1", "button_hitted1"}, {"b2", "button_hitted2"}, {"b4", "button_hitted4"}, {"b3", "button_hitted3"}, {"b5", "button_hitted5"}}},
        {.scene = "zoom31",
         .target = "phit10",
         .hit = "bhit",
         .flag = "allcoins_hitted",
         .places = {{"b1", "coin_hitted1", {StarSymbol}}, {"b2", "coin_hitted2", {MoonSymbol}}}},
        // The garden door waits for the switch panel.
        {.scene = "zoom44",
         .target = "phit11",
         .hit = "ihit",
         .flag = "allitems_hitted",
         .places = {{"i1", "item_hitted1", {TriangleWheel}}, {"i2", "item_hitted2", {SquareWheel}}, {"i3", "item_hitted3", {StarWheel}}},
         .followUp = {.playsBoard = false}},
    };
}

}  // namespace level2

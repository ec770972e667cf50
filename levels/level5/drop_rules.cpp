/*
 * Says which carried items can be dropped on which target of which scene, and which flag stands
 * for each hit. The flags are the link to symbols(), whose Target and DropStep entries name the
 * same ones, so a flag renamed here must be renamed there too.
 */
#include "levels/level5/level5.h"

namespace level5 {
namespace {

// The three pourings share one target and list the same three chemicals, so the stage the flask is
// in, not the chemical, decides which flag a pouring counts for.
DropRule pouring(State stage, Flag flag) {
    return {.items = {Chemical1, Chemical2, Chemical3},
            .scene = "iner3",
            .target = "flaskMc",
            .hit = "shit",
            .state = std::move(stage),
            .flag = std::move(flag)};
}

}  // namespace

std::vector<DropRule> dropRules() {
    // The dress rule has no item list of its own, because each place names its one dress: d1 takes
    // Dress5, not Dress1. Places share hit areas in pairs, so hit1 serves both d1 and d2.
    return {
        {.items = {ScrewDriver}, .scene = "zoom16", .target = "smc", .hit = "shit", .flag = "sdriver_hitted"},
        {.items = {Hacksaw}, .scene = "zoom23", .target = "hmc", .hit = "hhit", .flag = "hacksaw_hitted"},
        {.items = {Key}, .scene = "zoom26", .target = "doorMc.doorMc1", .hit = "khit", .flag = "key_hitted"},
        pouring(onFrame(1), "syrup_hitted1"),
        pouring(onLabel("a2"), "syrup_hitted2"),
        pouring(onLabel("a3"), "syrup_hitted3"),
        {.items = {SquareButton1, SquareButton2, SquareButton3, SquareButton4},
         .scene = "zoom25",
         .target = "amc",
         .hit = "ahit",
         .flag = "allabut_hitted",
         .places = placesInTurn("a", "abut_hitted", 4),
         .pieces = DropRule::Pieces::Shown},
        {.scene = "iner1",
         .target = "picMc",
         .flag = "alldress_hitted",
         .gates = {"order_seen"},
         .overlap = DropRule::Overlap::Pixels,
         .places = {{"d1", "dress_hitted1", {Dress5}, "hit1"},
                    {"d2", "dress_hitted2", {Dress2}, "hit1"},
                    {"d3", "dress_hitted3", {Dress6}, "hit2"},
                    {"d4", "dress_hitted4", {Dress3}, "hit2"},
                    {"d5", "dress_hitted5", {Dress1}, "hit3"},
                    {"d6", "dress_hitted6", {Dress4}, "hit3"}},
         .pieces = DropRule::Pieces::Shown},
        {.items = {RoundButton1, RoundButton2, RoundButton3},
         .scene = "zoom12",
         .target = "bmc",
         .hit = "bhit",
         .flag = "allbutton_hitted",
         .places = placesInTurn("b", "button_hitted", 3),
         .pieces = DropRule::Pieces::Shown},
    };
}

}  // namespace level5

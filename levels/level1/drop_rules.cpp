/*
 * Ties each drop of an inventory item on a scene's target to the progress flag that records it.
 * The flags are the link to the animations: a drop sets "tool_hitted", and the chain in symbols()
 * that names the same flag plays on from there. So a flag's spelling has to agree here, in
 * symbols() and in the list that level() declares. Rules with places fill a group one piece at a
 * time and carry a further flag for the whole group.
 */
#include "levels/level1/level1.h"

namespace level1 {

// Rules that share a target are told apart by state. Either bullet fits either chamber: at label
// "a2" a drop sets "bullet_hitted1", at "a3" "bullet_hitted2". The axe is kept after the hole
// because place "o2" of the boat needs it again. Paddle and axe, like the flowers, have a place
// each, while bugs and eggs take places in turn, so the counts 3 and 4 must match the numbered
// flags and the pieces in places().
std::vector<DropRule> dropRules() {
    return {
        {.items = {Digger}, .scene = "zoom2", .target = "mudMc", .hit = "thit", .flag = "tool_hitted"},
        {.items = {Meat}, .scene = "zoom3a", .target = "sharkMc", .hit = "mhit", .flag = "meat_hitted"},
        {.items = {LoadedGun}, .scene = "zoom3a", .target = "sharkMc", .hit = "ghit", .state = onLabel("a2"), .flag = "gun_hitted"},
        {.items = {Bomb}, .scene = "zoom3a", .target = "sharkMc", .hit = "bhit", .state = onLabel("a5"), .flag = "bomb_hitted"},
        {.items = {Bullet1, Bullet2}, .scene = "iner5", .target = "gunMc", .hit = "bhit", .state = onLabel("a2"), .flag = "bullet_hitted1"},
        {.items = {Bullet1, Bullet2}, .scene = "iner5", .target = "gunMc", .hit = "bhit", .state = onLabel("a3"), .flag = "bullet_hitted2"},
        {.items = {Axe}, .scene = "zoom17", .target = "holeMc", .hit = "ahit", .flag = "axe_hitted", .kept = true},
        {.items = {CabinetKey}, .scene = "zoom27", .target = "fmc", .hit = "khit", .state = onLabel("a2"), .flag = "key_hitted2"},
        {.items = {Worm}, .scene = "zoom18", .target = "chestMc", .hit = "whit", .flag = "worm_hitted"},
        {.items = {Hacksaw}, .scene = "zoom6", .target = "treeMc", .hit = "hhit", .flag = "hacksaw_hitted"},
        {.items = {EmptyCan}, .scene = "zoom9", .target = "waterMc", .hit = "whit", .flag = "watertin_hitted"},
        {.items = {FilledCan}, .scene = "zoom10", .target = "rmc", .hit = "fhit", .flag = "readywater_hitted"},
        {.items = {Scissor}, .scene = "zoom10", .target = "rmc", .hit = "shit", .state = onLabel("a2"), .flag = "scissor_hitted"},
        {.items = {DoorKey}, .scene = "zoom20", .target = "doorMc", .hit = "khit", .flag = "key_hitted1"},

        // The boat, which is part of the scene and no symbol of its own.
        {.scene = "zoom3a",
         .hit = "ohit",
         .state = std::nullopt,
         .flag = "allobject_hitted",
         .gates = {"success"},
         .places = {{"o1", "object_hitted1", {Paddle}}, {"o2", "object_hitted2", {Axe}}},
         .followUp = {.goTo = "zoom31"}},
        {.scene = "zoom11",
         .target = "woodMc",
         .hit = "fhit",
         .flag = "allflower_hitted",
         .places = {{"f1", "flower_hitted1", {Flower1}},
                    {"f2", "flower_hitted2", {Flower2}},
                    {"f3", "flower_hitted3", {Flower3}},
                    {"f4", "flower_hitted4", {Flower4}}}},
        {.items = {Bug1, Bug2, Bug3},
         .scene = "zoom12",
         .target = "bugMc",
         .hit = "bhit",
         .flag = "allbug_hitted",
         .places = placesInTurn("b", "bug_hitted", 3)},
        {.items = {Egg1, Egg2, Egg3, Egg4},
         .scene = "zoom19",
         .target = "eggMc",
         .hit = "ehit",
         .flag = "allegg_hitted",
         .places = placesInTurn("e", "egg_hitted", 4)},
    };
}

}  // namespace level1

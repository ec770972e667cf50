/*
 * Lists the drops of level 6: four single tools or keys, then two sets that count as done through
 * one shared flag. Those flags drive other tables, as allbook_hitted does for the first step of
 * the book holder.
 */
#include "levels/level6/level6.h"

namespace level6 {

std::vector<DropRule> dropRules() {
    // Each badge has its own place and hit area, so SunBadge fits m1 only, and open3 gates the
    // whole set. The books share one hit area and fill their places in turn.
    return {
        {.items = {SmallKey}, .scene = "zoom18", .target = "cupMc", .hit = "shit", .flag = "skey_hitted"},
        {.items = {DoorKey}, .scene = "zoom23", .target = "doorMc", .hit = "khit", .flag = "key_hitted"},
        {.items = {Crowbar}, .scene = "zoom22", .target = "floorMc", .hit = "chit", .flag = "crowbar_hitted"},
        {.items = {Handle}, .scene = "zoom4", .target = "hexMc", .hit = "hhit", .flag = "handle_hitted"},

        {.scene = "zoom11",
         .target = "medalMc",
         .flag = "allmedal_hitted",
         .gates = {"open3"},
         .places = {{"m1", "medal_hitted1", {SunBadge}, "mhit1"},
                    {"m2", "medal_hitted2", {LeafBadge}, "mhit2"},
                    {"m3", "medal_hitted3", {StarBadge}, "mhit3"},
                    {"m4", "medal_hitted4", {CrownBadge}, "mhit4"},
                    {"m5", "medal_hitted5", {MoonBadge}, "mhit5"}},
         .followUp = {.usesUp = {SealedLetter}}},
        {.items = {Book1, Book2, Book3, Book4, Book5},
         .scene = "iner4",
         .target = "bookMc",
         .hit = "bhit",
         .flag = "allbook_hitted",
         .places = placesInTurn("b", "book_hitted", 5),
         .pieces = DropRule::Pieces::Shown,
         .followUp = {.unlocks = true}},
    };
}

}  // namespace level6

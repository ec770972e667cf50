/*
 * Assembles level 3 from its flags, items, scenes and vanish rules, and adds the drop rules and
 * symbols defined elsewhere. The parts meet through flag names, scene labels and item numbers.
 * Many items here are containers with an inner window: something is dropped or solved in the
 * window, a new item comes out, and the taken flag of that new item is what makes the container
 * vanish.
 */
#include "levels/level3/level3.h"

namespace level3 {
namespace {

Flags bladeUses() {
    // These are the flags of the Blade's drop rules: 1 to 4 for the places in iner6, 5 for the box
    // in iner4, 6 for the cheese in iner7. The flag list, the Blade's item row and its vanish rule
    // all call this function, so a further use needs a new count in this one place.
    return numbered("i16_hit", 6);
}

Flags flags() {
    // Clue2_Saw, which the scene iner5 names, is not listed here but under unrecorded in level().
    // The order_clickd flags are set by the two puzzles in order_puzzles.cpp, and order_Saw is the
    // gate of the first, the peg puzzle.
    return joined<Flag>({
        numbered("open", 10),
        {"i1_hit", "i2_hit", "i3_hit", "i4_hit", "i7_hit", "i8_hit", "i9_hit", "i14_hit", "i17_hit", "i29_hit", "i31_hit"},
        numbered("symbol_hit", 3),
        bladeUses(),
        numbered("ball_hit", 6),
        {"symbolhitsolved", "symbolhitsolved2", "ballhitsolved"},
        {"num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected"},
        {"order_clickd", "order_clickd1", "swap_done", "playersol"},
        {"Clue1_Saw", "order_Saw", "play_Saw"},
    });
}

std::vector<ItemRow> items() {
    // Rows keep the order of the Item enumerators, from Weight1 = 1 to Box = 32. The four candies
    // share the window iner6, so a change to that scene affects them all. The Blade's row names
    // its fields because it sets spentWhen and has no inner window.
    return {
        {Weight1, "Weight", "weight_taken1"},
        {Weight2, "Weight", "weight_taken2"},
        {Weight3, "Weight", "weight_taken3"},
        {Weight4, "Weight", "weight_taken4"},
        {ShoppingList, "Clue Paper", "clue_taken1", "iner8"},
        {Glass, "Glass", "glass_taken1", "iner1"},
        {Bottle, "Bottle", "bottle_taken1"},
        {Spanner, "Spanner", "spanner_taken1"},
        {Coin1, "Coin", "coin_taken1"},
        {Frame, "Frame", "frame_taken1", "iner2"},
        {Pencil1, "Pencil", "pencil_taken1"},
        {Pencil2, "Pencil", "pencil_taken2"},
        {Pencil3, "Pencil", "pencil_taken3"},
        {WoodenPiece, "Wooden Piece", "wooden_taken1"},
        {PegChart, "Clue Paper", "clue_taken2", "iner3"},
        {.item = Blade, .name = "Blade", .taken = "blade_taken1", .spentWhen = bladeUses()},
        {Lighter, "Lighter", "lighter_taken1"},
        {Candy1, "Candy", "chocky_taken1", "iner6"},
        {Candy2, "Candy", "chocky_taken2", "iner6"},
        {Candy3, "Candy", "chocky_taken3", "iner6"},
        {Candy4, "Candy", "chocky_taken4", "iner6"},
        {Symbol1, "Symbol", "hexa_taken1"},
        {Symbol2, "Symbol", "hexa_taken2"},
        {Symbol3, "Symbol", "hexa_taken3"},
        {Symbol4, "Symbol", "hexa_taken4"},
        {Symbol5, "Symbol", "hexa_taken5"},
        {Cheese, "Cheese", "butter_taken1", "iner7"},
        {Symbol6, "Symbol", "hexa_taken6"},
        {Handle, "Handle", "handle_taken1"},
        {Candle, "Candle", "candle_taken1", "iner5"},
        {Coin2, "Coin", "coin_taken2"},
        {Box, "Box", "wbox_Corrected", "iner4"},
    };
}

std::vector<Scene> scenes() {
    // Rows are grouped by the room they lead back to and sorted by frame within each room, so
    // labels jump about: zoom27 at frame 26 belongs to main1, while zoom26 is at 42 in main3.
    // Frames run from 22 to 72, between the game page at 21 and the closing page at 75. No row has
    // takes, as the items of this level don't come straight from its scenes. The iner windows name
    // no back scene.
    return {
        {.label = "main1", .frame = 22, .records = Scene::Records::Label},
        {.label = "zoom27", .frame = 26, .back = "main1"},
        {.label = "zoom3", .frame = 32, .back = "main1"},
        {.label = "zoom8", .frame = 37, .back = "main1"},
        {.label = "zoom1", .frame = 38, .back = "main1"},
        {.label = "zoom2", .frame = 43, .back = "main1"},
        {.label = "zoom4", .frame = 47, .back = "main1"},
        {.label = "zoom5", .frame = 53, .back = "main1"},

        {.label = "main2", .frame = 23},
        {.label = "zoom6", .frame = 27, .back = "main2"},
        {.label = "zoom7", .frame = 30, .back = "main2"},
        {.label = "zoom9", .frame = 34, .back = "main2"},
        {.label = "zoom10", .frame = 35, .back = "main2"},
        {.label = "zoom11", .frame = 39, .back = "main2"},
        {.label = "zoom12", .frame = 41, .back = "main2"},
        {.label = "zoom13", .frame = 44, .back = "main2"},
        {.label = "zoom15", .frame = 45, .back = "main2"},
        {.label = "zoom16", .frame = 46, .back = "main2"},
        {.label = "zoom17", .frame = 49, .back = "main2"},
        {.label = "zoom18", .frame = 50, .back = "main2"},
        {.label = "zoom19", .frame = 54, .back = "main2"},

        {.label = "main3", .frame = 24, .records = Scene::Records::Nothing},
        {.label = "zoom14", .frame = 25, .back = "main3"},
        {.label = "zoom20", .frame = 28, .back = "main3"},
        {.label = "zoom21", .frame = 29, .back = "main3"},
        {.label = "zoom22", .frame = 31, .back = "main3"},
        {.label = "zoom23", .frame = 33, .back = "main3"},
        {.label = "zoom24", .frame = 36, .back = "main3"},
        {.label = "zoom25", .frame = 40, .back = "main3"},
        {.label = "zoom26", .frame = 42, .back = "main3"},
        {.label = "zoom28", .frame = 48, .back = "main3"},
        {.label = "zoom29", .frame = 51, .back = "main3"},
        {.label = "zoom30", .frame = 52, .back = "main3", .clues = {"play_Saw"}},
        {.label = "zoom31", .frame = 55, .back = "main3"},

        {.label = "iner1", .frame = 65},
        {.label = "iner2", .frame = 66},
        {.label = "iner3", .frame = 67, .clues = {"order_Saw"}},
        {.label = "iner4", .frame = 68},
        {.label = "iner5", .frame = 69, .clues = {"Clue2_Saw"}},
        {.label = "iner6", .frame = 70},
        {.label = "iner7", .frame = 71},
        {.label = "iner8", .frame = 72, .clues = {"Clue1_Saw"}},
    };
}

// The Glass, the shopping list and the Candies have no rule: the lock that needs their clue uses them up.
std::vector<VanishRule> vanishRules() {
    // The taken flags serve as conditions here, so renaming one in items() breaks its rule. The
    // box shows how: cutting it with the Blade sets i16_hit5, the peg puzzle then yields the
    // Candle, and candle_taken1 removes both Box and PegChart. The Candle in turn goes with
    // chocky_taken4, the flag of Candy4.
    return {
        {.items = {Frame}, .when = {"handle_taken1"}},  {.items = {Box}, .when = {"candle_taken1"}},
        {.items = {Candle}, .when = {"chocky_taken4"}}, {.items = {PegChart}, .when = {"candle_taken1"}},
        {.items = {Cheese}, .when = {"hexa_taken6"}},   {.items = {Blade}, .when = bladeUses()},
    };
}

}  // namespace

Level level() {
    // Unlike level 2, this level has no title slide, which is stated with an explicit nullopt.
    return {
        .name = "level3",
        .flags = flags(),
        .unrecorded = {"Clue2_Saw", "Clue3_Saw", "Clue4_Saw"},
        .items = items(),
        .pages = {.inst = 11, .game = 21, .cong = 75},
        .titleSlide = std::nullopt,
        .scenes = scenes(),
        .vanishRules = vanishRules(),
        .dropRules = dropRules(),
        .symbols = symbols(),
        .Game_Name = "Hollowmere",
        .Game_url = "https://cellarmoor.example/hollowmere",
        .WalkThrough_url = "https://cellarmoor.example/hollowmere/walkthrough",
    };
}

}  // namespace level3

/*
 * Assembles level 2 as plain data: flags, items, scenes and vanish rules are built here, then
 * joined with the drop rules and symbols from their own files. The tables refer to each other by
 * flag name, scene label and item number, so a renamed entry must change wherever it is used. On a
 * typical path an item opens its inner window, the window records a clue flag, and a lock gated by
 * that flag takes its code, sets a solved flag and gives the next item.
 */
#include "levels/level2/level2.h"

namespace level2 {
namespace {

Flags flags() {
    // Of the puzzlesolved flags, 1 to 7 belong to the wheel locks, 8 to the laptop, and 9 and 10
    // to the two steps of the final mechanism. The coin flags have two sources: drops set 1 and 2,
    // and the finished tile board sets 3. The clue names follow no single pattern, so they must
    // match the scenes letter for letter.
    return joined<Flag>({
        numbered("puzzlesolved", 10),
        numbered("clue", 3),
        {"clue_seen4", "clue_seen7", "Clue9_Saw", "Clue10_Saw", "Clue11_Saw", "Clue12_Saw"},
        {"syringe_hitted", "lighter_hitted", "cloth_hitted", "cutter_hitted", "zip_hitted"},
        numbered("key_hitted", 3),
        numbered("button_hitted", 5),
        numbered("coin_hitted", 3),
        numbered("item_hitted", 3),
        {"allbuttons_hitted", "allcoins_hitted", "allitems_hitted"},
        numbered("open", 7),
        {"open33"},
    });
}

// The taken flags are keys of saved games, and say nothing of what the items are.
std::vector<ItemRow> items() {
    // Rows stand in the order of the Item enumerators, from Comb1 = 1 to NetStick = 26. The
    // optional last column is the label of the item's inner window and must exist in scenes().
    // DominoPaper, for example, opens iner1, which records clue1, the gate of the lock harh_57.
    return {
        {Comb1, "Symbol", "coin_taken1"},
        {SquareWheel, "Wheel", "coin_taken2"},
        {HookedStick, "Stick", "coin_taken3"},
        {Comb2, "Symbol", "syringe_taken"},
        {Comb3, "Symbol", "lighter_taken"},
        {Comb4, "Symbol", "sim_taken"},
        {TriangleWheel, "Wheel", "bag_taken"},
        {DominoPaper, "Clue paper", "zip_taken", "iner1"},
        {Comb5, "Symbol", "button_taken1"},
        {FlowerPaper, "Clue paper", "button_taken2", "iner2"},
        {MapPaper, "Clue paper", "button_taken3", "iner3"},
        {BrassHandle, "Handle", "button_taken4"},
        {StarWheel, "Wheel", "key_taken1"},
        {MoonSymbol, "Symbol", "paper_taken"},
        {ScrewDriver, "Screw driver", "cup_taken"},
        {Scroll, "Scroll", "cloth_taken", "iner4"},
        {Book, "Book", "password_taken", "iner5"},
        {StarSymbol, "Symbol", "laptop_taken"},
        {IronHandle, "Handle", "coffin_taken"},
        {CutPaper, "Clue paper", "box_taken", "iner6"},
        {Knife, "Knife", "cutter_taken"},
        {Key, "Key", "cutter_taken1"},
        {FluePlug, "Flue pluge", "cutter_taken2"},
        {SongPaper, "Clue paper", "cutter_taken3", "iner7"},
        {IdCard, "ID card", "cutter_taken4", "iner8"},
        {NetStick, "Stick", "cutter_taken5"},
    };
}

std::vector<Scene> scenes() {
    // Frames lie between the game page at 11 and the closing page at 65. A zoom's frame can't be
    // worked out from its number: up to zoom22 it is the number plus 14, but frame 37 belongs to
    // zoom33, and zoom23 is at 38. Nine items are picked up through takes; the other 17 are
    // rewards of symbols. Clue12_Saw, recorded by zoom17, is the gate of the tile board, so that
    // scene must be visited before the board can be solved.
    return {
        {.label = "main1", .frame = 12, .records = Scene::Records::Label},
        {.label = "zoom1", .frame = 15, .back = "main1", .takes = {Comb1}},
        {.label = "zoom2", .frame = 16, .back = "main1", .takes = {SquareWheel}},
        {.label = "zoom3", .frame = 17, .back = "main1", .takes = {HookedStick}},
        {.label = "zoom4", .frame = 18, .back = "main1"},
        {.label = "zoom5", .frame = 19, .back = "main1"},
        {.label = "zoom6", .frame = 20, .back = "main1", .takes = {Comb3}},
        {.label = "zoom7", .frame = 21, .back = "main1"},
        {.label = "zoom8", .frame = 22, .back = "main1", .takes = {TriangleWheel}},
        {.label = "zoom9", .frame = 23, .back = "main1", .takes = {DominoPaper}},
        {.label = "zoom11", .frame = 25, .back = "main1"},
        {.label = "zoom12", .frame = 26, .back = "main1"},
        {.label = "zoom14", .frame = 28, .back = "main1"},
        {.label = "zoom16", .frame = 30, .back = "main1"},
        {.label = "zoom17", .frame = 31, .back = "main1", .clues = {"Clue12_Saw"}},
        {.label = "zoom18", .frame = 32, .back = "main1"},

        {.label = "main2", .frame = 13},
        {.label = "zoom10", .frame = 24, .back = "main2"},
        {.label = "zoom13", .frame = 27, .back = "main2"},
        {.label = "zoom19", .frame = 33, .back = "main2", .takes = {StarWheel}},
        {.label = "zoom20", .frame = 34, .back = "main2", .takes = {MoonSymbol}},
        {.label = "zoom21", .frame = 35, .back = "main2", .takes = {ScrewDriver}},
        {.label = "zoom22", .frame = 36, .back = "main2"},
        {.label = "zoom23", .frame = 38, .back = "main2"},
        {.label = "zoom24", .frame = 40, .back = "main2"},
        {.label = "zoom25", .frame = 41, .back = "main2"},
        {.label = "zoom26", .frame = 42, .back = "main2"},
        {.label = "zoom27", .frame = 43, .back = "main2"},
        {.label = "zoom28", .frame = 45, .back = "main2"},
        {.label = "zoom30", .frame = 46, .back = "main2"},
        {.label = "zoom31", .frame = 47, .back = "main2"},
        {.label = "zoom32", .frame = 48, .back = "main2"},
        {.label = "zoom36", .frame = 50, .back = "main2"},
        {.label = "zoom37", .frame = 52, .back = "main2"},

        {.label = "main3", .frame = 14, .records = Scene::Records::Nothing, .hidden = {{"camera", "puzzlesolved8"}}},
        {.label = "zoom15", .frame = 29, .back = "main3"},
        {.label = "zoom33", .frame = 37, .back = "main3"},
        {.label = "zoom35", .frame = 39, .back = "main3"},
        {.label = "zoom38", .frame = 44, .back = "main3"},
        {.label = "zoom40", .frame = 49, .back = "main3"},
        {.label = "zoom42", .frame = 51, .back = "main3"},
        {.label = "zoom43", .frame = 53, .back = "main3"},
        {.label = "zoom44", .frame = 54, .back = "main3"},
        {.label = "zoom45", .frame = 55, .back = "main3"},

        {.label = "iner1", .frame = 57, .clues = {"clue1"}},
        {.label = "iner2", .frame = 58, .clues = {"clue2"}},
        {.label = "iner3", .frame = 59, .clues = {"clue3"}},
        {.label = "iner4", .frame = 60, .clues = {"clue_seen4"}},
        {.label = "iner5", .frame = 61, .clues = {"clue_seen7"}},
        {.label = "iner6", .frame = 62, .clues = {"Clue9_Saw"}},
        {.label = "iner7", .frame = 63, .clues = {"Clue10_Saw"}},
        {.label = "iner8", .frame = 64, .clues = {"Clue11_Saw"}},
    };
}

// Each lock removes its own clue as it opens, so closing a window has nothing to remove.
std::vector<VanishRule> vanishRules() {
    // The empty list is given on purpose: level 3 leaves onClosing out of its rules, which is not
    // the same as setting it to no items.
    const auto atEntry = [](Item clue, const Flag& solved) { return VanishRule{.items = {clue}, .when = {solved}, .onClosing = Items{}}; };
    // There is one rule for each item that has an inner window. Each pair must repeat the one in
    // symbols.cpp: CutPaper goes with puzzlesolved6 because the lock TJSRTcopy_235 sets that flag
    // and uses up that paper.
    return {
        atEntry(IdCard, "puzzlesolved8"),   atEntry(SongPaper, "puzzlesolved7"),   atEntry(CutPaper, "puzzlesolved6"),
        atEntry(Book, "puzzlesolved5"),     atEntry(Scroll, "puzzlesolved4"),      atEntry(DominoPaper, "puzzlesolved1"),
        atEntry(MapPaper, "puzzlesolved3"), atEntry(FlowerPaper, "puzzlesolved2"),
    };
}

}  // namespace

Level level() {
    // Designated initializers must follow the order in which Level declares its fields, so a new
    // entry can't go just anywhere. Each call builds the whole level afresh and returns it by
    // value.
    return {
        .name = "level2",
        .flags = flags(),
        .items = items(),
        .pages = {.inst = 5, .game = 11, .cong = 65},
        .titleSlide = TitleSlide{.delay = 2000ms, .play = {240, 370}, .resume = {450, 370}, .emblem = {690.05F, 370}},
        .scenes = scenes(),
        .vanishRules = vanishRules(),
        .dropRules = dropRules(),
        .symbols = symbols(),
        .listensOnStage = true,
    };
}

}  // namespace level2

/*
 * Describes the level as data and hands it over through level(): flags, lever values, items,
 * scenes and vanish rules, joined by the drop rules and symbols defined elsewhere in the level.
 * Scenes give out items and set clue flags, drops and puzzles set further flags, and solved
 * puzzles remove the items that served them. Everything is tied together by name, so a label or
 * flag must be spelled alike wherever it is used.
 */
#include "levels/level8/level8.h"

namespace level8 {
namespace {

// The hitFin and open numbers have gaps, so they are listed one by one rather than made by
// numbered(). The four slots in symbolSlots() rely on hitFin5, hitFin8, hitFin11 and hitFin12
// being here. The clues run from 1 to 7, each set by a scene below.
Flags flags() {
    return joined<Flag>({
        numbered("puzzlesolved", 8),
        numbered("clue", 7),
        {"hitFin1", "hitFin5", "hitFin6", "hitFin8", "hitFin11", "hitFin12", "hitFin15", "hitFin17", "hitFin18"},
        {"open1", "open2", "open4", "open5", "open17", "open19", "open20"},
        // The dot pattern's cover and its solution: no item is taken, whatever the names say.
        {"objtaken22", "objtaken25"},
    });
}

// A lever slot has three states, more than a flag can hold, so each gets a value: SlotEmpty is 1,
// LeverIn 10 and LeverPulled 20. The names come from leverValues(), which gives wc1 to wc4, so the
// rows follow leverSlots if that changes.
std::vector<ValueRow> leverRows() {
    std::vector<ValueRow> rows;
    for (const std::string& name : leverValues()) rows.push_back({name, SlotEmpty, {LeverIn, LeverPulled}});
    return rows;
}

// Four items have a window of their own, and two of those windows are also drop scenes: the knife
// is used in iner3, the powder pocket's, and the water bottle in iner4, the float bottle's.
// Symbol3 is recorded as clue20, not as an objtaken flag. That number lies outside clue1 to clue7,
// so it does not clash with the scenes' clues.
std::vector<ItemRow> items() {
    return {
        {Lever1, "Lever", "objtaken1"},          {Lever2, "Lever", "objtaken2"},
        {Lever3, "Lever", "objtaken3"},          {Lever4, "Lever", "objtaken4"},
        {Symbol1, "Symbol", "objtaken5"},        {EmptyCup, "Cup", "objtaken6"},
        {HotCup, "Cup", "objtaken7", "iner1"},   {Symbol2, "Symbol", "objtaken8"},
        {Sponge, "Scrub", "objtaken9"},          {Brush, "Scrub", "objtaken10"},
        {Symbol3, "Symbol", "clue20"},           {Symbol4, "Symbol", "objtaken12"},
        {Phone, "Phone", "objtaken13", "iner2"}, {PowderPocket, "Powder pocket", "objtaken14", "iner3"},
        {Knife, "Knife", "objtaken15"},          {FloatBottle, "Bottle", "objtaken16", "iner4"},
        {WaterBottle, "Bottle", "objtaken17"},   {Key, "Key", "objtaken18"},
    };
}

// The eight rooms take frames 14 to 21 in order, but the close-ups do not follow their numbers:
// zoom20 is at 33 and zoom19 at 34. Both zoom1 and zoom3 set clue1, so seeing either is enough.
// The hot cup's window, iner1, sets clue6, so that clue depends on having the cup. Items with no
// takes entry here have to come from a symbol.
std::vector<Scene> scenes() {
    return {
        // The boat store.
        {.label = "main1", .frame = 14, .records = Scene::Records::Label},
        {.label = "zoom2", .frame = 23, .back = "main1"},
        {.label = "zoom4", .frame = 25, .back = "main1", .clues = {"clue2"}},
        {.label = "zoom9", .frame = 30, .back = "main1", .takes = {Lever4}},
        {.label = "zoom10", .frame = 31, .back = "main1"},
        {.label = "zoom17", .frame = 40, .back = "main1"},
        {.label = "zoom23", .frame = 43, .back = "main1", .clues = {"clue7"}},
        {.label = "zoom27", .frame = 46, .back = "main1"},
        {.label = "zoom40", .frame = 53, .back = "main1"},

        // The kitchen.
        {.label = "main2", .frame = 15},
        {.label = "zoom5", .frame = 26, .back = "main2", .clues = {"clue3"}},
        {.label = "zoom6", .frame = 27, .back = "main2", .clues = {"clue4"}},
        {.label = "zoom8", .frame = 29, .back = "main2"},
        {.label = "zoom11", .frame = 32, .back = "main2", .takes = {EmptyCup}},
        {.label = "zoom12", .frame = 35, .back = "main2"},
        {.label = "zoom15", .frame = 37, .back = "main2"},
        {.label = "zoom16", .frame = 38, .back = "main2"},
        {.label = "zoom18", .frame = 39, .back = "main2"},
        {.label = "zoom22", .frame = 42, .back = "main2"},
        {.label = "zoom31", .frame = 49, .back = "main2"},
        {.label = "zoom35", .frame = 52, .back = "main2"},

        // The watch room.
        {.label = "main3", .frame = 16},
        {.label = "zoom1", .frame = 22, .back = "main3", .clues = {"clue1"}},
        {.label = "zoom3", .frame = 24, .back = "main3", .takes = {Lever2}, .clues = {"clue1"}},
        {.label = "zoom7", .frame = 28, .back = "main3", .clues = {"clue5"}},
        {.label = "zoom20", .frame = 33, .back = "main3"},
        {.label = "zoom19", .frame = 34, .back = "main3"},
        {.label = "zoom14", .frame = 36, .back = "main3", .takes = {Sponge}},
        {.label = "zoom21", .frame = 41, .back = "main3"},
        {.label = "zoom25", .frame = 44, .back = "main3"},
        {.label = "zoom28", .frame = 47, .back = "main3", .takes = {Knife}},
        {.label = "zoom33", .frame = 50, .back = "main3", .takes = {WaterBottle}},

        // The bunk room, the engine room, the stair, the gallery and the lantern.
        {.label = "main4", .frame = 17},
        {.label = "zoom26", .frame = 45, .back = "main4"},
        {.label = "main5", .frame = 18},
        {.label = "zoom29", .frame = 48, .back = "main5"},
        {.label = "zoom34", .frame = 51, .back = "main5"},
        {.label = "main6", .frame = 19},
        {.label = "main7", .frame = 20},
        {.label = "main8", .frame = 21},
        {.label = "zoom32", .frame = 54, .back = "main8"},

        {.label = "iner1", .frame = 55, .clues = {"clue6"}},
        {.label = "iner2", .frame = 56},
        {.label = "iner3", .frame = 57},
        {.label = "iner4", .frame = 58},
    };
}

// The locks that use these items up stand outside their windows, so closing a window has nothing to remove.
std::vector<VanishRule> vanishRules() {
    // These are the four items that have windows in items(). Each waits for a single solved flag,
    // so it stays in the inventory until its puzzle is done.
    return {
        {.items = {FloatBottle}, .when = {"puzzlesolved8"}},
        {.items = {PowderPocket}, .when = {"puzzlesolved7"}},
        {.items = {HotCup}, .when = {"puzzlesolved3"}},
        {.items = {Phone}, .when = {"puzzlesolved6"}},
    };
}

}  // namespace

// The scene frames run from 14 to 58, between the game page at 13 and the cong page at 60. The
// lever rows go under values, apart from the flags, because the lever drop rule writes a number to
// them. Fields must keep the order in which Level declares them.
Level level() {
    return {
        .name = "level8",
        .flags = flags(),
        .values = leverRows(),
        .items = items(),
        .pages = {.inst = 7, .game = 13, .cong = 60},
        .titleSlide = TitleSlide{.delay = 2000ms, .play = {269.2F, 437.7F}, .resume = {492.55F, 440.6F}, .emblem = {719.65F, 437.7F}},
        .scenes = scenes(),
        .vanishRules = vanishRules(),
        .dropRules = dropRules(),
        .symbols = symbols(),
    };
}

}  // namespace level8

/*
 * Gathers the tables of level 6 into one Level value. Scenes and symbols yield items, items are
 * dropped or looked at, and the resulting flags open further symbols or remove what is used up.
 * Flags, items and scene labels are the keys between the tables, so a change to one of them has to
 * be carried through the others, including dropRules() and symbols(), which are defined elsewhere.
 */
#include "levels/level6/level6.h"

namespace level6 {
namespace {

Flags flags() {
    // The clue flags are written out because their numbers have gaps at 4 and 7. Each of the six
    // is listed by one scene below. The five medal and five book flags match the places in
    // dropRules(), so another badge or book needs a higher count here as well.
    return joined<Flag>({
        numbered("puzzlesolved", 8),
        {"clue_seen1", "clue_seen2", "clue_seen3", "clue_seen5", "clue_seen6", "clue_seen8"},
        numbered("open", 6),
        {"handle_hitted", "skey_hitted", "key_hitted", "crowbar_hitted", "allmedal_hitted", "allbook_hitted"},
        numbered("medal_hitted", 5),
        numbered("book_hitted", 5),
    });
}

std::vector<ItemRow> items() {
    // Badges, books and papers repeat their display names, so the taken flag is what tells them
    // apart. HollowBook is also called "Book" but is not one of the five that are dropped: it has
    // its own scene, iner4, which is where those five go. Scene numbers do not follow the rows, as
    // SealedLetter has iner1 and CrushedPaper iner2.
    return {
        {SunBadge, "Badge", "medal_taken1"},
        {Handle, "Handle", "handle_taken"},
        {LeafBadge, "Badge", "medal_taken2"},
        {CrushedPaper, "Crushed Paper", "crushedpaper_taken", "iner2"},
        {StarBadge, "Badge", "medal_taken3"},
        {CrownBadge, "Badge", "medal_taken4"},
        {SealedLetter, "Clue Paper", "clue_taken1", "iner1"},
        {Book1, "Book", "book_taken1"},
        {Book2, "Book", "book_taken2"},
        {Book3, "Book", "book_taken3"},
        {Book4, "Book", "book_taken4"},
        {Book5, "Book", "book_taken5"},
        {OwlPaper, "Clue Paper", "clue_taken2", "iner3"},
        {HollowBook, "Book", "book_taken6", "iner4"},
        {MazePaper, "Clue Paper", "clue_taken3", "iner5"},
        {RopePaper, "Clue Paper", "clue_taken4", "iner7"},
        {Crowbar, "Crowbar", "crowbar_taken"},
        {MoonBadge, "Badge", "medal_taken5"},
        {DoorKey, "Key", "key_taken"},
        {SmallKey, "Key", "skey_taken"},
        {Tab, "Tab", "tab_taken", "iner6"},
        {Box, "Box", "box_taken", "iner8"},
    };
}

std::vector<Scene> scenes() {
    // Going back can take more than one step: zoom11 leads to zoom9, and only that leads to main3.
    // The rows are grouped by room, so frames jump about within a group, but no two scenes share a
    // frame. The iner scenes name no way back; their labels are the ones given in items().
    return {
        {.label = "main1", .frame = 17, .records = Scene::Records::Label},
        {.label = "zoom1", .frame = 20, .back = "main1"},
        {.label = "zoom2", .frame = 21, .back = "main1"},
        {.label = "zoom3", .frame = 22, .back = "main1", .clues = {"clue_seen1"}},
        {.label = "zoom4", .frame = 25, .back = "main1"},
        {.label = "zoom5", .frame = 27, .back = "main1", .takes = {StarBadge}},
        {.label = "zoom6", .frame = 31, .back = "main1", .takes = {SealedLetter}},
        {.label = "zoom7", .frame = 37, .back = "main1", .takes = {Book5}},
        {.label = "zoom24", .frame = 47, .back = "main1"},
        {.label = "zoom25", .frame = 48, .back = "main1"},

        {.label = "main2", .frame = 18, .takes = {HollowBook}},
        {.label = "zoom8", .frame = 23, .back = "main2"},
        {.label = "zoom10", .frame = 26, .back = "main2", .takes = {CrushedPaper}},
        {.label = "zoom12", .frame = 30, .back = "main2"},
        {.label = "zoom13", .frame = 33, .back = "main2", .clues = {"clue_seen3"}},
        {.label = "zoom14", .frame = 35, .back = "main2", .takes = {Book3}},
        {.label = "zoom18", .frame = 40, .back = "main2"},
        {.label = "zoom15", .frame = 42, .back = "main2"},

        {.label = "main3", .frame = 19, .records = Scene::Records::Nothing},
        {.label = "zoom9", .frame = 24, .back = "main3"},
        {.label = "zoom11", .frame = 32, .back = "zoom9"},
        {.label = "zoom16", .frame = 28, .back = "main3", .takes = {CrownBadge}},
        {.label = "zoom17", .frame = 29, .back = "main3", .clues = {"clue_seen2"}},
        {.label = "zoom19", .frame = 34, .back = "main3"},
        {.label = "zoom20", .frame = 36, .back = "main3", .takes = {Book4}},
        {.label = "zoom21", .frame = 38, .back = "main3"},
        {.label = "zoom22", .frame = 39, .back = "main3"},
        {.label = "zoom23", .frame = 41, .back = "main3"},
        {.label = "zoom26", .frame = 43, .back = "main3"},
        {.label = "zoom27", .frame = 44, .back = "main3"},
        {.label = "zoom28", .frame = 45, .back = "main3"},
        {.label = "zoom29", .frame = 46, .back = "main3"},
        {.label = "zoom30", .frame = 49, .back = "main3"},
        {.label = "zoom31", .frame = 50, .back = "main3"},

        {.label = "iner1", .frame = 58},
        {.label = "iner2", .frame = 59},
        {.label = "iner3", .frame = 60, .clues = {"clue_seen5"}},
        {.label = "iner4", .frame = 61},
        {.label = "iner5", .frame = 62, .clues = {"clue_seen6"}},
        {.label = "iner6", .frame = 63},
        {.label = "iner7", .frame = 64, .clues = {"clue_seen8"}},
        {.label = "iner8", .frame = 65},
    };
}

std::vector<VanishRule> vanishRules() {
    // Three of these wait for another item to be taken, not for a puzzle: CrushedPaper goes with
    // MoonBadge, HollowBook with SmallKey and Box with DoorKey. Thus HollowBook outlasts the
    // placing of the books and stays until its key has been picked up. SealedLetter and OwlPaper
    // are also listed under usesUp, in the medal rule and the switch step.
    return {
        {.items = {CrushedPaper}, .when = {"medal_taken5"}}, {.items = {SealedLetter}, .when = {"allmedal_hitted"}},
        {.items = {OwlPaper}, .when = {"puzzlesolved5"}},    {.items = {HollowBook}, .when = {"skey_taken"}},
        {.items = {MazePaper}, .when = {"puzzlesolved6"}},   {.items = {Tab}, .when = {"puzzlesolved7"}},
        {.items = {RopePaper}, .when = {"puzzlesolved8"}},   {.items = {Box}, .when = {"key_taken"}},
    };
}

}  // namespace

Level level() {
    // The scenes fill frames 17 to 65 with a gap from 51 to 57, and the cong page follows directly
    // on 66, so a further iner scene cannot simply take the next frame.
    return {
        .name = "level6",
        .flags = flags(),
        .items = items(),
        .pages = {.inst = 6, .game = 16, .cong = 66},
        .titleSlide = slideTo(440),
        .scenes = scenes(),
        .vanishRules = vanishRules(),
        .dropRules = dropRules(),
        .symbols = symbols(),
    };
}

}  // namespace level6

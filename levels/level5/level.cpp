/*
 * Builds the description of level 5 from tables and hands it over as one Level value. The tables
 * refer to each other by flag name, item and scene label: a scene or symbol yields an item, a drop
 * or lock stands behind a flag, and that flag gates a later symbol or takes a used item away. Drop
 * rules and symbols come from functions declared in the header, while the other tables are private
 * to this code. Flag names are plain text in each table, so a misspelt one still compiles.
 */
#include "levels/level5/level5.h"

namespace level5 {
namespace {

Flags flags() {
    // The counts must keep up with the other tables: six dress flags for the places d1 to d6,
    // three syrup flags for the three pourings. There is no clue_seen5, which is why the clue
    // flags are written out instead of numbered. The taken flags are not listed here; they stand
    // in the rows of items().
    return joined<Flag>({
        numbered("puzzlesolved", 7),
        {"order_seen", "clue_seen1", "clue_seen2", "clue_seen3", "clue_seen4", "clue_seen6"},
        numbered("open", 5),
        numbered("dress_hitted", 6),
        numbered("button_hitted", 3),
        numbered("abut_hitted", 4),
        numbered("syrup_hitted", 3),
        {"alldress_hitted", "allbutton_hitted", "allabut_hitted", "sdriver_hitted", "hacksaw_hitted", "key_hitted"},
    });
}

std::vector<ItemRow> items() {
    // The rows follow the order of the Item enum, from Dress1 = 1 to Key = 22. Several items share
    // a display name, so only the item and its taken flag tell two buttons apart. The optional
    // fourth entry is the label of the scene that belongs to the item, and it must match a label
    // in scenes().
    return {
        {Dress1, "Dress", "dress_taken1"},
        {Dress2, "Dress", "dress_taken2"},
        {Dress3, "Dress", "dress_taken3"},
        {Dress4, "Dress", "dress_taken4"},
        {Dress5, "Dress", "dress_taken5"},
        {Dress6, "Dress", "dress_taken6"},
        {Dolls, "Dolls", "pic_taken", "iner1"},
        {CluePaper, "Clue Paper", "clue_taken1", "iner2"},
        {RoundButton1, "Button", "button_taken1"},
        {RoundButton2, "Button", "button_taken2"},
        {RoundButton3, "Button", "button_taken3"},
        {SquareButton1, "Button", "abut_taken1"},
        {ScrewDriver, "Screw driver", "sdriver_taken"},
        {TestTubes, "Empty test tubes", "flask_taken", "iner3"},
        {Chemical1, "Chemical", "syrup_taken1"},
        {Chemical2, "Chemical", "syrup_taken2"},
        {Chemical3, "Chemical", "syrup_taken3"},
        {SquareButton2, "Button", "abut_taken2"},
        {SquareButton3, "Button", "abut_taken3"},
        {SquareButton4, "Button", "abut_taken4"},
        {Hacksaw, "Hacksaw", "hacksaw_taken"},
        {Key, "Key", "key_taken"},
    };
}

std::vector<Scene> scenes() {
    // Each zoom scene names the room it goes back to, and the rows are grouped by that room, not
    // by frame: zoom13 is on frame 34 and zoom12 on 37. The iner scenes have no way back listed,
    // and they are the ones that items() names. Five items are taken directly in scenes; the other
    // seventeen are rewards in symbols(). The clue flags listed here gate locks there, so
    // clue_seen2 of zoom9 is needed by the lock rstej_38.
    return {
        {.label = "main1", .frame = 17, .records = Scene::Records::Label},
        {.label = "zoom1", .frame = 20, .back = "main1"},
        {.label = "zoom2", .frame = 21, .back = "main1"},
        {.label = "zoom3", .frame = 22, .back = "main1"},
        {.label = "zoom6", .frame = 25, .back = "main1", .clues = {"order_seen"}},
        {.label = "zoom7", .frame = 26, .back = "main1", .clues = {"clue_seen1"}},
        {.label = "zoom8", .frame = 29, .back = "main1"},
        {.label = "zoom11", .frame = 32, .back = "main1", .takes = {RoundButton3}},
        {.label = "zoom13", .frame = 34, .back = "main1"},
        {.label = "zoom12", .frame = 37, .back = "main1"},
        {.label = "zoom19", .frame = 40, .back = "main1", .takes = {Chemical2}},
        {.label = "zoom27", .frame = 45, .back = "main1"},
        {.label = "zoom28", .frame = 46, .back = "main1"},
        {.label = "zoom29", .frame = 48, .back = "main1"},

        {.label = "main2", .frame = 18},
        {.label = "zoom5", .frame = 24, .back = "main2"},
        {.label = "zoom9", .frame = 28, .back = "main2", .clues = {"clue_seen2"}},
        {.label = "zoom10", .frame = 30, .back = "main2"},
        {.label = "zoom14", .frame = 31, .back = "main2", .takes = {RoundButton2}},
        {.label = "zoom16", .frame = 36, .back = "main2"},
        {.label = "zoom17", .frame = 38, .back = "main2"},
        {.label = "zoom20", .frame = 41, .back = "main2", .takes = {Chemical3}},

        {.label = "main3", .frame = 19, .records = Scene::Records::Nothing},
        {.label = "zoom4", .frame = 23, .back = "main3"},
        {.label = "zoom15", .frame = 27, .back = "main3"},
        {.label = "zoom18", .frame = 33, .back = "main3"},
        {.label = "zoom21", .frame = 35, .back = "main3", .clues = {"clue_seen4"}},
        {.label = "zoom22", .frame = 39, .back = "main3"},
        {.label = "zoom23", .frame = 42, .back = "main3"},
        {.label = "zoom24", .frame = 43, .back = "main3", .takes = {Hacksaw}},
        {.label = "zoom25", .frame = 44, .back = "main3"},
        {.label = "zoom26", .frame = 47, .back = "main3"},
        {.label = "zoom30", .frame = 49, .back = "main3"},
        {.label = "zoom31", .frame = 50, .back = "main3"},

        {.label = "iner1", .frame = 56},
        {.label = "iner2", .frame = 59, .clues = {"clue_seen3"}},
        {.label = "iner3", .frame = 62},
    };
}

std::vector<VanishRule> vanishRules() {
    // The dolls go only with the flag of SquareButton3, the reward for placing the six dresses,
    // and not as soon as the last dress is in place. The other two items go with the flag of the
    // lock that also lists them under usesUp.
    return {
        {.items = {Dolls}, .when = {"abut_taken3"}},
        {.items = {CluePaper}, .when = {"puzzlesolved3"}},
        {.items = {TestTubes}, .when = {"puzzlesolved5"}},
    };
}

// Fifteen further games, and the maker's home page.
std::vector<Link> links() {
    return {
        {"XCVVcopy2_256", "https://games.example.com/play/star"},   {"XCVVcopy_255", "https://games.example.com/play/moon"},
        {"dfcdcopy13_258", "https://games.example.com/play/sun"},   {"dfcdcopy14_260", "https://games.example.com/play/heart"},
        {"dfcdcopy15_261", "https://games.example.com/play/15"},    {"dfcdcopy16_263", "https://games.example.com/play/anchor"},
        {"dfcdcopy17_265", "https://games.example.com/play/bell"},  {"dfcdcopy18_278", "https://games.example.com/play/fish"},
        {"dfcdcopy19_288", "https://games.example.com/play/crown"}, {"dfcdcopy20_293", "https://games.example.com/play/leaf"},
        {"dfcdcopy21_303", "https://games.example.com/play/cloud"}, {"dfcdcopy22_316", "https://games.example.com/play/flower"},
        {"dfcdcopy3_320", "https://games.example.com/play/key"},    {"gtrfcopy2_259", "https://games.example.com/play/bolt"},
        {"rrtcopy2_257", "https://games.example.com/play/wave"},    {"ewarhcopy5_286", "https://games.example.com/"},
    };
}

}  // namespace

Level level() {
    // The scene frames, 17 to 62, lie between the game page and the cong page, so a scene added
    // later needs a frame of its own in that range. The toggle is the source of clue_seen6, which
    // appears in no scene but gates the lock dydycopy_227.
    return {
        .name = "level5",
        .flags = flags(),
        .items = items(),
        .pages = {.inst = 6, .game = 16, .cong = 65},
        .titleSlide = slideTo(440),
        .scenes = scenes(),
        .vanishRules = vanishRules(),
        .dropRules = dropRules(),
        .symbols = symbols(),
        .oneOffs = {ToggleSwitch{.symbol = "tsjsrt_199", .on = "open4", .off = "open5", .clues = {"clue_seen6"}}},
        .links = links(),
    };
}

}  // namespace level5

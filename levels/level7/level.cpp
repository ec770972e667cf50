/*
 * Describes the level as data: its flags, items, scenes and the rules by which items leave the
 * inventory, gathered by level() together with the drop rules and symbols. Scenes hand out items
 * and set clue flags, symbols and drop rules wait on those flags, and the vanish rules clear away
 * what has served its purpose. The tables refer to one another by string, so flags, labels and
 * items must agree across them.
 */
#include "levels/level7/level7.h"

namespace level7 {
namespace {

// Holds the flags that scenes, drop rules and symbols set or wait for, apart from the taken flags,
// which are named in the rows of items(). A longer run of slots or openers needs its count raised
// here too: open7, the toy stable, is the last of the seven.
Flags flags() {
    return joined<Flag>({
        numbered("puzzlesolved", 5),
        {"clue_seen2", "clue_seen5", "redboxclue_seen"},
        numbered("open", 7),
        {"brownbottle_hitted", "cube_hitted", "wine_hitted", "juice_hitted", "sugarsyrup_hitted", "knife_hitted"},
        numbered("piece_hitted", 4),
        numbered("coin_hitted", 8),
        numbered("pcard_hitted", 3),
        {"allpiece_hitted", "allcoin_hitted", "allpcard_hitted", "anim_over1"},
    });
}

// Each row gives the item, its caption, its taken flag and, for some, the scene of its own window.
// Several items may share a window, as the four glasses share iner3. Taken and hit numbers are
// separate series: the King is coin_taken4 but fills coin_hitted1, and Scrap1 is piece_taken2 but
// fills piece_hitted1, because MiddleScrap holds piece_taken1.
std::vector<ItemRow> items() {
    return {
        {GreetingCard, "Greeting Card", "card_taken", "iner1"},
        {RookPaper, "Clue Paper", "clue_taken1", "iner2"},
        {Rook1, "Rook(Castle)", "coin_taken1"},
        {Flute, "Glass", "glass_taken1", "iner3"},
        {Tankard, "Glass", "glass_taken2", "iner3"},
        {CocktailGlass, "Glass", "glass_taken3", "iner3"},
        {Tumbler, "Glass", "glass_taken4", "iner3"},
        {BrownBottle, "Bottle", "brownbottle_taken"},
        {Knight1, "Knight(Horse)", "coin_taken2"},
        {RoundBottle, "Bottle", "ybottle_taken1", "iner4"},
        {TallBottle, "Bottle", "ybottle_taken2", "iner4"},
        {ConeBottle, "Bottle", "ybottle_taken3", "iner4"},
        {Bishop1, "Bishop", "coin_taken3"},
        {SugarSyrup, "Sugar Syrup", "sym_taken1"},
        {Whisky, "Scotch Whisky", "sym_taken2"},
        {IceCube, "Ice Cube", "sym_taken3"},
        {LemonJuice, "Lemon Juice", "sym_taken4"},
        {Recipe, "Clue Paper", "clue_taken3", "iner5"},
        {MixingBox, "Cocktail Mixing Box", "redbox_taken", "iner6"},
        {Dustbin, "Dustbin", "dustbin_taken", "iner7"},
        {CardCase, "Play Cards", "playcards_taken", "iner9"},
        {King, "King", "coin_taken4"},
        {Knife, "Knife", "knife_taken"},
        {Rook2, "Rook(Castle)", "coin_taken5"},
        {Bishop2, "Bishop", "coin_taken6"},
        {Knight2, "Knight(Horse)", "coin_taken7"},
        {Queen, "Queen", "coin_taken8"},
        {MiddleScrap, "Paper Piece", "piece_taken1", "iner8"},
        {Scrap1, "Paper Piece", "piece_taken2"},
        {Scrap2, "Paper Piece", "piece_taken3"},
        {Scrap3, "Paper Piece", "piece_taken4"},
        {Scrap4, "Paper Piece", "piece_taken5"},
        {Card1, "Play Card", "pcard_taken1"},
        {Card2, "Play Card", "pcard_taken2"},
        {Card3, "Play Card", "pcard_taken3"},
    };
}

// An item appears under takes here or is handed out in symbols.cpp, but not both. Frames must be
// written out, as labels do not give them: zoom1 to zoom27 sit 21 frames past their number, yet
// zoom28 is at 50, zoom29 at 49 and zoom30 at 20. The cards in iner9 can be taken only after
// allpiece_hitted, so the torn picture has to be finished first. Looking at iner2, iner5 or zoom25
// sets the clue that opens a lock or the mixing box to play.
std::vector<Scene> scenes() {
    return {
        {.label = "main1", .frame = 17, .records = Scene::Records::Label},
        {.label = "zoom30", .frame = 20, .back = "main1"},
        {.label = "zoom31", .frame = 21, .back = "main1"},
        {.label = "zoom2", .frame = 23, .back = "main1"},
        {.label = "zoom4", .frame = 25, .back = "main1", .takes = {Flute}},
        {.label = "zoom5", .frame = 26, .back = "main1", .takes = {Tankard}},
        {.label = "zoom8", .frame = 29, .back = "main1", .takes = {BrownBottle}},
        {.label = "zoom11", .frame = 32, .back = "main1", .takes = {TallBottle}},
        {.label = "zoom13", .frame = 34, .back = "main1"},
        {.label = "zoom14", .frame = 35, .back = "main1", .takes = {SugarSyrup}},
        {.label = "zoom19", .frame = 40, .back = "main1", .takes = {MixingBox}},
        {.label = "zoom25", .frame = 46, .back = "main1", .clues = {"clue_seen5"}},
        {.label = "zoom29", .frame = 49, .back = "main1"},

        {.label = "main2", .frame = 18},
        {.label = "zoom3", .frame = 24, .back = "main2"},
        {.label = "zoom6", .frame = 27, .back = "main2", .takes = {CocktailGlass}},
        {.label = "zoom9", .frame = 30, .back = "main2"},
        {.label = "zoom10", .frame = 31, .back = "main2", .takes = {RoundBottle}},
        {.label = "zoom16", .frame = 37, .back = "main2", .takes = {IceCube}},
        {.label = "zoom17", .frame = 38, .back = "main2"},
        {.label = "zoom20", .frame = 41, .back = "main2", .takes = {Dustbin}},
        {.label = "zoom21", .frame = 42, .back = "main2", .takes = {CardCase}},
        {.label = "zoom22", .frame = 43, .back = "main2"},
        {.label = "zoom23", .frame = 44, .back = "main2", .takes = {Knife}},
        {.label = "zoom27", .frame = 48, .back = "main2"},

        {.label = "main3", .frame = 19, .records = Scene::Records::Nothing},
        {.label = "zoom1", .frame = 22, .back = "main3", .takes = {GreetingCard}},
        {.label = "zoom7", .frame = 28, .back = "main3", .takes = {Tumbler}},
        {.label = "zoom12", .frame = 33, .back = "main3", .takes = {ConeBottle}},
        {.label = "zoom15", .frame = 36, .back = "main3"},
        {.label = "zoom18", .frame = 39, .back = "main3", .takes = {Recipe}},
        {.label = "zoom24", .frame = 45, .back = "main3"},
        {.label = "zoom26", .frame = 47, .back = "main3"},
        {.label = "zoom28", .frame = 50, .back = "main3"},

        {.label = "iner1", .frame = 57},
        {.label = "iner2", .frame = 58, .clues = {"clue_seen2"}},
        {.label = "iner3", .frame = 59},
        {.label = "iner4", .frame = 60, .shown = pieces("b", "ybottle_taken", 3)},
        {.label = "iner5", .frame = 61, .clues = {"redboxclue_seen"}},
        {.label = "iner6", .frame = 62},
        {.label = "iner7", .frame = 63},
        {.label = "iner8", .frame = 64},
        {.label = "iner9", .frame = 65, .takes = {Card1, Card2, Card3}, .takeGates = {"allpiece_hitted"}},
    };
}

// A rule with several flags waits for them all, so the dustbin stays until the five scraps are
// taken. An empty onClosing is not the same as leaving it out: empty keeps the items when their
// window closes, while leaving it out names no exception. The box goes once coin_taken8 is set,
// which is the Queen it yields.
std::vector<VanishRule> vanishRules() {
    return {
        {.items = {GreetingCard}, .when = {"puzzlesolved1"}},
        {.items = {RookPaper}, .when = {"puzzlesolved2"}},
        // The recipe never goes with its own window: it leaves with the box, or when a mixed drink is come back to.
        {.items = {Recipe}, .when = {"sugarsyrup_hitted"}, .onClosing = Items{}},
        {.items = {MixingBox, Recipe}, .when = {"coin_taken8"}, .onClosing = Items{MixingBox}},
        {.items = {MiddleScrap, CardCase}, .when = numbered("pcard_taken", 3)},
        {.items = {Dustbin}, .when = numbered("piece_taken", 5)},
        {.items = {Flute, Tankard, CocktailGlass, Tumbler}, .when = {"puzzlesolved3"}},
        {.items = {RoundBottle, TallBottle, ConeBottle}, .when = {"puzzlesolved4"}},
    };
}

}  // namespace

// The scene frames, 17 to 65, lie between the game page at 16 and the cong page at 67. Designated
// initializers must keep the order in which Level declares its fields, so a new field goes in at
// its declared place.
Level level() {
    return {
        .name = "level7",
        .flags = flags(),
        .items = items(),
        .pages = {.inst = 6, .game = 16, .cong = 67},
        .titleSlide = slideTo(440),
        .scenes = scenes(),
        .vanishRules = vanishRules(),
        .dropRules = dropRules(),
        .symbols = symbols(),
    };
}

}  // namespace level7

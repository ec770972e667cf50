/*
 * Lists which item may be dropped on which clip, in which scene, and the flag each drop sets. The
 * symbols wait on these same flags, so a name changed here must change there and in flags().
 */
#include "levels/level7/level7.h"

namespace level7 {
namespace {

// The state keeps the drinks in order: ice fits at frame 1, whisky at label a2, lemon juice at a3
// and syrup at a4. The gate is the flag set by the recipe's window, iner5.
DropRule ingredient(Item item, const State& stage, const Flag& flag) {
    return {.items = {item}, .scene = "iner6", .target = "redbox", .hit = "ihit", .state = stage, .flag = flag, .gates = {"redboxclue_seen"}};
}

}  // namespace

// The bottle needs all four glasses taken first. On the chess board paired men are
// interchangeable, so either bishop fits c4 or c3. There the flag number differs from the child's:
// c4 sets coin_hitted3 and c3 sets coin_hitted4.
std::vector<DropRule> dropRules() {
    return {
        {.items = {Knife}, .scene = "zoom24", .target = "chick", .hit = "khit", .flag = "knife_hitted"},
        ingredient(IceCube, onFrame(1), "cube_hitted"),
        ingredient(Whisky, onLabel("a2"), "wine_hitted"),
        ingredient(LemonJuice, onLabel("a3"), "juice_hitted"),
        ingredient(SugarSyrup, onLabel("a4"), "sugarsyrup_hitted"),
        {.items = {BrownBottle}, .scene = "iner3", .target = "gmc", .hit = "ghit", .flag = "brownbottle_hitted", .gates = numbered("glass_taken", 4)},

        {.scene = "iner8",
         .target = "pmc",
         .hit = "phit",
         .flag = "allpiece_hitted",
         .places = {{"p1", "piece_hitted1", {Scrap1}},
                    {"p2", "piece_hitted2", {Scrap2}},
                    {"p3", "piece_hitted3", {Scrap3}},
                    {"p4", "piece_hitted4", {Scrap4}}}},
        {.scene = "zoom22",
         .target = "cmc",
         .hit = "phit",
         .flag = "allpcard_hitted",
         .places = {{"p1", "pcard_hitted1", {Card1}}, {"p2", "pcard_hitted2", {Card2}}, {"p3", "pcard_hitted3", {Card3}}}},
        {.scene = "zoom28",
         .target = "hexMc",
         .flag = "allcoin_hitted",
         .overlap = DropRule::Overlap::Pixels,
         .places = {{"c1", "coin_hitted1", {King}, "hit1"},
                    {"c2", "coin_hitted2", {Queen}, "hit2"},
                    {"c4", "coin_hitted3", {Bishop1, Bishop2}, "hit3"},
                    {"c3", "coin_hitted4", {Bishop1, Bishop2}, "hit3a"},
                    {"c5", "coin_hitted5", {Knight1, Knight2}, "hit4"},
                    {"c6", "coin_hitted6", {Knight1, Knight2}, "hit4a"},
                    {"c8", "coin_hitted7", {Rook1, Rook2}, "hit5"},
                    {"c7", "coin_hitted8", {Rook1, Rook2}, "hit5a"}}},
    };
}

}  // namespace level7

/*
 * Describes level 3's locks, doors, loose items and drop targets as tables of chains, which
 * symbols() joins with the order puzzles and the two boards into one list. The chains do not call
 * one another; they meet through named flags and through items. The scales reward the
 * ShoppingList, the safe uses it up and rewards Glass, and the ice chest uses up Glass and rewards
 * the Spanner. A flag or item changed in one row must therefore be changed in its partners as
 * well.
 */
#include "levels/level3/level3.h"

namespace level3 {
namespace {

// The wheel locks, the openers and the hatch's click step all pass this, so a new row of those
// kinds needs it to match its neighbours.
constexpr Presses silent = Presses::Silent;

// A code holds one face number per wheel, counted from 1: the ice chest has twelve entries, each 1
// or 2. Three of the gates are opened further down: Clue2_Saw by the target with i7_hit, Clue3_Saw
// by the hatch's cue and Clue4_Saw by the candy box's cue.
std::vector<Chain> locks() {
    return {
        // The safe.
        WheelLock{.symbol = "arejhrtj_182",
                  .code = {12, 15, 18, 2, 2, 5, 7, 9},
                  .gates = {"Clue1_Saw"},
                  .solved = "num1_Corrected",
                  .usesUp = {ShoppingList},
                  .opening = lockedUntil(17),
                  .rewards = {ob(Glass)},
                  .presses = silent},
        // The ice chest, whose switches are wheels of two faces.
        WheelLock{.symbol = "aerjrtj_74",
                  .code = {2, 2, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1},
                  .gates = {"Clue2_Saw"},
                  .solved = "num2_Corrected",
                  .usesUp = {Glass},
                  .opening = lockedUntil(11),
                  .rewards = {ob(Spanner)},
                  .presses = silent},
        // The fruit caddy.
        WheelLock{.symbol = "sejurstur_234",
                  .code = {1, 2, 3, 4},
                  .gates = {"Clue3_Saw"},
                  .solved = "num3_Corrected",
                  .opening = lockedUntil(11),
                  .rewards = {ob(WoodenPiece)},
                  .presses = silent},
        // The sweet cabinet.
        WheelLock{.symbol = "sejhsrtj_205",
                  .code = {3, 4, 1, 2},
                  .gates = {"Clue4_Saw"},
                  .solved = "num4_Corrected",
                  .usesUp = {Candy1, Candy2, Candy3, Candy4},
                  .opening = lockedUntil(12),
                  .rewards = {ob(Symbol1)},
                  .presses = silent},
    };
}

// Fields go by position: symbol, flag, segment, rewards, presses. The reward list stays even when
// it is empty, as in the last row, because the presses follow it. Candy1 to Candy3 come from here
// and Candy4 from targets(); the sweet cabinet uses up all four.
std::vector<Chain> openers() {
    return {
        Opener{"arejer_283", "open1", lockedUntil(10), {ob(Weight1)}, silent},
        Opener{"shttyhubhcopy_278", "open3", lockedUntil(12), {ob(Coin1)}, silent},
        Opener{"arejercopy_286", "open4", lockedUntil(11), {ob(Pencil2)}, silent},
        Opener{"arejercopy2_316", "open5", lockedUntil(11), {ob(Lighter)}, silent},
        Opener{"aerjrtjcopy_87", "open6", lockedUntil(12), {ob(Candy1)}, silent},
        Opener{"sejursturcopy_216", "open7", lockedUntil(10), {ob(Candy2)}, silent},
        Opener{"ERJDTYK_222", "open8", lockedUntil(13), {ob(Candy3)}, silent},
        Opener{"arejercopy3_322", "open9", lockedUntil(12), {ob(Symbol3)}, silent},
        // The blind over the sockets. It shares its flag with the hatch, so opening either opens both.
        Opener{"uyjhjk_27", "open10", lockedUntil(7), {}, silent},
    };
}

// Numbered families are spread over several tables: Weight1 comes from an opener, but Weight2 and
// Weight3 from here. Look through the other tables before adding or moving a piece, or it may be
// given twice.
std::vector<Chain> takeClips() {
    return {
        TakeClip{"Symbol2_345", ob(Weight2)},  TakeClip{"Symbol4_346", ob(Weight3)},  TakeClip{"Symbol5_347", ob(Bottle)},
        TakeClip{"Symbol7_212", ob(Pencil1)},  TakeClip{"Symbol8_72", ob(Pencil3)},   TakeClip{"Symbol10_349", ob(Blade)},
        TakeClip{"Symbol17_357", ob(Symbol2)}, TakeClip{"Symbol20_359", ob(Symbol4)}, TakeClip{"Symbol21_362", ob(Symbol5)},
        TakeClip{"Symbol24_364", ob(Cheese)},  TakeClip{"Symbol42_366", ob(Coin2)},   TakeClip{"Symbol49_64", ob(Box)},
    };
}

// The steps of a chain cut its timeline into segments that follow on without a gap. The scales
// stop at 19, then run from 20 to 37, 38 to 54 and 55 to 78, so a longer step shifts all later
// ones. The hatch's cue sits on 51, the stop of its click step, and must move with it.
std::vector<Chain> targets() {
    return {
        // The scales.
        Chain{.symbol = "stjdy_331",
              .steps = {DropStep{"i1_hit", lockedUntil(19)}, DropStep{"i2_hit", lockedUntil(37, 20)}, DropStep{"i3_hit", lockedUntil(54, 38)},
                        DropStep{"i4_hit", lockedUntil(78, 55)}},
              .rewards = {ob(ShoppingList)}},
        // The prize machine.
        Chain{.symbol = "arejht_167",
              .steps = {DropStep{"i8_hit", lockedUntil(5)}, DropStep{"i9_hit", lockedUntil(9, 6)}, DropStep{"i31_hit", lockedUntil(96, 10)}},
              .rewards = {ob(Frame)}},
        // The hatch.
        Chain{.symbol = "AREJRE_77",
              .steps = {DropStep{"i29_hit", lockedUntil(31)}, ClickStep{"open10", lockedUntil(51, 32), silent}},
              .cues = {{.frame = 51, .sets = {"Clue3_Saw"}}}},
        Target{.symbol = "aerjhrst_367", .flag = "i7_hit", .segment = lockedUntil(45), .clues = {"Clue2_Saw"}},
        Target{"dfdffh_394", "i17_hit", lockedUntil(214), {Reward(Candy4, "ob1")}},
        Target{.symbol = "srjsyr_411", .flag = "i16_hit6", .segment = lockedUntil(49), .rewards = {ob(Symbol6)}, .givesBack = Blade},
    };
}

// A cue has to lie within the frames that its chain plays. The candy box stops on frame 2 once its
// chocolates are taken and on frame 3 after the drop, where Clue4_Saw is set. The cut gives the
// Blade back on frame 22, ahead of its stop at 35.
std::vector<Chain> groups() {
    return {
        // The frame.
        Target{.symbol = "esrjsrtj_372",
               .flag = "symbolhitsolved",
               .segment = lockedUntil(13),
               .rewards = {ob(Handle)},
               .slots = pieces("i", "symbol_hit", 3)},
        PieceAnimation{"PencilSlot1", "", 8},
        PieceAnimation{"PencilSlot2", "", 8},
        PieceAnimation{"PencilSlot3", "", 8},

        // The candy box. A cut locks nothing; if its window closes first, the change of scene gives the Blade back.
        Chain{.symbol = "dfvfn_404",
              .steps = {Step{.done = numbered("chocky_taken", 4), .segment = {.stop = 2}}, DropStep{"symbolhitsolved2", {.stop = 3}}},
              .shown = pieces("k", "chocky_taken", 4),
              .slots = pieces("i", "i16_hit", 4),
              .cues = {{.frame = 3, .sets = {"Clue4_Saw"}}}},
        Chain{.symbol = "SXDS_405", .steps = {Step{.segment = {.stop = 35}}}, .cues = {{.frame = 22, .givesBack = Blade}}},

        PieceAnimation{"SymbolSocket", "", 8},
    };
}

}  // namespace

// The last group is a braced list because tileBoard() and pairBoard() each return a single Chain,
// while the tables above are vectors.
std::vector<Chain> symbols() {
    return joined({locks(), openers(), takeClips(), targets(), groups(), orderPuzzles(), {tileBoard(), pairBoard()}});
}

}  // namespace level3

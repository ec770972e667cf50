/*
 * Describes the level's animated symbols as chains: what each waits for, which frames it then
 * plays, and what it gives. Steps wait for a click, a solved lock or a flag set by a drop rule,
 * and their rewards and flags open the way to other chains. Where a chain has several steps, each
 * segment starts one frame after the last one ended. The lists are split by kind and joined in
 * symbols(), together with the chains built by shark() and places().
 */
#include "levels/level1/level1.h"

namespace level1 {
namespace {

// The gates keep a lock from being solved before its clue or cover has been dealt with: three
// wheel locks wait for a clue seen in a scene, one for the clue on the insect board, and "open2"
// and "open3" come from two of the openers. A code is a list of wheel positions, not of digits, as
// the 10 in the last wheel lock shows. In the order puzzle, the number of buttons must match the
// names strung together, S1 to S26.
std::vector<Chain> puzzles() {
    return {
        WheelLock{.symbol = "Symbol31copy_107",
                  .code = {5, 3, 4, 2},
                  .gates = {"clue_seen1"},
                  .solved = "puzzlesolved1",
                  .opening = lockedUntil(11),
                  .rewards = {Egg3}},
        WheelLock{.symbol = "xsdfkcopy_228",
                  .code = {1, 6, 9, 6},
                  .gates = {"clue_seen2"},
                  .solved = "puzzlesolved2",
                  .opening = lockedUntil(11),
                  .rewards = {ChartScroll}},
        WheelLock{.symbol = "Symbol35copy3_244",
                  .code = {8, 3, 2, 1},
                  .gates = {"clue_seen4"},
                  .solved = "puzzlesolved4",
                  .opening = lockedUntil(11),
                  .rewards = {LockedScroll}},
        WheelLock{.symbol = "Symbol62_215",
                  .code = {1, 3, 4, 2},
                  .gates = {"open3"},
                  .solved = "puzzlesolved5",
                  .opening = lockedUntil(13),
                  .rewards = {Meat}},
        WheelLock{.symbol = "Symbol1copy19_322",
                  .code = {9, 5, 8, 10},
                  .gates = {"clue_seen6"},
                  .solved = "puzzlesolved6",
                  .opening = lockedUntil(4),
                  .rewards = {Bullet1, Bullet2}},
        // The flash is too short to see, so each tile's pressed look lingers; the trail shows how far an entry has come.
        OrderPuzzle{.symbol = "Symbol28copy2_254",
                    .buttons = 26,
                    .correctstring = "S1S2S3S4S5S6S7S8S9S10S11S12S13S14S15S16S17S18S19S20S21S22S23S24S25S26",
                    .gates = {"open2"},
                    .arming = OrderPuzzle::Arming::OnlyWithGates,
                    .flash = 50ms,
                    .progress = "trail",
                    .afterglow = "glow",
                    .lingers = 480ms,
                    .rightPresses = Presses::Click,
                    .solved = "puzzlesolved3",
                    .opening = lockedUntil(10),
                    .rewards = {Gun}},
    };
}

// Two openers give no item, since their flags are the result: "open2" arms the order puzzle and
// "open3" gates the lock that holds the meat. The bomb box waits for "failure", which comes with
// the third click on the gun: the first two raise the bullet count to 2, and the next finds it
// there.
std::vector<Chain> openers() {
    return {
        TakeClip{"dfgr_64", Hacksaw},
        Opener{"Symbol26_83", "open1", lockedUntil(12), {Scissor}},
        Opener{"hjk_410", "open2", lockedUntil(16)},
        Opener{"ScrollCover", "open3", lockedUntil(15)},
        Opener{"wqwjkdcopy_445", "open8", lockedUntil(38), {CabinetKey}},
        // The bomb box opens only for a player who has missed the shark.
        Chain{.symbol = "ghng_109",
              .steps = {ClickStep{.flag = "open5", .segment = lockedUntil(14), .gates = {"failure"}}},
              .rewards = {Bomb},
              .shown = {{"tmc", "failure"}}},
    };
}

// Each drop flag here is set by a rule in dropRules(). The cabinet shows how steps share one
// timeline: the click plays up to frame 9, and the key's segment runs from 10 to 38. Lengthening a
// step means moving the start of the next. The axe is given back to match its drop rule, which
// keeps it for the boat.
std::vector<Chain> targets() {
    return {
        Target{"Symbol4copy9_67", "tool_hitted", lockedUntil(23), {Paddle}},
        Target{"Symbol4copy10_41", "hacksaw_hitted", lockedUntil(61), {Bug2}},
        Target{"Symbol11copy4_24", "watertin_hitted", lockedUntil(44), {FilledCan}},
        Target{"Symbol27_350", "worm_hitted", lockedUntil(19), {Egg4}},
        Target{"Symbol1copy26_45", "key_hitted1", lockedUntil(30)},
        Target{.symbol = "Symbol29copy_103", .flag = "axe_hitted", .segment = lockedUntil(52), .rewards = {Worm}, .givesBack = Axe},
        // The cabinet.
        Chain{.symbol = "Symbol16copy_321",
              .steps = {ClickStep{"open4", lockedUntil(9)}, DropStep{"key_hitted2", lockedUntil(38, 10)}},
              .rewards = {Box}},
        // The planter.
        Chain{.symbol = "Symbol25copy3_70",
              .steps = {DropStep{"readywater_hitted", lockedUntil(133)}, DropStep{"scissor_hitted", lockedUntil(209, 134)}},
              .rewards = {Flower1, Flower2, Flower3, Flower4}},
        // The gun: opened, loaded twice and closed.
        Chain{.symbol = "ghg_446",
              .steps = {ClickStep{"open6", lockedUntil(10)}, DropStep{"bullet_hitted1", lockedUntil(20, 11)},
                        DropStep{"bullet_hitted2", lockedUntil(30, 21)}, ClickStep{"open7", lockedUntil(55, 31)}},
              .rewards = {LoadedGun}},
    };
}

// A board's target waits for the flag of the whole group, while its pieces wait for their own.
// Flowers have fixed places, so plain piece animations do; those of the beetles and eggs come from
// places(), which picks the picture. The insect board yields a clue instead of an item, and that
// clue gates the lock with the chart scroll.
std::vector<Chain> groups() {
    return {
        Target{"gtvcrh_86", "allflower_hitted", lockedUntil(13), {Egg1, Bug3}},
        PieceAnimation{"uyyyhr_88", "flower_hitted1", 15},
        PieceAnimation{"_4rt_91", "flower_hitted2", 12},
        PieceAnimation{"mnm_90", "flower_hitted3", 10},
        PieceAnimation{"wde_92", "flower_hitted4", 12},

        Target{.symbol = "Symbol27copy3_97", .flag = "allbug_hitted", .segment = lockedUntil(14), .clues = {"clue_seen2"}},

        Target{"hbuk_54", "allegg_hitted", lockedUntil(15), {DoorKey}},
    };
}

// Both endings of shark() set "success", which gates the drops on the boat. Paddle and axe then
// play their pieces, and "allobject_hitted" lets the exit animation run; it names no frame to
// unlock the input.
std::vector<Chain> finale() {
    return {
        shark(),
        // The shot holds the input for its first 16 frames; its red cross lingers on to 75.
        LockedAnimation{"wwere3copy2_369", {.lock = 2, .unlock = 16, .stop = 75}},
        PieceAnimation{"hjndcdvc_392", "object_hitted1", 18},
        PieceAnimation{"juk_344", "object_hitted2", 29},
        ExitAnimation{"HHJF_401", {"allobject_hitted"}, {.lock = 2, .stop = 135}},
    };
}

}  // namespace

// A chain reaches the level only through this list, so a new group must be added here.
std::vector<Chain> symbols() {
    return joined({puzzles(), openers(), targets(), groups(), places(), finale()});
}

}  // namespace level1

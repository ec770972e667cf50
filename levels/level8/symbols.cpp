/*
 * Lists the chains of level 8 as data, and symbols() joins them with the lever board and the
 * single chains into one table. WheelLock, Target, Opener and PieceAnimation are shorthands that
 * convert to a Chain. The entries depend on one another by name: a flag of one is a gate of
 * another, and a piece rewarded in one place is used up in another, so a renamed flag or piece has
 * to change at both ends.
 */
#include "levels/level8/level8.h"

namespace level8 {
namespace {

// The later locks are linked through their pieces: HATJSTcopy3_192 uses up Phone and yields
// PowderPocket, rsjrt_397 uses that up and yields FloatBottle, and HATJSTcopy4_400 uses that up
// and yields Key.
std::vector<Chain> wheelLocks() {
    return {
        WheelLock{.symbol = "rah_169",
                  .code = {2, 4, 1, 3},
                  .gates = {"clue1"},
                  .solved = "puzzlesolved1",
                  .opening = lockedUntil(13),
                  .rewards = {Lever1}},
        WheelLock{.symbol = "HATJST_368",
                  .code = {3, 4, 2, 1},
                  .gates = {"clue2", "clue3", "clue4", "clue5"},
                  .solved = "puzzlesolved2",
                  .opening = lockedUntil(14),
                  .rewards = {Lever3}},
        WheelLock{.symbol = "wgawh_383",
                  .code = {2, 4, 1, 3},
                  .gates = {"clue6"},
                  .solved = "puzzlesolved3",
                  .usesUp = {HotCup},
                  .opening = {.stop = 14},
                  .rewards = {Symbol2}},
        WheelLock{.symbol = "wgawhcopy_392",
                  .code = {7, 5, 9, 8},
                  .gates = {"open19"},
                  .solved = "puzzlesolved4",
                  .opening = lockedUntil(15),
                  .rewards = {Symbol3}},
        WheelLock{.symbol = "easej_449", .code = {2, 4, 3, 5}, .gates = {"clue7"}, .solved = "puzzlesolved5", .opening = lockedUntil(14)},
        WheelLock{.symbol = "HATJSTcopy3_192",
                  .code = {9, 8, 4, 6},
                  .gates = {"objtaken25"},
                  .solved = "puzzlesolved6",
                  .usesUp = {Phone},
                  .opening = lockedUntil(11),
                  .rewards = {PowderPocket}},
        WheelLock{.symbol = "rsjrt_397",
                  .code = {2, 5, 10, 13},
                  .gates = {"hitFin15"},
                  .solved = "puzzlesolved7",
                  .usesUp = {PowderPocket},
                  .opening = lockedUntil(13),
                  .rewards = {FloatBottle}},
        WheelLock{.symbol = "HATJSTcopy4_400",
                  .code = {2, 1, 4, 3},
                  .gates = {"hitFin17"},
                  .solved = "puzzlesolved8",
                  .usesUp = {FloatBottle},
                  .opening = lockedUntil(15),
                  .rewards = {Key},
                  .wheels = "L"},
    };
}

// Three flags here are gates in wheelLocks(): open19, hitFin15 and hitFin17. HotCup, given by
// vryhcopy2_416, is used up by wgawh_383. In sxcdsa_390 the first step ends at 20 and the second
// names 21, so a change to one bound needs a change to the other.
std::vector<Chain> targets() {
    return {
        Chain{.symbol = "HATJSTcopy2_433", .slots = symbolSlots()},
        PieceAnimation{.symbol = "ert_439", .last = 21},
        Target{.symbol = "vryhcopy2_416", .flag = "hitFin6", .segment = lockedUntil(26), .rewards = {HotCup}},
        Chain{.symbol = "sxcdsa_390", .steps = {ClickStep{"open4", lockedUntil(20)}, DropStep{"open20", lockedUntil(60, 21)}}, .rewards = {Brush}},
        Target{.symbol = "aherdah_417", .flag = "open19", .segment = lockedUntil(27)},
        Target{.symbol = "tjrswtj_474", .flag = "hitFin15", .segment = lockedUntil(35)},
        Target{.symbol = "tjsrf_479", .flag = "hitFin17", .segment = lockedUntil(43)},
        // Input stays off until the hand-over.
        Chain{.symbol = "arhj_141", .steps = {DropStep{"hitFin18", {.lock = 2, .stop = 55}}}, .ending = Chain::Ending::Exits},
    };
}

// Symbol4 comes from here, Symbol1 from the lever board, Symbol2 and Symbol3 from the wheel locks.
std::vector<Chain> openers() {
    return {
        Opener{.symbol = "sjusrt_155", .flag = "open1", .opening = lockedUntil(16)},
        Opener{.symbol = "ewgarewh_361", .flag = "open2", .opening = lockedUntil(15)},
        Opener{.symbol = "raehraedh_160", .flag = "open5", .opening = lockedUntil(11), .rewards = {Symbol4}},
    };
}

}  // namespace

// sequentialLock() returns one Chain, not a list, hence the inner braces.
std::vector<Chain> symbols() {
    return joined<Chain>({wheelLocks(), targets(), openers(), leverBoard(), {sequentialLock(), dotPattern()}});
}

}  // namespace level8

/*
 * Builds the list of chains that make up the level's playable symbols, each naming a clip, the
 * steps it waits for and the items it gives. The groups are linked only by flag and item names:
 * one chain sets a flag or hands out an item that another lists under its gates, steps or usesUp.
 * A renamed flag therefore has to change in every place that uses it.
 */
#include "levels/level6/level6.h"

namespace level6 {
namespace {

// The last three locks form a run through their items: MazePaper is used up for Tab, Tab for
// RopePaper, and RopePaper for Crowbar. The Tab lock also waits for open4, which phone_282 sets in
// openers(). The lock that yields OwlPaper has no gates, so no flag holds it back.
std::vector<Chain> puzzles() {
    return {
        // The comet's trail on the casket lights a star for each sign of the entry, and goes dark when it is emptied.
        OrderPuzzle{.symbol = "wAE_118",
                    .buttons = 6,
                    .correctstring = "S3S2S6S1S4S5",
                    .gates = {"clue_seen1"},
                    .progress = "trail",
                    .solved = "puzzlesolved1",
                    .opening = lockedUntil(21),
                    .rewards = {SunBadge}},
        // The badge cabinet. Open, it only pictures the panel, which is worked in a close-up of its own.
        Chain{.symbol = "ewA__128",
              .steps = {WheelStep{.code = {9, 6, 8}, .gates = {"clue_seen2"}, .solved = "puzzlesolved2", .opening = lockedUntil(25)},
                        DropStep{"allmedal_hitted", {.stop = 30}}},
              .shown = pieces("m", "medal_hitted", 5)},
        WheelLock{.symbol = "raehtsj_188",
                  .code = {5, 7, 4},
                  .gates = {"clue_seen3"},
                  .solved = "puzzlesolved3",
                  .opening = lockedUntil(21),
                  .rewards = {Book2}},
        WheelLock{.symbol = "raehtsjcopy_221", .code = {7, 5, 3, 2}, .solved = "puzzlesolved4", .opening = lockedUntil(21), .rewards = {OwlPaper}},
        WheelLock{.symbol = "EWta_167",
                  .code = {4, 2, 3, 1},
                  .gates = {"clue_seen6"},
                  .solved = "puzzlesolved6",
                  .usesUp = {MazePaper},
                  .opening = lockedUntil(20),
                  .rewards = {Tab}},
        WheelLock{.symbol = "gqawh_206",
                  .code = {2, 1, 4, 3, 5, 2},
                  .gates = {"open4"},
                  .solved = "puzzlesolved7",
                  .usesUp = {Tab},
                  .opening = lockedUntil(20),
                  .rewards = {RopePaper}},
        WheelLock{.symbol = "tjdy_copy4_172",
                  .code = {1, 3, 2, 4},
                  .gates = {"clue_seen8"},
                  .solved = "puzzlesolved8",
                  .usesUp = {RopePaper},
                  .opening = lockedUntil(15),
                  .rewards = {Crowbar}},
    };
}

// Of these flags, open4 is also a gate in puzzles(), so that opener has to be worked before the
// Tab lock can be solved.
std::vector<Chain> openers() {
    return {
        TakeClip{"tjdy_copy2_179", Handle},
        Opener{"ZXZXAXXcopy2_264", "open2", lockedUntil(18), {MoonBadge}},
        Opener{"ppppppppp_250", "open3", lockedUntil(6)},
        Opener{"phone_282", "open4", lockedUntil(6)},
        Opener{"xjttkty_284", "open5", lockedUntil(14), {DoorKey}},
    };
}

// Where a chain has two steps, the second segment starts one frame after the first stops: the
// globe plays to 11 for the handle, then from 12 to 23 for the turn. The five medal flags also
// drive the pieces shown on the badge cabinet in puzzles().
std::vector<Chain> targets() {
    return {
        Target{"AWHAER_214", "crowbar_hitted", lockedUntil(50), {Box}},
        Target{"Symbol41copy2_202", "skey_hitted", lockedUntil(21), {MazePaper}},
        // The globe: its handle is fitted, then turned.
        Chain{.symbol = "tjdy_copy_25",
              .steps = {DropStep{"handle_hitted", lockedUntil(11)}, ClickStep{"open1", lockedUntil(23, 12)}},
              .rewards = {LeafBadge}},

        Target{"EWGTAEJ_237", "allmedal_hitted", lockedUntil(18), {Book1}},
        PieceAnimation{"egarh_243", "medal_hitted1", 16},
        PieceAnimation{"W_242", "medal_hitted2", 16},
        PieceAnimation{"AWH_240", "medal_hitted3", 17},
        PieceAnimation{"EWH_239", "medal_hitted4", 16},
        PieceAnimation{"WAE3HAER_241", "medal_hitted5", 16},
    };
}

// The key must be dropped before the click counts. That click sets open6, the flag the exit
// animation waits for, and moves to main3.
std::vector<Chain> wayOut() {
    return {
        Chain{.symbol = "rahaers_245",
              .steps = {DropStep{"key_hitted", lockedUntil(11)}, ClickStep{.flag = "open6", .segment = {.stop = 11}, .goTo = "main3"}}},
        ExitAnimation{"str_220", {"open6"}, {.lock = 17, .stop = 78}, "a2"},
    };
}

}  // namespace

std::vector<Chain> symbols() {
    return joined({puzzles(), openers(), targets(), bookHolder(), wayOut()});
}

}  // namespace level6

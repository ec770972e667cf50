/*
 * Lists the animated symbols of level 2 with the flags they wait for, the flags they set, the
 * frames where they stop and the items they give. Four groups cover locks, clickable openers, drop
 * targets and sets of pieces, and symbols() flattens them into one list. The order of play is not
 * the order of the lists: it arises from gates and rewards, where one symbol gives the item or
 * flag that another needs.
 */
#include "levels/level2/level2.h"

namespace level2 {
namespace {

std::vector<Chain> locks() {
    // The second lock shows the chain: open4 is its gate, the code 4, 3, 5, 2 uses up FlowerPaper
    // and gives MapPaper, whose window records clue3, the gate of the third lock. In the final
    // mechanism the wheel step opens as far as frame 21, the same frame where switchPanel() stops
    // and thrownSwitches() draws, so these three numbers must change together.
    return {
        // Class, code, gates, solved flag, the clue that it uses up, opening and reward.
        WheelLock{"harh_57", {10, 4, 4, 6}, {"clue1"}, "puzzlesolved1", {DominoPaper}, lockedUntil(10), {Comb5}},
        WheelLock{"Symbol1copy20_42", {4, 3, 5, 2}, {"open4"}, "puzzlesolved2", {FlowerPaper}, lockedUntil(12), {MapPaper}},
        WheelLock{"ssrtcopy_27", {3, 6}, {"clue3"}, "puzzlesolved3", {MapPaper}, lockedUntil(12), {BrassHandle}},
        WheelLock{"TJSRT_243", {2, 4, 6, 5, 7}, {"open5"}, "puzzlesolved4", {Scroll}, lockedUntil(9), {Book}},
        WheelLock{"Symbol32_253", {10, 7, 1, 1}, {"open6"}, "puzzlesolved5", {Book}, lockedUntil(11), {StarSymbol}},
        WheelLock{"TJSRTcopy_235", {4, 2, 1, 3}, {"Clue9_Saw"}, "puzzlesolved6", {CutPaper}, lockedUntil(11), {Knife}},
        WheelLock{"Symbol52_279", {2, 6, 4, 7}, {"open7"}, "puzzlesolved7", {SongPaper}, lockedUntil(12), {IdCard}},
        // The laptop, whose last frame shows the final mechanism's code.
        Chain{.symbol = "LAPTOP_282",
              .steps = {ClickStep{"open33", {.stop = 2}}, WheelStep{.code = {9, 6, 7, 9},
                                                                    .gates = {"Clue11_Saw"},
                                                                    .solved = "puzzlesolved8",
                                                                    .usesUp = {IdCard},
                                                                    .opening = {.stop = 3},
                                                                    .wheels = "L"}}},
        // The final mechanism.
        Chain{.symbol = "Symbol4_287",
              .steps = {WheelStep{.code = {6, 3, 8, 9}, .gates = {"key_hitted3"}, .solved = "puzzlesolved9", .opening = lockedUntil(21)},
                        switchPanel()},
              .cues = {thrownSwitches()}},
    };
}

std::vector<Chain> openers() {
    // The first three give an item outright. The other four give none, but their flags are the
    // gates of the locks that set puzzlesolved2, 4, 5 and 7.
    return {
        Opener{"harhcopy_79", "open1", lockedUntil(11), {Comb4}},
        Opener{"Symbol49_281", "open2", lockedUntil(10), {CutPaper}},
        Opener{"Symbol51_276", "open3", lockedUntil(9), {SongPaper}},
        // These stand in inner windows and uncover the codes of their locks.
        Opener{"ghghhnhmj_341", "open4", lockedUntil(10)},
        Opener{"Symbol1_346", "open5", lockedUntil(10)},
        Opener{"sprite9copy_354", "open6", lockedUntil(5)},
        Opener{"Symbol2copy20_356", "open7", lockedUntil(10)},
    };
}

std::vector<Chain> targets() {
    // Comb2 needs a named Reward because its companion has to be set; the other rewards here are
    // given as bare items.
    Reward dripping(Comb2);
    dripping.companion = "nk";
    // The rows follow the first eight drop rules, flag for flag. The last three form a chain:
    // Knife sets key_hitted1 and yields Key, Key yields FluePlug, and FluePlug sets key_hitted3,
    // the gate of the final mechanism's wheels.
    return {
        Target{"Symbol6_74", "syringe_hitted", lockedUntil(24), {NetStick}},
        Target{"ste_85", "lighter_hitted", lockedUntil(20), {dripping}},
        Target{"XCXCcopy_14", "cloth_hitted", lockedUntil(29)},
        Target{"Symbol2_242", "cutter_hitted", lockedUntil(86), {Scroll}},
        Target{"XCXCcopy2_214", "zip_hitted", lockedUntil(29)},
        Target{"Symbol48_265", "key_hitted1", lockedUntil(57), {Key}},
        Target{"VYH_218", "key_hitted2", lockedUntil(34), {FluePlug}},
        Target{"rae_300", "key_hitted3", lockedUntil(12)},
    };
}

std::vector<Chain> groups() {
    // Each piece plays on its own flag, while the set's flag drives the larger symbol:
    // allbuttons_hitted yields FlowerPaper and allcoins_hitted starts the tile board. The exit
    // needs both the three wheels and the thrown switches.
    return {
        Target{"Symbol2copy19_89", "allbuttons_hitted", lockedUntil(12), {FlowerPaper}},
        PieceAnimation{"dfcdefc_91", "button_hitted1", 10},
        PieceAnimation{"sdfdgf_92", "button_hitted2", 13},
        PieceAnimation{"edre_93", "button_hitted3", 10},
        PieceAnimation{"eedfedf_94", "button_hitted4", 10},
        PieceAnimation{"cvcfbg_95", "button_hitted5", 10},

        tileBoard(),
        PieceAnimation{"efdefd_272", "coin_hitted1", 10},
        PieceAnimation{"dfffdf_273", "coin_hitted2", 11},

        ExitAnimation{"jbtuj_315", {"allitems_hitted", "puzzlesolved10"}, {.lock = 2, .stop = 43}},
        PieceAnimation{"dvdffvg_324", "item_hitted1", 12},
        PieceAnimation{"cdcdxc_325", "item_hitted2", 12},
        PieceAnimation{"vdvdfv_326", "item_hitted3", 11},
    };
}

}  // namespace

std::vector<Chain> symbols() {
    return joined({locks(), openers(), targets(), groups()});
}

}  // namespace level2

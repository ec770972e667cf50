#include "levels/level5/level5.h"

namespace level5 {

std::vector<Chain> symbols() {
    return {
        // The nursery
        Opener{"xjttkty_13", "open1", lockedUntil(18), {Dress1, Dress2}},
        Opener{"xjttktycopy_210", "open2", lockedUntil(20), {Dress3, Dress4}},
        // The beads under the doll's house gable light one for each right press, and all go dark when the entry starts anew.
        OrderPuzzle{.symbol = "zrhstjs_213",
                    .buttons = 9,
                    .correctstring = "S3S7S5S1S9",
                    .gates = {"clue_seen1"},
                    .progress = "beadrow",
                    .solved = "puzzlesolved1",
                    .opening = lockedUntil(12),
                    .rewards = {Dolls}},
        WheelLock{.symbol = "dydy_186",
                  .code = {1, 3, 2, 4, 2, 1, 3, 4},
                  .gates = {"clue_seen3"},
                  .solved = "puzzlesolved3",
                  .usesUp = {CluePaper},
                  .opening = lockedUntil(15),
                  .rewards = {RoundButton1}},
        Target{.symbol = "tjsrk_218", .flag = "allbutton_hitted", .segment = {.stop = 2}, .shown = pieces("b", "button_hitted", 3)},
        WheelLock{.symbol = "rstejcopy_42",
                  .code = {6, 8, 10, 4},
                  .gates = {"allbutton_hitted"},
                  .solved = "puzzlesolved7",
                  .opening = lockedUntil(10),
                  .rewards = {SquareButton1}},

        // The dye laboratory
        WheelLock{.symbol = "dydycopy_227",
                  .code = {3, 4, 2},
                  .gates = {"clue_seen6"},
                  .solved = "puzzlesolved6",
                  .opening = lockedUntil(15),
                  .rewards = {Chemical1}},
        WheelLock{.symbol = "ae_234",
                  .code = {4, 3, 2},
                  .gates = {"syrup_hitted3"},
                  .solved = "puzzlesolved5",
                  .usesUp = {TestTubes},
                  .opening = lockedUntil(15),
                  .rewards = {SquareButton4}},
        Target{"sjrt_45", "sdriver_hitted", lockedUntil(95), {TestTubes}},

        // The workshop
        Opener{"xjttktycopy2_181", "open3", lockedUntil(20), {Dress5, Dress6}},
        WheelLock{.symbol = "rstej_38",
                  .code = {2, 4, 3, 1},
                  .gates = {"clue_seen2"},
                  .solved = "puzzlesolved2",
                  .opening = lockedUntil(10),
                  .rewards = {CluePaper}},
        // A thread is stitched from stud to stud, from the spool on, for each right press, and is pulled out when the
        // entry starts anew.
        OrderPuzzle{.symbol = "tjsrt_196",
                    .buttons = 9,
                    .correctstring = "S9S7S2S6S3",
                    .gates = {"clue_seen4"},
                    .progress = "stitches",
                    .solved = "puzzlesolved4",
                    .opening = lockedUntil(12),
                    .rewards = {ScrewDriver}},
        Target{"rae_239", "hacksaw_hitted", lockedUntil(35), {SquareButton2}},
        Target{.symbol = "raekrs_69", .flag = "allabut_hitted", .segment = lockedUntil(11), .rewards = {Key}, .shown = pieces("a", "abut_hitted", 4)},
        // The door never unlocks input: the exit animation takes over in the room view.
        Chain{.symbol = "tsjsrcopy_252", .steps = {DropStep{"key_hitted", {.lock = 2, .stop = 22}}}, .cues = {{.frame = 22, .goTo = "main3"}}},
        ExitAnimation{"tsjsr_242", {"key_hitted"}, {.lock = 23, .stop = 43}, "a2"},

        // The windows
        Target{.symbol = "rjstr_214",
               .flag = "alldress_hitted",
               .segment = lockedUntil(15),
               .rewards = {SquareButton3},
               .shown = pieces("d", "dress_hitted", 6)},
        Chain{.symbol = "aew_335",
              .steps = {DropStep{"syrup_hitted1", lockedUntil(35)}, DropStep{"syrup_hitted2", lockedUntil(70, 36)},
                        DropStep{"syrup_hitted3", lockedUntil(110, 71)}}},
    };
}

}  // namespace level5

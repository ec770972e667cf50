/*
 * Builds level 4's chains: puzzles, mechanisms seen both close up and in a room, single targets,
 * and the windows in which carried items are worked on. Flags and rewards lead from one to the
 * next. The bulb panel rewards the Fuse, whose drop sets fuse_hitted; that opens the gate of the
 * eight-wheel lock, which rewards the SluiceLever, and its drop starts the sluice that ends the
 * level.
 */
#include "levels/level4/level4.h"
#include "runtime/mechanism.h"

namespace level4 {
namespace {

// Each lock waits on a flag from elsewhere: clue_seen2 and clue_seen4 come with scenes, open7 from
// the mouse hole and fuse_hitted from a drop.
std::vector<Chain> puzzles() {
    return {
        tileBoard(),
        bulbPanel(),
        WheelLock{.symbol = "rhstjsr_142",
                  .code = {2, 4, 5, 4, 3},
                  .gates = {"clue_seen2"},
                  .solved = "puzzlesolved2",
                  .opening = lockedUntil(15),
                  .rewards = {Battery2, Bulb1}},
        WheelLock{.symbol = "rhstjsrcopy_24",
                  .code = {8, 6, 9, 10},
                  .gates = {"open7"},
                  .solved = "puzzlesolved3",
                  .opening = lockedUntil(15),
                  .rewards = {Bulb2, CluePaper}},
        WheelLock{.symbol = "sjsrtkcopy_224",
                  .code = {2, 4, 1, 3},
                  .gates = {"clue_seen4"},
                  .solved = "puzzlesolved4",
                  .opening = lockedUntil(16),
                  .rewards = {Bulb3}},
        WheelLock{.symbol = "sdfkcopy_159",
                  .code = {3, 6, 8, 11, 5, 2, 7, 4},
                  .gates = {"fuse_hitted"},
                  .solved = "puzzlesolved5",
                  .opening = lockedUntil(15),
                  .rewards = {SluiceLever}},
    };
}

/// The room view's likeness of a mechanism: it shows the same state and offers the same rewards, but nothing
/// plays it.
Chain twinOf(const Chain& mechanism, const std::string& symbol) {
    // Cues are left out on purpose of the copy's role: the gate's cue gives the Tool back, and a
    // twin that carried it would do so a second time.
    Chain twin{.symbol = symbol, .rewards = mechanism.rewards, .hidden = mechanism.hidden};
    // Only the stop is kept, not the lock: the gate's second step, lockedUntil(55, 11), becomes a
    // plain stop at 55, so the twin holds no input.
    for (const Step& step : mechanism.steps) twin.steps.push_back({.done = step.done, .segment = {.stop = step.segment.stop}});
    return twin;
}

// The two views differ only in their last frame, 42 and 41. That frame must not fall below 26,
// where the third step begins. Both run on the same flags, so progress in one shows in the other.
Chain mouseHole(const std::string& symbol, int last) {
    return {.symbol = symbol,
            .steps = {DropStep{"car_hitted", lockedUntil(11)}, DropStep{"joystick_hitted", lockedUntil(25, 12)},
                      ClickStep{"open7", lockedUntil(last, 26)}}};
}

/// Each of these is there twice: in its close-up and in its room view.
std::vector<Chain> pairs() {
    // The Tool comes back on frame 54, just before the stop at 55, so a shorter second step would
    // need an earlier cue.
    const Chain gate{.symbol = "etdrtdtdtdt_247",
                     .steps = {ClickStep{"open1", lockedUntil(10)}, DropStep{"tool_hitted", lockedUntil(55, 11)}},
                     .rewards = {Magnet},
                     .cues = {{.frame = 54, .givesBack = Tool}}};
    const Chain door{.symbol = "stkjrkcopy_251", .steps = {DropStep{"lever_hitted1", lockedUntil(14)}, ClickStep{"open2", lockedUntil(30, 15)}}};
    const Chain drain{.symbol = "dtwetwetrewt_249",
                      .steps = {DropStep{"readymagnet_hitted", lockedUntil(33)}},
                      .rewards = {DoorLever},
                      .hidden = {{"cc", "lever_taken1"}}};
    Chain drainTwin = twinOf(drain, "ast_14");
    // The room view hides one more child once the DoorLever is taken. twinOf() returned a copy, so
    // the close-up's own list, with only "cc", is unchanged.
    drainTwin.hidden.push_back({"zoom5", "lever_taken1"});

    // The last two openers share open3 and Stone3: they are two views of one thing, so opening
    // either counts for both.
    return {
        gate,
        twinOf(gate, "erjstgicopy_20"),
        door,
        twinOf(door, "stkjrk_21"),
        drain,
        drainTwin,
        mouseHole("rhstjsrsth_254", 42),
        mouseHole("hdgdsgs_179", 41),
        Opener{"yeaeu_253", "open3", lockedUntil(13), {Stone3}},
        Opener{"gfdrgtsfser444_177", "open3", lockedUntil(13), {Stone3}},
    };
}

std::vector<Chain> targets() {
    return {
        TakeClip{"rhaaet_12", Wire},
        TakeClip{"rhnjs_169", Battery1},
        Target{"Symbol100_170", "fuse_hitted", lockedUntil(25)},
        Target{.symbol = "sjstkrt_229",
               .flag = "allrstone_hitted",
               .segment = lockedUntil(14),
               .rewards = {Joystick},
               .shown = pieces("r", "rstone_hitted", 4)},
        // The sluice. Input stays locked from the pull on its lever until the hand-over.
        Chain{.symbol = "haees_233",
              .steps = {DropStep{"lever_hitted2", lockedUntil(18)}, ClickStep{"open9", {.lock = 19, .stop = 92}}},
              .ending = Chain::Ending::Exits},
    };
}

// The order of steps has to agree with the drop rules. The Wire is accepted only on label a2,
// after the Magnet, just as thread_hitted follows magnet_hitted here.
std::vector<Chain> windows() {
    // The compartment lies inside the joystick, so its parent is the joystick's clip. On frame 50,
    // the end of the open6 step, the joystick is moved from frame 2 to 3, the stop of its own
    // open6 step. Placed anywhere else, the compartment would turn the wrong clip.
    const auto showReadyJoystick = [](Mechanism& compartment) { compartment.clip().parent()->show(3); };
    return {
        // The stick.
        Chain{.symbol = "arecopy_257",
              .steps = {DropStep{"magnet_hitted", lockedUntil(10)}, DropStep{"thread_hitted", lockedUntil(23, 11)}},
              .rewards = {TiedMagnet}},
        // The stones.
        Chain{.symbol = "htk_261",
              .steps = {DropStep{"tool_hitted2", lockedUntil(8)}, DropStep{"mainstone_hitted", lockedUntil(125, 9)}},
              .rewards = {RedStone1, RedStone2, RedStone3, RedStone4},
              .shown = pieces("s", "stone_taken", 4)},
        // The joystick, which on its frame 2 waits for the battery compartment inside it.
        Chain{.symbol = "eaer_218",
              .steps = {ClickStep{"open4", {.stop = 2}}, Step{.done = {"open6"}, .segment = {.stop = 3}}},
              .rewards = {ReadyJoystick}},
        Chain{.symbol = "geah_221",
              .steps = {ClickStep{"open5", lockedUntil(12)}, DropStep{"battery_hitted1", lockedUntil(22, 13)},
                        DropStep{"battery_hitted2", lockedUntil(34, 23)}, ClickStep{"open6", lockedUntil(50, 35)}},
              .cues = {{.frame = 50, .script = showReadyJoystick}}},
    };
}

}  // namespace

std::vector<Chain> symbols() {
    return joined({puzzles(), pairs(), targets(), windows()});
}

}  // namespace level4

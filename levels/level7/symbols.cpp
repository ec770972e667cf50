/*
 * Builds the chains for the level's locks, openers, drop targets, boards and closing animation.
 * Flags carry the play from one to the next: openers and drops release the locks, the locks and
 * targets give out chessmen, and the full chess board starts the finale. The drop flags come from
 * the rules in drop_rules.cpp, and each flag used here is declared in flags() in level.cpp.
 */
#include "levels/level7/level7.h"

namespace level7 {
namespace {

// The present takes its steps in order: the flap plays to frame 8, then the dice open it from 9 to
// 17, and only if the greeting card has set open1. The bottle safe needs all three wrappers off.
// The glass cabinet waits for the bottle to have been poured, and solving it uses up the glasses,
// so they must not be needed afterwards. Items under usesUp also have a rule in vanishRules().
std::vector<Chain> puzzles() {
    return {
        // The present: a flap, and five dice behind it.
        Chain{.symbol = "rshstj_738",
              .steps = {ClickStep{"open2", lockedUntil(8)}, WheelStep{.code = {5, 4, 2, 3, 6},
                                                                      .gates = {"open1"},
                                                                      .solved = "puzzlesolved1",
                                                                      .usesUp = {GreetingCard},
                                                                      .opening = lockedUntil(17, 9)}},
              .rewards = {RookPaper}},
        // The toy castle.
        WheelLock{.symbol = "rahaer_1272",
                  .code = {8, 5, 5, 2},
                  .gates = {"clue_seen2"},
                  .solved = "puzzlesolved2",
                  .usesUp = {RookPaper},
                  .opening = lockedUntil(13),
                  .rewards = {Rook1}},
        // The glass cabinet.
        WheelLock{.symbol = "rahaercopy_1281",
                  .code = {5, 3, 4, 2},
                  .gates = {"brownbottle_hitted"},
                  .solved = "puzzlesolved3",
                  .usesUp = {Flute, Tankard, CocktailGlass, Tumbler},
                  .opening = lockedUntil(13),
                  .rewards = {Knight1}},
        // The bottle safe.
        WheelLock{.symbol = "arhjaerj_696",
                  .code = {8, 5, 10},
                  .gates = {"open3", "open4", "open5"},
                  .solved = "puzzlesolved4",
                  .usesUp = {RoundBottle, TallBottle, ConeBottle},
                  .opening = lockedUntil(13),
                  .rewards = {Bishop1}},
        // The darts trophy.
        // The darts trophy: its rim's lamps count the right presses, and go dark when an entry starts anew.
        OrderPuzzle{.symbol = "rahaercopy2_1373",
                    .buttons = 6,
                    .correctstring = "S1S2S3S4S5S6",
                    .gates = {"clue_seen5"},
                    .arming = OrderPuzzle::Arming::OnlyWithGates,
                    .flash = 50ms,
                    .progress = "lamps",
                    .rightPresses = Presses::Click,
                    .solved = "puzzlesolved5",
                    .opening = lockedUntil(11),
                    .rewards = {Bishop2}},
    };
}

// Most of these flags feed something else: open1 is the gate of the present's dice, and open3 to
// open5 are the gates of the bottle safe. The dustbin gives all five scraps at once, which sets
// the five taken flags its own vanish rule waits for.
std::vector<Chain> openers() {
    return {
        TakeClip{"ssrtjcopy2_1331", Whisky},
        TakeClip{"raejarecopy_1256", LemonJuice},
        // The greeting card.
        Opener{"raeheatj_1427", "open1", lockedUntil(16)},
        // The bottles' wrappers.
        Opener{"rjtsecopy_1436", "open3", lockedUntil(4)},
        Opener{"rjtsecopy2_1439", "open4", lockedUntil(4)},
        Opener{"rjtsecopy3_1441", "open5", lockedUntil(4)},
        // The dustbin and the toy stable.
        Opener{"uyik_1449", "open6", lockedUntil(27), {MiddleScrap, Scrap1, Scrap2, Scrap3, Scrap4}},
        Opener{"arehaejcopy_1236", "open7", lockedUntil(12), {Knight2}},
    };
}

// The mixing box is one clip played in four parts: to 12, 13 to 22, 23 to 32, and 33 to 55. Each
// part starts one frame after the last, so changing one stop means changing the next start. The
// steps follow the order in which the drop rules accept the ingredients. The Queen comes only
// after the syrup, and taking her lets the box vanish.
std::vector<Chain> targets() {
    return {
        // The marzipan chick.
        Target{"ewhaer__1361", "knife_hitted", lockedUntil(41), {Rook2}},
        // The glasses.
        Target{.symbol = "fgf_1429", .flag = "brownbottle_hitted", .segment = lockedUntil(103), .shown = pieces("w", "glass_taken", 4)},
        // The mixing box.
        Chain{.symbol = "areweta_1443",
              .steps = {DropStep{"cube_hitted", lockedUntil(12)}, DropStep{"wine_hitted", lockedUntil(22, 13)},
                        DropStep{"juice_hitted", lockedUntil(32, 23)}, DropStep{"sugarsyrup_hitted", lockedUntil(55, 33)}},
              .rewards = {Queen}},
    };
}

// Each piece has an animation of its own, while the flag for the whole set moves the board. The
// picture's flag, allpiece_hitted, also lets the cards be taken in iner9. The card board uses up
// the middle scrap and the card case at frame 2, and gives input back at 10, one frame before it
// stops.
std::vector<Chain> groups() {
    return {
        // The torn picture. Its pieces go with frame 1, and the last one gives input back as it does.
        Target{"yhyju_1456", "allpiece_hitted", {.stop = 2}},
        PieceAnimation{"REHESREHcopy_1460", "piece_hitted1", 14},
        PieceAnimation{"WGAERcopy_1457", "piece_hitted2", 12},
        PieceAnimation{"dcv_1458", "piece_hitted3", 14},
        PieceAnimation{"edef_1459", "piece_hitted4", 12},

        // The card board.
        Chain{.symbol = "ARHARH_1288",
              .steps = {DropStep{"allpcard_hitted", {.unlock = 10, .stop = 11}}},
              .rewards = {King},
              .cues = {{.frame = 2, .usesUp = {MiddleScrap, CardCase}}}},
        PieceAnimation{"bj_1292", "pcard_hitted1", 15},
        PieceAnimation{"rrtt_1291", "pcard_hitted2", 14},
        PieceAnimation{"yuj_1290", "pcard_hitted3", 11},
    };
}

// Three clips wait for allcoin_hitted: the board, the lamps and the street door. The board plays
// to frame 95 and there moves to main1, so the door's animation has to take over the lock from it.
std::vector<Chain> finale() {
    // Its own lock starts at frame 2 and it plays to 80. The flag under over, anim_over1, has to
    // stay declared in flags().
    const Chain streetDoor =
        ExitAnimation{.symbol = "HG_906", .when = {"allcoin_hitted"}, .segment = {.lock = 2, .stop = 80}, .over = {"anim_over1"}};
    return {
        // The chess board leaves input locked: the street door's hand-over unlocks it.
        Chain{.symbol = "RESTcopy_1413", .steps = {DropStep{"allcoin_hitted", {.lock = 2, .stop = 95}}}, .cues = {{.frame = 95, .goTo = "main1"}}},
        PieceAnimation{"RHAREJcopy_721", "coin_hitted1", 16},
        PieceAnimation{"RAHcopy_720", "coin_hitted2", 16},
        PieceAnimation{"RE5Jcopy_719", "coin_hitted3", 13},
        PieceAnimation{"SRTJRYcopy_722", "coin_hitted4", 16},
        PieceAnimation{"RAETEScopy_718", "coin_hitted5", 15},
        PieceAnimation{"RHESTcopy2_723", "coin_hitted6", 15},
        PieceAnimation{"RAHETAJcopy_717", "coin_hitted7", 16},
        PieceAnimation{"ARJcopy_724", "coin_hitted8", 14},
        // The lamps over the door.
        Target{"REST_711", "allcoin_hitted", {.stop = 17}},
        streetDoor,
    };
}

}  // namespace

// The groups are joined in the order listed, and a new group has no effect until it is added here.
std::vector<Chain> symbols() {
    return joined({puzzles(), openers(), targets(), groups(), finale()});
}

}  // namespace level7

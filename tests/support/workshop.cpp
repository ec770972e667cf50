/*
 * Builds the tables of a small level that brings many kinds of scene, drop rule and symbol
 * together. The parts are joined by name: a drop rule names a flag, a symbol in symbols() names
 * the same flag, and tables() declares it. For the door, these are the Key rule in zoom2, the
 * "Door" target and the flag "unlocked". A flag renamed in one place has to be renamed in all of
 * them. The three helpers return fresh lists, which tables() gathers into one Level.
 */
#include "tests/support/workshop.h"

#include "runtime/kinds.h"

namespace workshop {
namespace {

using namespace runtime;

// The scenes fill frames 4 to 22, each once, between the game page on 3 and the closing page on
// 23. The order of the rows is not that of the frames: zoom13 stands on 22, after zoom14 on 19 and
// the two iner scenes on 20 and 21. A scene named in `back` has to be a label in this list. Of the
// two clues in zoom10, "clue1" is a recorded flag and also a gate elsewhere, while "glimpse"
// stands under `unrecorded` in tables().
std::vector<Scene> scenes() {
    return {
        {.label = "main1", .frame = 4, .records = Scene::Records::Label, .shown = {{"bunting", "clue1"}}},
        {.label = "main2", .frame = 5},
        {.label = "main3", .frame = 6, .records = Scene::Records::Nothing},
        {.label = "zoom1", .frame = 7, .back = "main1", .takes = {Key, Shell}, .takeGates = {"light"}},
        {.label = "zoom2", .frame = 8, .back = "main2"},
        {.label = "zoom3", .frame = 9, .back = "main1"},
        {.label = "zoom4", .frame = 10, .back = "main1"},
        {.label = "zoom5", .frame = 11, .back = "main1"},
        {.label = "zoom6", .frame = 12, .back = "main1"},
        {.label = "zoom7", .frame = 13, .back = "main1"},
        {.label = "zoom8", .frame = 14, .back = "main1"},
        {.label = "zoom9", .frame = 15, .back = "main1"},
        {.label = "zoom10", .frame = 16, .back = "main1", .clues = {"clue1", "glimpse"}},
        {.label = "zoom11", .frame = 17, .back = "main1", .guards = {"clue1"}},
        {.label = "zoom12", .frame = 18, .back = "main1"},
        {.label = "zoom13", .frame = 22, .back = "main1", .takes = {Oar}},
        {.label = "zoom14", .frame = 19, .back = "main2"},
        {.label = "iner1", .frame = 20},
        {.label = "iner2", .frame = 21},
    };
}

// Each rule ties items to a target in one scene. Items stand either on the rule, as for the rack,
// or on the single places, as for the vase, where f1 lists Red and f2 lists Green. The two cabinet
// rules share scene, target and items and differ in the state they ask for, "a2" or "a3", and in
// the gate on the second. Both log rules mark the Saw as kept, since one saw has to serve two
// logs. The rule for zoom12 sets "won" and leads on to zoom13, which is also the scene of the
// finale in tables().
std::vector<DropRule> dropRules() {
    // Shared by the rack and the tray, which take the same three items but fill their places
    // differently: in turn for the rack, by overlap for the tray.
    const Items colours{Red, Green, Blue};
    // Both scales rules use these same two pans, and differ in what they put there: a Key has the
    // value 1 and a Coin 2. Those are the two numbers listed for "weight1" and "weight2" in
    // tables(), so a new weight needs an entry there as well.
    const std::vector<Place> pans = placesByOverlap("pan", "weight", 2);
    return {
        {.items = {Key}, .scene = "zoom2", .target = "door", .hit = "khit", .flag = "unlocked"},
        {.items = {Key, Coin},
         .scene = "zoom3",
         .target = "cabinet",
         .hit = "hit",
         .state = onLabel("a2"),
         .flag = "paid1"},
        {.items = {Key, Coin},
         .scene = "zoom3",
         .target = "cabinet",
         .hit = "hit",
         .state = onLabel("a3"),
         .flag = "paid2",
         .gates = {"clue1"}},
        {.items = {Saw}, .scene = "zoom4", .target = "log1", .hit = "hit", .flag = "cut1", .kept = true},
        {.items = {Saw}, .scene = "zoom4", .target = "log2", .hit = "hit", .flag = "cut2", .kept = true},
        {.scene = "zoom5",
         .target = "vase",
         .hit = "hit",
         .flag = "vaseFull",
         .places = {{"f1", "vase1", {Red}}, {"f2", "vase2", {Green}}},
         .followUp = {.delay = 1000ms, .usesUp = {Map}}},
        {.items = colours,
         .scene = "zoom6",
         .target = "rack",
         .hit = "hit",
         .flag = "rackFull",
         .places = placesInTurn("b", "rack", 3),
         .followUp = {.usesUp = {Shell}}},
        {.items = colours,
         .scene = "zoom7",
         .target = "tray",
         .flag = "trayFull",
         .places = placesByOverlap("s", "tray", 3),
         .pieces = DropRule::Pieces::Shown},
        {.items = {Key}, .scene = "zoom7", .target = "scales", .places = pans, .value = 1},
        {.items = {Coin}, .scene = "zoom7", .target = "scales", .places = pans, .value = 2},
        {.items = {Gem},
         .scene = "zoom8",
         .target = "chest.drawer",
         .hit = "hit",
         .holderState = onLabel("a2"),
         .flag = "stowed"},
        {.items = {Ring},
         .scene = "zoom8",
         .target = "sail",
         .flag = "hoisted",
         .overlap = DropRule::Overlap::Pixels,
         .playFrom = "hoist"},
        {.scene = "zoom12",
         .hit = "ohit",
         .state = std::nullopt,
         .flag = "won",
         .places = {{"o1", "oar1", {Oar}}},
         .followUp = {.goTo = "zoom13"}},
    };
}

// Symbols react to the flags that the drop rules name. The three steps of the Cabinet follow on
// from each other by frame: 5 ends the click step, 6 goes with 10 for "paid1", and 11 with 15 for
// "paid2". The pegs name the flags of single places, such as "rack1" to "rack3", while the Rack
// itself waits for "rackFull". The order for Keys includes S10, whose text begins with S1, so that
// comparing by characters and comparing by buttons can differ. Bells has the same gate as Keys but
// leaves the arming at its default.
std::vector<Chain> symbols() {
    return {
        TakeClip{"Shelf", Coin},
        LockedAnimation{"Spinner", lockedUntil(4)},
        Target{
            .symbol = "Door", .flag = "unlocked", .segment = lockedUntil(10), .rewards = {Gem}, .clues = {"doorSeen"}},
        Chain{.symbol = "Cabinet",
              .steps = {ClickStep{"open1", lockedUntil(5)}, DropStep{"paid1", lockedUntil(10, 6)},
                        DropStep{"paid2", lockedUntil(15, 11)}}},
        Target{.symbol = "Log1", .flag = "cut1", .segment = lockedUntil(10), .givesBack = Saw},
        Target{.symbol = "Log2", .flag = "cut2", .segment = lockedUntil(10), .givesBack = Saw},
        Target{.symbol = "Vase", .flag = "vaseFull", .segment = lockedUntil(10), .slots = {{"f2", "vase2"}}},
        PieceAnimation{"RedPeg", "vase1", 6},
        PieceAnimation{"GreenPeg", "", 6},
        Chain{.symbol = "Rack", .steps = {DropStep{"rackFull", {.stop = 2}}, ClickStep{"open2", lockedUntil(8, 3)}}},
        PieceAnimation{"RackPeg1", "rack1", 30},
        PieceAnimation{"RackPeg2", "rack2", 30},
        PieceAnimation{"RackPeg3", "rack3", 30},
        Target{.symbol = "Tray", .flag = "trayFull", .segment = lockedUntil(6), .shown = pieces("s", "tray", 3)},
        Opener{.symbol = "Chest", .flag = "open3", .opening = lockedUntil(6), .presses = Presses::Silent},
        Target{"Drawer", "stowed", lockedUntil(6)},
        Target{"Sail", "hoisted", lockedUntil(9, 5)},
        WheelLock{.symbol = "Safe",
                  .code = {2, 3},
                  .gates = {"clue1"},
                  .solved = "solved1",
                  .opening = lockedUntil(6),
                  .rewards = {Pearl}},
        WheelLock{.symbol = "MapLock", .code = {2, 1}, .solved = "solved2", .usesUp = {Map}, .opening = lockedUntil(6)},
        OrderPuzzle{.symbol = "Keys",
                    .buttons = 10,
                    .correctstring = "S2S10S3",
                    .gates = {"clue1"},
                    .arming = OrderPuzzle::Arming::OnlyWithGates,
                    .flash = 50ms,
                    .rightPresses = Presses::Click,
                    .solved = "solved3",
                    .usesUp = {Coin},
                    .opening = lockedUntil(6)},
        OrderPuzzle{.symbol = "Bells",
                    .buttons = 10,
                    .correctstring = "S1S2",
                    .gates = {"clue1"},
                    .solved = "solved4",
                    .opening = lockedUntil(6)},
        Opener{"Lid", "open4", lockedUntil(6), {Ring}},
        PieceAnimation{"OarPeg", "oar1", 30},
        // Input is on again before the hand-over, which leaves the player free to meddle with it.
        ExitAnimation{"Exit", {"won"}, lockedUntil(20)},
    };
}

}  // namespace

// Every flag that a rule or symbol names is declared here, in `flags` or in `unrecorded`. The
// numbered groups must be as long as their use: "open" runs to 4 for Cabinet, Rack, Chest and Lid,
// "solved" to 4 for Safe, MapLock, Keys and Bells, and "rack" and "tray" to 3 for their three
// places. The Saw's row lists both "cut1" and "cut2", one for each log it is used on. Box and Map
// name the scenes iner1 and iner2, which have to exist in scenes().
Level tables() {
    return {
        .name = "workshop",
        .flags = joined<Flag>({
            {"clue1", "light", "unlocked", "doorSeen", "stowed", "hoisted", "lampOn", "lampOff", "oar1", "won"},
            {"paid1", "paid2", "cut1", "cut2", "vase1", "vase2", "vaseFull", "rackFull", "trayFull"},
            numbered("rack", 3),
            numbered("tray", 3),
            numbered("open", 4),
            numbered("solved", 4),
        }),
        .unrecorded = {"glimpse"},
        .values = {{"weight1", 0, {1, 2}}, {"weight2", 0, {1, 2}}},
        .items = {{Key, "Key", "keyTaken"},
                  {Coin, "Coin", "coinTaken"},
                  {Saw, "Saw", "sawTaken", "", {"cut1", "cut2"}},
                  {Red, "Red", "redTaken"},
                  {Green, "Green", "greenTaken"},
                  {Blue, "Blue", "blueTaken"},
                  {Box, "Box", "boxTaken", "iner1"},
                  {Map, "Map", "mapTaken", "iner2"},
                  {Gem, "Gem", "gemTaken"},
                  {Ring, "Ring", "ringTaken"},
                  {Pearl, "Pearl", "pearlTaken"},
                  {Oar, "Oar", "oarTaken"},
                  {Shell, "Shell", "shellTaken"}},
        .pages = {.inst = 2, .game = 3, .cong = 23},
        .scenes = scenes(),
        .finale = Level::Finale{.when = "won", .scene = "zoom13"},
        .vanishRules = {{.items = {Box}, .when = {"ringTaken"}},
                        {.items = {Pearl}, .when = {"open4"}, .atEntry = false, .onClosing = Items{Map}}},
        .dropRules = dropRules(),
        .symbols = symbols(),
        .oneOffs = {ToggleSwitch{.symbol = "Lamp", .on = "lampOn", .off = "lampOff", .clues = {"light"}}},
        .links = {{"MoreGames", "https://example.org/more"}},
    };
}

}  // namespace workshop

/*
 * Assembles the level's data: its flags, items, scenes and vanishing rules are built here and
 * joined in level() with the drop rules and symbols from their own functions. The tables refer to
 * one another by flag, label and item, so a rename has to be carried through all of them. Progress
 * runs through the flags: a scene, drop or puzzle sets one, and a gate, a vanishing rule or the
 * finale reads it.
 */
#include "levels/level1/level1.h"

namespace level1 {
namespace {

// Declares the progress flags, apart from the "taken" flags, which stand in the rows of items().
// The clue flags skip 3 and 5 because the locks behind "puzzlesolved3" and "puzzlesolved5" are
// gated by "open2" and "open3" instead. Numbered groups must be as long as their boards: four
// flowers, four eggs, three bugs and two boat parts. The constant for failure is a string_view,
// which needs the explicit conversion to Flag.
Flags flags() {
    return joined<Flag>({
        numbered("puzzlesolved", 6),
        numbered("open", 8),
        {"clue_seen1", "clue_seen2", "clue_seen4", "clue_seen6"},
        {"tool_hitted", "hacksaw_hitted", "watertin_hitted", "readywater_hitted", "scissor_hitted", "axe_hitted"},
        {"worm_hitted", "key_hitted1", "key_hitted2", "bullet_hitted1", "bullet_hitted2"},
        numbered("flower_hitted", 4),
        numbered("egg_hitted", 4),
        numbered("bug_hitted", 3),
        numbered("object_hitted", 2),
        {"allflower_hitted", "allegg_hitted", "allbug_hitted", "allobject_hitted"},
        {"meat_hitted", "gun_hitted", "bomb_hitted", "success", Flag(failure)},
    });
}

// Rows follow the order of the Item enum. Several items share a display name, such as the three
// bugs, so the taken flag is what tells them apart; places() reads the bug and egg flags by these
// exact names to work out what was set on a board. A fourth entry names the scene of the item's
// own window, as "iner5" for the gun.
std::vector<ItemRow> items() {
    return {
        {Digger, "Digger", "tool_taken"},
        {Paddle, "Paddle", "paddle_taken"},
        {Bug1, "Bug", "bug_taken1"},
        {Hacksaw, "Hacksaw", "hacksaw_taken"},
        {Bug2, "Bug", "bug_taken2"},
        {Scissor, "scissor", "scissor_taken"},
        {EmptyCan, "Empty Can", "watertin_taken"},
        {FilledCan, "Water Filled Can", "filledwater_taken"},
        {Flower1, "Flower", "flower_taken1"},
        {Flower2, "Flower", "flower_taken2"},
        {Flower3, "Flower", "flower_taken3"},
        {Flower4, "Flower", "flower_taken4"},
        {Egg1, "Egg", "egg_taken1"},
        {Bug3, "Bug", "bug_taken3"},
        {Egg2, "Egg", "egg_taken2"},
        {Egg3, "Egg", "egg_taken3"},
        {Axe, "Axe", "axe_taken"},
        {Worm, "Worm", "worm_taken"},
        {Egg4, "Egg", "egg_taken4"},
        {DoorKey, "Key", "key_taken1"},
        {ChartScroll, "Scroll", "scroll_taken1", "iner1"},
        {Gun, "Gun", "gun_taken", "iner5"},
        {LockedScroll, "Scroll", "scroll_taken2", "iner2"},
        {Pot, "Pot", "pot_taken", "iner3"},
        {Box, "Box", "box_taken", "iner4"},
        {Bomb, "Bomb", "bomb_taken"},
        {CabinetKey, "Key", "key_taken2"},
        {Bullet1, "Bullet", "bullet_taken1"},
        {Bullet2, "Bullet", "bullet_taken2"},
        {LoadedGun, "Loaded Gun", "readygun_taken"},
        {Meat, "Meat", "meat_taken"},
    };
}

// Labels do not follow frame order: "zoom7" is frame 26 and "zoom6" frame 27, so take the number
// from the frame and never from the label. Together the scenes cover frames 18 to 58 once each,
// between the game page at 17 and the closing one at 67. The "iner" windows name no scene to go
// back to. The clue flag missing here, "clue_seen2", comes from the finished insect board in
// symbols(). The shark's code sets "failure" before it goes to "zoom29", which is guarded by that
// flag.
std::vector<Scene> scenes() {
    return {
        {.label = "main1", .frame = 18, .records = Scene::Records::Label},
        {.label = "zoom1", .frame = 21, .back = "main1"},
        {.label = "zoom2", .frame = 22, .back = "main1"},
        {.label = "zoom4", .frame = 23, .back = "main1", .takes = {Digger}},
        {.label = "zoom5", .frame = 24, .back = "main1"},
        {.label = "zoom7", .frame = 26, .back = "main1", .takes = {Bug1}},
        {.label = "zoom6", .frame = 27, .back = "main1"},
        {.label = "zoom8", .frame = 28, .back = "main1"},
        {.label = "zoom9", .frame = 29, .back = "main1"},
        {.label = "zoom13", .frame = 30, .back = "main1", .takes = {EmptyCan}},
        {.label = "zoom10", .frame = 31, .back = "main1"},
        {.label = "zoom11", .frame = 32, .back = "main1"},
        {.label = "zoom12", .frame = 33, .back = "main1"},
        {.label = "zoom14", .frame = 34, .back = "main1"},
        {.label = "zoom15", .frame = 35, .back = "main1", .takes = {Egg2}},
        {.label = "zoom16", .frame = 36, .back = "main1", .clues = {"clue_seen1"}},
        {.label = "zoom18", .frame = 37, .back = "main1"},
        {.label = "zoom19", .frame = 39, .back = "main1"},
        {.label = "zoom20", .frame = 41, .back = "main1"},
        {.label = "zoom21", .frame = 42, .back = "main1"},
        {.label = "zoom30", .frame = 51, .back = "main1"},

        {.label = "main2", .frame = 19},
        {.label = "zoom23", .frame = 43, .back = "main2"},
        {.label = "zoom24", .frame = 44, .back = "main2"},
        {.label = "zoom25", .frame = 45, .back = "main2", .clues = {"clue_seen4"}},
        {.label = "zoom27", .frame = 46, .back = "main2"},
        {.label = "zoom26", .frame = 47, .back = "main2"},
        {.label = "zoom28", .frame = 48, .back = "main2", .takes = {Pot}},
        {.label = "zoom32", .frame = 49, .back = "main2"},
        {.label = "zoom33", .frame = 50, .back = "main2", .clues = {"clue_seen6"}},

        {.label = "main3", .frame = 20, .records = Scene::Records::Nothing},
        {.label = "zoom3a", .frame = 25, .back = "main3"},
        {.label = "zoom22", .frame = 38, .back = "main3", .takes = {Axe}},
        {.label = "zoom17", .frame = 40, .back = "main3"},
        {.label = "zoom29", .frame = 52, .back = "main3", .guards = {"failure"}},
        {.label = "zoom31", .frame = 53, .back = "main3"},

        {.label = "iner1", .frame = 54},
        {.label = "iner2", .frame = 55},
        {.label = "iner3", .frame = 56},
        {.label = "iner4", .frame = 57},
        {.label = "iner5", .frame = 58},
    };
}

// Each window is the only way to its reward, so its item stays until the reward is taken.
std::vector<VanishRule> vanishRules() {
    // These are the five items that have a window in items(). The box lists two flags because its
    // lock yields both bullets. The gun goes once "readygun_taken" is set, the flag of the loaded
    // gun that replaces it.
    return {
        {.items = {ChartScroll}, .when = {"gun_taken"}},
        {.items = {LockedScroll}, .when = {"meat_taken"}},
        {.items = {Box}, .when = {"bullet_taken1", "bullet_taken2"}},
        {.items = {Pot}, .when = {"key_taken2"}},
        {.items = {Gun}, .when = {"readygun_taken"}},
    };
}

}  // namespace

// The bullet count has to be listed as a field because the shark's code counts shots in it by that
// name. The finale repeats the flag and scene of the boat's drop rule, "allobject_hitted" and
// "zoom31", so change both together.
Level level() {
    return {
        .name = "level1",
        .flags = flags(),
        .fields = {std::string(bulletCount)},
        .items = items(),
        .pages = {.inst = 7, .game = 17, .cong = 67},
        .scenes = scenes(),
        .finale = Level::Finale{.when = "allobject_hitted", .scene = "zoom31"},
        .vanishRules = vanishRules(),
        .dropRules = dropRules(),
        .symbols = symbols(),
    };
}

}  // namespace level1

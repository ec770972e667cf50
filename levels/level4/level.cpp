/*
 * Puts level 4 together as one Level record: flags, items, scenes, vanish rules and links are
 * tabled here, while the drop rules, chains, bulb switches and spark hooks come from functions
 * declared in the level's header. The tables refer to one another by plain strings, such as scene
 * labels and flag names, so the compiler does not catch a misspelt one. Items go by the Item enum
 * instead.
 */
#include "levels/level4/level4.h"

namespace level4 {
namespace {

// Holds the flags for puzzles, clues, clicks and drops. The flags for taken items are not repeated
// here, since each row of items() names its own. numbered("open", 9) gives open1 to open9, and
// each of them belongs to a click step or an opener, so a tenth door needs the count raised.
Flags flags() {
    return joined<Flag>({
        numbered("puzzlesolved", 5),
        {"clue_seen1", "clue_seen2", "clue_seen4", "bulbclue_seen"},
        numbered("open", 9),
        numbered("swiopen", 4),
        numbered("swiclose", 4),
        {"bulb_over", "fuse_hitted", "mainstone_hitted", "tool_hitted", "tool_hitted2", "magnet_hitted"},
        {"thread_hitted", "readymagnet_hitted", "lever_hitted1", "lever_hitted2"},
        numbered("rstone_hitted", 4),
        numbered("bulb_hitted", 4),
        {"allrstone_hitted", "allbulb_hitted", "battery_hitted1", "battery_hitted2", "car_hitted", "joystick_hitted"},
    });
}

// A row gives the item, its display name, its taken flag and, for some, the scene of its own
// window. Stick leads to iner1, the four stones share iner2, Joystick leads to iner3 and CluePaper
// to iner4. Display names repeat, as with the two levers, so only the enum and the flag tell such
// items apart. The rows follow the order of the enum.
std::vector<ItemRow> items() {
    return {
        {Stick, "Stick", "stick_taken", "iner1"},
        {Tool, "Tool", "tool_taken"},
        {Magnet, "Magnet", "magnet_taken"},
        {Wire, "Wire", "wire_taken"},
        {DoorLever, "Lever", "lever_taken1"},
        {Car, "Car", "car_taken"},
        {Battery1, "Battery", "battery_taken1"},
        {Battery2, "Battery", "battery_taken2"},
        {Bulb1, "Bulb", "bulb_taken1"},
        {Stone1, "Stone", "stone_taken1", "iner2"},
        {Stone2, "Stone", "stone_taken2", "iner2"},
        {Stone3, "Stone", "stone_taken3", "iner2"},
        {Stone4, "Stone", "stone_taken4", "iner2"},
        {MainStone, "Stone", "mainstone_taken"},
        {Joystick, "Joystick", "joystick_taken", "iner3"},
        {CluePaper, "Clue Paper", "clue_taken1", "iner4"},
        {Bulb2, "Bulb", "bulb_taken2"},
        {Bulb3, "Bulb", "bulb_taken3"},
        {Bulb4, "Bulb", "bulb_taken4"},
        {Fuse, "Fuse", "fuse_taken"},
        {SluiceLever, "Lever", "lever_taken2"},
        {TiedMagnet, "Tied Magnet", "readymagnet_taken"},
        {RedStone1, "Stone", "rstone_taken1"},
        {RedStone2, "Stone", "rstone_taken2"},
        {RedStone3, "Stone", "rstone_taken3"},
        {RedStone4, "Stone", "rstone_taken4"},
        {ReadyJoystick, "Joystick", "rjoystick_taken"},
    };
}

// The frame cannot be worked out from the label: zoom9 is on 29, but zoom28 is on 30 and zoom10 on
// 31. The back field names the scene to return to; the iner windows have none. Clues are flags
// that gate puzzles elsewhere: zoom10 carries clue_seen2 for a wheel lock, and iner4 carries
// bulbclue_seen for the bulb panel.
std::vector<Scene> scenes() {
    return {
        {.label = "main1", .frame = 17, .records = Scene::Records::Label},
        {.label = "zoom7", .frame = 21, .back = "main1"},
        {.label = "zoom1", .frame = 22, .back = "main1", .takes = {Stick}},
        {.label = "zoom2", .frame = 23, .back = "main1", .takes = {Tool}},
        {.label = "zoom3", .frame = 24, .back = "main1"},
        {.label = "zoom4", .frame = 25, .back = "main1"},
        {.label = "zoom5", .frame = 26, .back = "main1"},
        {.label = "zoom6", .frame = 27, .back = "main1"},
        {.label = "zoom19", .frame = 40, .back = "main1"},
        {.label = "zoom20", .frame = 41, .back = "main1", .clues = {"clue_seen4"}},
        {.label = "zoom27", .frame = 48, .back = "main1"},

        {.label = "main2", .frame = 18},
        {.label = "zoom8", .frame = 28, .back = "main2", .clues = {"clue_seen1"}},
        {.label = "zoom11", .frame = 32, .back = "main2"},
        {.label = "zoom12", .frame = 33, .back = "main2", .takes = {Stone1}},
        {.label = "zoom16", .frame = 37, .back = "main2", .takes = {MainStone}},
        {.label = "zoom22", .frame = 43, .back = "main2", .takes = {Bulb4}},
        {.label = "zoom23", .frame = 44, .back = "main2"},
        {.label = "zoom25", .frame = 46, .back = "main2"},

        {.label = "main3", .frame = 19, .records = Scene::Records::Nothing},
        {.label = "zoom28", .frame = 30, .back = "main3"},
        {.label = "zoom10", .frame = 31, .back = "main3", .clues = {"clue_seen2"}},
        {.label = "zoom13", .frame = 34, .back = "main3", .takes = {Stone2}},
        {.label = "zoom14", .frame = 35, .back = "main3"},
        {.label = "zoom18", .frame = 39, .back = "main3"},
        {.label = "zoom21", .frame = 42, .back = "main3"},
        {.label = "zoom24", .frame = 45, .back = "main3"},
        {.label = "zoom29", .frame = 49, .back = "main3"},
        {.label = "zoom30", .frame = 50, .back = "main3"},

        {.label = "main4", .frame = 20, .back = "main1"},
        {.label = "zoom9", .frame = 29, .back = "main4"},
        {.label = "zoom15", .frame = 36, .back = "main4", .takes = {Stone4}},
        {.label = "zoom17", .frame = 38, .back = "main4"},
        {.label = "zoom26", .frame = 47, .back = "main4"},

        {.label = "iner1", .frame = 51},
        {.label = "iner2", .frame = 52},
        {.label = "iner3", .frame = 53},
        {.label = "iner4", .frame = 61, .clues = {"bulbclue_seen"}},
    };
}

// An item leaves once what it was needed for has been gained: the Stick when the TiedMagnet made
// from it is taken. The stones wait for all four rstone_taken flags, because their window is where
// the red stones are collected, and losing them sooner would cut off the rest.
std::vector<VanishRule> vanishRules() {
    return {
        {.items = {Stick}, .when = {"readymagnet_taken"}},
        {.items = {Joystick}, .when = {"rjoystick_taken"}},
        {.items = {CluePaper}, .when = {"bulb_over"}},
        {.items = {Stone1, Stone2, Stone3, Stone4}, .when = numbered("rstone_taken", 4)},
    };
}

std::vector<Link> links() {
    return {
        {"dfcdcopy_2", "https://games.example.com/new"},
        {"gtrf_3", "https://games.example.com/more"},
    };
}

}  // namespace

// The designated initializers must keep the order in which Level declares its members, or this
// does not compile. gameEnd has to be among the fields because the spark code reads and writes it.
// The scenes' frames, 17 to 61, lie between the game page at 16 and the cong page at 65.
Level level() {
    return {
        .name = "level4",
        .flags = flags(),
        .fields = {std::string(gameEnd)},
        .items = items(),
        .pages = {.inst = 6, .game = 16, .cong = 65},
        .titleSlide = slideTo(430),
        .scenes = scenes(),
        .vanishRules = vanishRules(),
        .dropRules = dropRules(),
        .symbols = symbols(),
        .oneOffs = bulbSwitches(),
        .links = links(),
        .effectsNeedMusic = true,
        .onGameFrame = startSpark,
        .onHandOver = endSpark,
    };
}

}  // namespace level4

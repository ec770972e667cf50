/*
 * Lists the drops the level accepts and what each records: a flag for most, a slot value for the
 * levers.
 */
#include "levels/level8/level8.h"

namespace level8 {
namespace {

// No place names a symbol of its own, so the rule's four symbols are open to each slot. The
// child's name serves as both the piece and its hit area.
std::vector<Place> symbolPlaces() {
    std::vector<Place> places;
    for (const Piece& slot : symbolSlots()) places.push_back({.piece = slot.child, .flag = slot.flag, .hit = slot.child});
    return places;
}

}  // namespace

// A lever drop stores LeverIn, 10, which is also the frame its slot shows. The sponge is accepted
// only with its target on frame 20.
std::vector<DropRule> dropRules() {
    return {
        {.items = {Lever1, Lever2, Lever3, Lever4},
         .scene = "zoom10",
         .target = std::string(leverBoardPath),
         .places = placesByOverlap("b", "wc", leverSlots),
         .value = LeverIn},
        {.items = {Symbol1, Symbol2, Symbol3, Symbol4}, .scene = "zoom20", .target = "phit5", .places = symbolPlaces()},
        {.items = {EmptyCup}, .scene = "zoom12", .target = "phit2", .hit = "mc", .flag = "hitFin6"},
        {.items = {Sponge}, .scene = "zoom16", .target = "phit3", .hit = "mc", .state = onFrame(20), .flag = "open20"},
        {.items = {Brush}, .scene = "zoom17", .target = "phit4", .hit = "mc", .flag = "open19"},
        {.items = {Key}, .scene = "zoom32", .target = "phit6", .hit = "mc", .flag = "hitFin18"},
        {.items = {Knife}, .scene = "iner3", .target = "phit7", .hit = "mc", .flag = "hitFin15"},
        {.items = {WaterBottle}, .scene = "iner4", .target = "phit8", .hit = "mc", .flag = "hitFin17"},
    };
}

}  // namespace level8

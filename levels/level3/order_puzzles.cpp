// Two puzzles whose pieces n1, n2 ... must be pressed in the order of their numbers, and stay marked until a slip.

#include <memory>

#include "levels/level3/level3.h"
#include "runtime/mechanism.h"

namespace level3 {
namespace {

using engine::Clip;

/// The ring of a piece: it spreads and fades, and its last frame is empty.
constexpr int slipFrames = 9;
/// The flash of a pressed piece: it fades, and its last frame is empty.
constexpr int pressFrames = 8;

struct MarkedPieces {
    int count = 0;
    /// The ids to press, where piece k has the k-th letter. Pieces beyond it are decoys.
    std::string strs;
    void (*mark)(Clip& piece, bool marked) = nullptr;
    /// A child whose frame N + 1 shows an entry of N right presses, so that frame 1 shows one that begins anew.
    /// None when the name is empty.
    std::string trail;
    /// Whether every piece has a child `press` that flashes whenever it is pressed, right or wrong.
    bool flashes = false;
};

void markFirst(Mechanism& symbol, const MarkedPieces& puzzle, std::size_t marked) {
    std::size_t index = 0;
    for (const std::string& name : numbered("n", puzzle.count)) puzzle.mark(symbol.child(name), index++ < marked);
}

/// Every piece sends out a ring, so that a slip shows that the entry begins again, even when nothing was marked.
void ringAll(Mechanism& symbol, const MarkedPieces& puzzle) {
    for (const std::string& name : numbered("n", puzzle.count)) symbol.child(name).child("slip").playFrom(1);
}

void showTrail(Mechanism& symbol, const MarkedPieces& puzzle, std::size_t entered) {
    if (!puzzle.trail.empty()) symbol.child(puzzle.trail).show(static_cast<int>(entered) + 1);
}

void clickfun(Mechanism& symbol, const MarkedPieces& puzzle, std::string& sr, const std::string& name, char id) {
    if (!symbol.gatesOpen()) return;
    if (puzzle.flashes) symbol.child(name).child("press").playFrom(1);
    sr += id;
    if (!puzzle.strs.starts_with(sr)) {
        sr.clear();
        ringAll(symbol, puzzle);
    }
    markFirst(symbol, puzzle, sr.size());
    showTrail(symbol, puzzle, sr.size());
    if (sr == puzzle.strs) symbol.complete();
}

Step withPieces(Step step, const MarkedPieces& puzzle) {
    step.arm = [puzzle](Mechanism& symbol) {
        const auto sr = std::make_shared<std::string>();
        char id = 'a';
        for (const std::string& name : numbered("n", puzzle.count)) {
            symbol.onClick(name, [&symbol, puzzle, sr, name, id] { clickfun(symbol, puzzle, *sr, name, id); });
            ++id;
        }
    };
    step.restore = [puzzle](Mechanism& symbol) { markFirst(symbol, puzzle, puzzle.strs.size()); };
    step.needs = needsOf("n", puzzle.count);
    for (const std::string& name : numbered("n", puzzle.count)) {
        step.needs.push_back({name + ".slip", slipFrames});
        if (puzzle.flashes) step.needs.push_back({name + ".press", pressFrames});
    }
    if (!puzzle.trail.empty()) step.needs.push_back({puzzle.trail, static_cast<int>(puzzle.strs.size()) + 1});
    step.delay = 500ms;
    return step;
}

void pullPeg(Clip& peg, bool marked) {
    peg.setVisible(!marked);
}

void lightLid(Clip& lid, bool marked) {
    lid.show(marked ? 2 : 1);
}

}  // namespace

std::vector<Chain> orderPuzzles() {
    const Step pegs = withPieces({.done = {"order_clickd"}, .segment = lockedUntil(50, 26), .gates = {"order_Saw"}, .usesUp = {PegChart}},
                                 {.count = 10, .strs = "abcdefghij", .mark = pullPeg});
    const Step lids =
        withPieces({.done = {"order_clickd1"}, .segment = lockedUntil(27, 12)}, {.count = 20, .strs = "abcdefghijklmn", .mark = lightLid, .trail = "trail", .flashes = true});
    return {
        // The box.
        Chain{.symbol = "arejcopy_373",
              .steps = {DropStep{"i16_hit5", lockedUntil(25)}, pegs},
              .rewards = {ob(Candle)},
              .cues = {{.frame = 24, .givesBack = Blade}}},
        // The jam cupboard.
        Chain{.symbol = "okuyk_245", .steps = {ClickStep{"open2", lockedUntil(11), Presses::Silent}, lids}, .rewards = {ob(Weight4)}},
    };
}

}  // namespace level3

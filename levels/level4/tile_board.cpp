#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <memory>

#include "levels/level4/level4.h"
#include "runtime/mechanism.h"

namespace level4 {
namespace {

constexpr int tileCount = 12;
constexpr int faceCount = 4;
constexpr Millis swapTime = 200ms;

/// The frame of each tile, row by row. Tiles are numbered from 1, so entry 0 is unused.
using Layout = std::array<int, tileCount + 1>;
constexpr Layout ranArr{0, 1, 4, 4, 4, 3, 4, 4, 2, 4, 4, 4, 4};
constexpr Layout ansArr{0, 4, 4, 4, 3, 1, 4, 4, 4, 4, 4, 2, 4};

engine::Clip& tile(const Mechanism& board, int number) {
    return board.child(fmt::format("a{}", number));
}

void layOut(const Mechanism& board, const Layout& layout) {
    for (int number = 1; number <= tileCount; ++number) tile(board, number).show(layout.at(number));
}

/// One showing of the board, on which a tile is picked and then swapped with a neighbour.
class TileSwaps {
public:
    explicit TileSwaps(Mechanism& board) : board_(board) {}

    void swapfun(int number) {
        board_.debug(std::to_string(tempArr.size()));
        if (tempArr.empty()) {
            pick(number);
            cframe = tile(board_, number).frame();
            board_.debug(fmt::format("dstr={}", number));
            board_.debug(fmt::format("cframe{}", cframe));
            return;
        }

        const int dstr = tempArr.front();
        const std::vector<int>& neighbours = Adjarr.at(dstr);
        board_.debug(fmt::format("Adjarr[dstr]={} {} {}", fmt::join(neighbours, ","), dstr, number));
        if (std::ranges::find(neighbours, number) == neighbours.end()) return;

        board_.debug("Successsssssssssss");
        pick(number);
        tile(board_, dstr).show(tile(board_, number).frame());
        tile(board_, number).show(cframe);
        board_.clip().setInput(false, false);
        checkans();
    }

    bool isSwapping() const { return tempArr.size() == 2; }

    void swapfun2() {
        board_.clip().setInput(true, true);
        for (const int number : tempArr) lift(number, false);
        tempArr.clear();
    }

private:
    void pick(int number) {
        lift(number, true);
        tempArr.push_back(number);
    }

    /// A picked tile glows, and stands in its bright rim so that the pick is plain on every face.
    void lift(int number, bool lifted) {
        engine::Clip& picked = tile(board_, number);
        picked.setGlow(lifted);
        picked.child("lift").setVisible(lifted);
    }

    void checkans() {
        int ansnum = 0;
        for (int number = 1; number <= tileCount; ++number) {
            if (tile(board_, number).frame() == ansArr.at(number)) board_.debug(fmt::format("ansnum={}", ++ansnum));
        }
        if (ansnum < tileCount || !board_.gatesOpen()) return;
        board_.debug("wIN");
        board_.complete();
    }

    /// The neighbours of each tile.
    const std::array<std::vector<int>, tileCount + 1> Adjarr{
        {{}, {2, 5}, {1, 6, 3}, {2, 7, 4}, {3, 8}, {1, 6, 9}, {5, 2, 7, 10}, {6, 3, 8, 11}, {4, 7, 12}, {5, 10}, {9, 6, 11}, {10, 7, 12}, {8, 11}}};

    Mechanism& board_;
    /// The numbers of the picked tiles.
    std::vector<int> tempArr;
    /// What the first pick showed when it was picked.
    int cframe = 0;
};

void armTiles(Mechanism& board) {
    const auto swaps = std::make_shared<TileSwaps>(board);
    for (int number = 1; number <= tileCount; ++number) {
        board.onClick(tile(board, number).name(), [&board, swaps, number] {
            swaps->swapfun(number);
            // The timer shares the state, because a winning swap has just disarmed these handlers.
            if (swaps->isSwapping()) board.clip().after(swapTime, [swaps] { swaps->swapfun2(); });
        });
    }
}

}  // namespace

Chain tileBoard() {
    const Step swapping{.done = {"puzzlesolved1"},
                        .segment = lockedUntil(15),
                        .arm = armTiles,
                        .restore = [](Mechanism& board) { layOut(board, ansArr); },
                        .gates = {"clue_seen1"},
                        .needs = needsOf("a", tileCount, faceCount),
                        .delay = 400ms};
    return {.symbol = "raerts_238", .steps = {swapping}, .rewards = {Car}, .cues = {{.frame = 1, .script = [](Mechanism& board) {
                                                                                         layOut(board, ranArr);
                                                                                     }}}};
}

}  // namespace level4

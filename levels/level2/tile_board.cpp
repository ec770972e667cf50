#include <array>
#include <memory>
#include <utility>

#include "levels/level2/level2.h"
#include "runtime/mechanism.h"

namespace level2 {
namespace {

constexpr int tileCount = 16;
constexpr int pictureCount = 4;
constexpr int tilesFrame = 2;
constexpr float pickedAlpha = 0.8F;
constexpr Millis swapDelay = 50ms;

/// The picture on each tile, row by row, at the start and at the goal.
using Layout = std::array<int, tileCount>;
constexpr Layout TileArr1{1, 4, 3, 1, 2, 2, 3, 4, 2, 3, 1, 3, 1, 4, 4, 2};
constexpr Layout ghA{4, 4, 4, 4, 3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2};

std::string tileName(int number) {
    return "b" + std::to_string(number);
}

/// One showing of the board. The tiles' own frames are the layout, so all that it keeps is the first pick.
class Picks {
public:
    explicit Picks(Mechanism& board) : board_(board) {}

    void TMonlcikcb13(int jk) {
        tile(jk).setAlpha(pickedAlpha);
        if (lpp_ == 0) {
            lpp_ = jk;
            return;
        }
        // No third pick may come between the second and the swap.
        board_.data().enablefalse();
        board_.clip().after(swapDelay, [board = &board_, lpp = std::exchange(lpp_, 0), jk] { kll(*board, lpp, jk); });
    }

private:
    engine::Clip& tile(int number) const { return board_.child(tileName(number)); }

    static void kll(Mechanism& board, int lpp, int jk) {
        board.data().enabletrue();
        engine::Clip& first = board.child(tileName(lpp));
        engine::Clip& second = board.child(tileName(jk));
        const int lpp1 = first.frame();
        const int lpp2 = second.frame();
        first.show(lpp2);
        second.show(lpp1);
        first.setAlpha(1);
        second.setAlpha(1);

        for (int number = 1; number <= tileCount; ++number) {
            if (board.child(tileName(number)).frame() != ghA.at(number - 1)) return;
        }
        if (board.gatesOpen()) board.complete();
    }

    Mechanism& board_;
    /// The number of the picked tile, or 0.
    int lpp_ = 0;
};

void layOut(Mechanism& board) {
    for (int number = 1; number <= tileCount; ++number) board.child(tileName(number)).show(TileArr1.at(number - 1));
}

void armTiles(Mechanism& board) {
    const auto picks = std::make_shared<Picks>(board);
    for (int number = 1; number <= tileCount; ++number) {
        board.onPress(tileName(number), [picks, number] { picks->TMonlcikcb13(number); });
    }
}

}  // namespace

Chain tileBoard() {
    return {.symbol = "Symbol5copy_267",
            .steps = {DropStep{"allcoins_hitted", {.stop = tilesFrame}}, Step{.done = {"coin_hitted3"},
                                                                              .segment = lockedUntil(12, tilesFrame + 1),
                                                                              .arm = armTiles,
                                                                              .gates = {"Clue12_Saw"},
                                                                              .needs = needsOf("b", tileCount, pictureCount)}},
            .rewards = {IronHandle},
            .cues = {{.frame = tilesFrame, .script = layOut}}};
}

}  // namespace level2

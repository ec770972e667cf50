#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>

#include "levels/level3/level3.h"
#include "runtime/mechanism.h"

namespace level3 {
namespace {

using engine::Clip;

struct Tile {
    /// Its digit is the tile's column.
    std::string_view name;
    int start;
    int goal;
};

/// A tile's mark, which shows that it is picked or sliding.
constexpr std::string_view pickMark = "m";
/// The board's mark at the place of each tile, which shows that the tile resting there is picked.
constexpr std::string_view placeMark = "K";

constexpr std::array<Tile, 12> tiles{{
    {"P1", 1, 2},
    {"P2", 1, 1},
    {"P3", 1, 2},  //
    {"Q1", 2, 1},
    {"Q2", 2, 2},
    {"Q3", 2, 3},  //
    {"R1", 3, 4},
    {"R2", 1, 1},
    {"R3", 3, 1},  //
    {"S1", 4, 3},
    {"S2", 2, 2},
    {"S3", 2, 2},
}};

void showStart(Mechanism& board) {
    for (const Tile& tile : tiles) board.child(tile.name).show(tile.start);
}

void showGoal(Mechanism& board) {
    for (const Tile& tile : tiles) board.child(tile.name).show(tile.goal);
}

/// Twelve tiles, of which two in one column swap when picked. Tiles may be picked during a swap, but their own
/// swap waits for it to end. So places and faces are only ever read from tiles at rest, and none can be lost.
class TileBoard : public std::enable_shared_from_this<TileBoard> {
public:
    explicit TileBoard(Mechanism& board) : board_(board) {}

    void p2init() {
        for (const Tile& row : tiles) {
            board_.onClick(row.name, [self = shared_from_this(), &tile = board_.child(row.name)] { self->p2clickfun(tile); });
        }
    }

private:
    struct Mover {
        Clip* tile;
        engine::Point home;
        int face;
    };

    void after(Millis delay, void (TileBoard::*step)()) {
        board_.clip().after(delay, [self = shared_from_this(), step] { ((*self).*step)(); });
    }

    void showMarks() {
        for (const Tile& row : tiles) {
            Clip& tile = board_.child(row.name);
            const bool marked = std::ranges::count(picks_, &tile) + std::ranges::count(movers_, &tile, &Mover::tile) > 0;
            tile.child(pickMark).show(marked ? 2 : 1);
            board_.child(fmt::format("{}{}", placeMark, row.name)).show(std::ranges::count(picks_, &tile) > 0 ? 2 : 1);
        }
    }

    void p2clickfun(Clip& tile) {
        if (picks_.size() == 2) return;
        picks_.push_back(&tile);
        showMarks();
        if (picks_.size() == 2) after(300ms, &TileBoard::p2callfun1);
    }

    void p2callfun1() {
        if (!board_.isWaiting()) return;
        if (!movers_.empty()) return after(50ms, &TileBoard::p2callfun1);
        if (picks_[0]->name().back() == picks_[1]->name().back()) p2callfun2();
        picks_.clear();
        showMarks();
    }

    /// Starts the swap. A tile that was picked twice swaps with itself.
    void p2callfun2() {
        if (picks_[0] == picks_[1]) picks_.pop_back();
        for (Clip* tile : picks_) movers_.push_back({tile, tile->position(), tile->frame()});
        count_ = 0;
        for (const Mover& mover : movers_) {
            const engine::Point to = partnerOf(mover).home;
            mover.tile->tween({.x = to.x, .y = to.y, .duration = 500ms, .onEnd = [self = shared_from_this()] { self->OnFun1(); }});
        }
    }

    const Mover& partnerOf(const Mover& mover) const { return &mover == &movers_.front() ? movers_.back() : movers_.front(); }

    void OnFun1() {
        if (++count_ < movers_.size()) return;
        for (const Mover& mover : movers_) {
            mover.tile->moveTo(mover.home);
            mover.tile->show(partnerOf(mover).face);
        }
        movers_.clear();
        showMarks();
        after(200ms, &TileBoard::OnfinalFun1);
    }

    /// The goal test. A swap that has begun meanwhile is about to change the faces, and ends in a test of its own.
    void OnfinalFun1() {
        const auto placed = [this](const Tile& tile) { return board_.child(tile.name).frame() == tile.goal; };
        if (!movers_.empty() || !std::ranges::all_of(tiles, placed)) return;
        picks_.clear();
        showMarks();
        board_.complete();
    }

    Mechanism& board_;
    std::vector<Clip*> picks_;
    std::vector<Mover> movers_;
    /// The tweens of the running swap that have ended.
    std::size_t count_ = 0;
};

}  // namespace

Chain tileBoard() {
    Step swapping{.done = {"swap_done"},
                  .segment = lockedUntil(36, 24),
                  .arm = [](Mechanism& board) { std::make_shared<TileBoard>(board)->p2init(); },
                  .restore = showGoal,
                  .delay = 300ms};
    for (const Tile& tile : tiles) {
        swapping.needs.push_back({std::string(tile.name), 4});
        swapping.needs.push_back({fmt::format("{}.{}", tile.name, pickMark), 2});
        swapping.needs.push_back({fmt::format("{}{}", placeMark, tile.name), 2});
    }
    return {.symbol = "aerwher_288",
            .steps = {Step{.done = {"i14_hit"}, .segment = lockedUntil(23, 14), .idlesUntil = 12}, swapping},
            .rewards = {ob(PegChart)},
            // The tiles come into sight on frame 14, and a board that is shown anew starts on frame 23.
            .cues = {{.frame = 14, .script = showStart}, {.frame = 23, .script = showStart}}};
}

}  // namespace level3

// The beetles on the insect board and the eggs in the gull's shrine. Any of them fills the next free place, and the
// flags keep only that a place is filled. But the inventory keeps what is still held, so what has been set on a
// board is known: every one taken and no longer held. Each has a home on its board, and each place shows, at its
// home, one of those that no other place shows. The board then shows each beetle and egg that was set on it where it
// belongs, whichever came first, and the room's view of the board agrees.

#include <algorithm>
#include <set>
#include <string>

#include "levels/level1/level1.h"
#include "runtime/mechanism.h"

namespace level1 {
namespace {

struct Kind {
    Item item;
    Flag taken;
};

const std::vector<Kind> beetles = {{Bug1, "bug_taken1"}, {Bug2, "bug_taken2"}, {Bug3, "bug_taken3"}};
const std::vector<Kind> eggs = {{Egg1, "egg_taken1"}, {Egg2, "egg_taken2"}, {Egg3, "egg_taken3"}, {Egg4, "egg_taken4"}};

std::string homeOf(Item item) {
    return "kind" + std::to_string(item);
}

bool isHeld(GameMc& game, Item item) {
    return std::ranges::any_of(game.inventory().slots(), [item](const containermc& slot) { return slot.placed && slot.item() == item; });
}

/// Shows, on one place of a board, a set item that no other place of the board shows.
void fill(Mechanism& place, const std::vector<Kind>& kinds, const std::string& prefix, int places) {
    engine::Clip& self = place.clip();
    engine::Clip* board = self.parent();
    while (board != nullptr && board->find(prefix + "1") == nullptr) board = board->parent();

    std::set<Item> shownElsewhere;
    for (int number = 1; board != nullptr && number <= places; ++number) {
        engine::Clip* other = board->find(prefix + std::to_string(number));
        if (other == nullptr || other == &self) continue;
        for (const Kind& kind : kinds) {
            if (const engine::Clip* home = other->find(homeOf(kind.item)); home != nullptr && home->isVisible()) {
                shownElsewhere.insert(kind.item);
            }
        }
    }
    bool showsOne = false;
    for (const Kind& kind : kinds) {
        engine::Clip* home = self.find(homeOf(kind.item));
        if (home == nullptr) continue;
        const bool set = place.data().isSet(kind.taken) && !isHeld(place.game(), kind.item);
        const bool mine = !showsOne && set && !shownElsewhere.contains(kind.item);
        home->setVisible(mine);
        showsOne |= mine;
    }
}

/// A place of a board: the piece animation of its kind, which picks its picture as it drops in and as it is shown.
Chain place(const std::string& symbol, const Flag& flag, int last, const std::vector<Kind>& kinds, const std::string& prefix, int places) {
    Chain chain = PieceAnimation{symbol, flag, last};
    const Script script = [&kinds, prefix, places](Mechanism& piece) { fill(piece, kinds, prefix, places); };
    chain.cues = {{.frame = 2, .script = script}, {.frame = last, .script = script}};
    return chain;
}

}  // namespace

std::vector<Chain> places() {
    struct Animation {
        std::string symbol;
        int last;
    };
    const std::vector<Animation> beetlePieces = {{"rerft_99", 10}, {"gbcopy_100", 11}, {"rrt_101", 11}};
    const std::vector<Animation> eggPieces = {{"erff_58", 12}, {"rttr_59", 12}, {"r4_60", 12}, {"hhnm_61", 12}};
    std::vector<Chain> chains;
    for (std::size_t i = 0; i < beetlePieces.size(); ++i) {
        chains.push_back(place(beetlePieces[i].symbol, "bug_hitted" + std::to_string(i + 1), beetlePieces[i].last, beetles, "b",
                               static_cast<int>(beetlePieces.size())));
    }
    for (std::size_t i = 0; i < eggPieces.size(); ++i) {
        chains.push_back(
            place(eggPieces[i].symbol, "egg_hitted" + std::to_string(i + 1), eggPieces[i].last, eggs, "e", static_cast<int>(eggPieces.size())));
    }
    return chains;
}

}  // namespace level1

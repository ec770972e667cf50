#pragma once

#include <string>
#include <vector>

#include "engine/clip.h"
#include "runtime/saved_game.h"
#include "runtime/tables.h"

namespace runtime {

class GameMc;

/// One slot of the inventory. Its clip's frame is the item that it shows.
struct containermc {
    engine::Clip* clip = nullptr;
    engine::Point home;
    /// Holds an item, which may be hidden while it is in use.
    bool placed = false;

    Item item() const { return clip->frame(); }
    void goHome() const;
};

/// The scrolling column of slots. The held ones always form one run from the top, and the record follows
/// every change.
class Inventory {
public:
    static constexpr int inventaryitemcount = saved::slotCount;

    explicit Inventory(GameMc& game) : game_(game) {}

    /// Readies the empty column and its scrollbar, on the game frame.
    void ScrollbarContentExampleView();
    /// Fills the slots from the record, or empties its entries for a new game.
    void hideinventary();
    /// Lets go of the slots and drops what is in flight: play is over.
    void shutDown();

    /// Flies an item from the pointer into the first free slot, and sets its taken flag when it lands.
    void clickFunction(Item item);
    /// An item in flight counts as taken, so that a scene entered meanwhile does not offer it again.
    bool isTaken(Item item) const;
    /// Removes an item, if it is held, and closes the gap.
    void visiblefalse(Item item);
    /// Shows a held item again.
    void visibletrue(Item item);
    /// Hides a held item, which keeps its slot.
    void lend(Item item);
    /// The held items that are hidden.
    Items lent() const;

    std::vector<containermc>& slots() { return slots_; }

private:
    struct Flight {
        Item item;
        engine::ClipRef copy;
    };

    containermc* slotOf(Item item);
    containermc* checkEmpyplace();
    void OncompleteFunction(Item item, engine::Clip& copy);
    void OncompleteFunction1();
    void rearrange();
    void restore();
    /// Scrolls as little as it takes to be between these two distances from the top.
    void scrollWithin(float least, float most);
    void update(float fraction);
    /// Names the item beside its slot; null clears the name.
    void showName(const engine::Clip* slot);

    GameMc& game_;
    std::vector<containermc> slots_;
    std::vector<Flight> flights_;
    /// The y that the column is at, or is scrolling to.
    float nums_ = 0;
    /// How far the column can scroll.
    float range_ = 0;
};

}  // namespace runtime

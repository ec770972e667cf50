#pragma once

#include <string>

#include "engine/record.h"
#include "runtime/tables.h"

// How a level's game lies in its package's record. The controller writes it, and the player and the tests read it
// through these. Saved games depend on every name here.

namespace runtime::saved {

/// The package's record that holds the game.
inline constexpr const char* recordName = "abcd";
/// The inventory's slots, from the top, each with an entry in the record.
inline constexpr int slotCount = 49;

/// The key of a slot's entry, counting from 1: "inven1".
std::string slotKey(int slot);
/// The entry of a slot that holds an item: held, shown, the item and the name of its slot's frame. A free slot's
/// entry is empty.
engine::List slotEntry(Item item);
/// The item of an entry; 0 for a free slot or an entry that makes no sense.
Item itemOf(const engine::List& entry);

}  // namespace runtime::saved

/*
 * Converts between item numbers and the record entries that stand for inventory slots.
 */
#include "runtime/saved_game.h"

#include <cstdint>
#include <limits>

namespace runtime::saved {

std::string slotKey(int slot) {
    return "inven" + std::to_string(slot);
}

engine::List slotEntry(Item item) {
    return {true, true, std::int64_t{item}, "i" + std::to_string(item)};
}

Item itemOf(const engine::List& entry) {
    // The size is checked before any field is read, so an empty entry gives 0.
    if (entry.size() < 4 || entry[0] != engine::Scalar{true}) return 0;
    const auto* number = std::get_if<std::int64_t>(&entry[2]);
    // The upper bound keeps the cast below from changing the number.
    if (number == nullptr || *number < 1 || *number > std::numeric_limits<Item>::max()) return 0;
    return static_cast<Item>(*number);
}

}  // namespace runtime::saved

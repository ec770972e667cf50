#pragma once

#include <string_view>
#include <vector>

#include "runtime/tables.h"

namespace runtime {

// What the names and conditions in a level's art mean to its code.

/// Whether a clip of this name is a button that leads to the scene of the same name.
bool leadsToScene(std::string_view name);

/// The item that a clip named like "pt25" is a picture of; 0 for any other name.
Item itemNamedBy(std::string_view name);

struct Condition {
    std::string_view flag;
    bool set = true;
};

/// Reads a placement's condition, such as "open1 !key_taken".
std::vector<Condition> conditionsOf(std::string_view text);

}  // namespace runtime

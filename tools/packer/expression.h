#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tools/packer/element.h"

namespace packer {

/// The parameters and loop variables in reach.
using Variables = std::map<std::string, std::string, std::less<>>;

/// The value of arithmetic such as "2 + floor(i / 3) * 12".
double evaluate(std::string_view expression, const Variables& variables, const Origin& origin);

/// Replaces each "{name}" by the variable and each "{arithmetic}" by its value.
std::string substitute(std::string_view text, const Variables& variables, const Origin& origin);

}  // namespace packer

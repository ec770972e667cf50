/*
 * Gets meaning out of names and condition texts by plain string matching, with no state of its
 * own.
 */
#include "runtime/art_names.h"

#include <charconv>

namespace runtime {
namespace {

/// The number after `prefix` if the name is just those two, and otherwise 0.
int numberAfter(std::string_view prefix, std::string_view name) {
    if (!name.starts_with(prefix)) return 0;
    int number = 0;
    const char* end = name.data() + name.size();
    // The digits must reach the end of the name: "pt25" gives 25, but "pt25b" gives 0. A bare "pt"
    // or a number too large for an int leaves 0 too.
    return std::from_chars(name.data() + prefix.size(), end, number).ptr == end ? number : 0;
}

}  // namespace

bool leadsToScene(std::string_view name) {
    return name.find("zoom") != std::string_view::npos || numberAfter("main", name) != 0;
}

Item itemNamedBy(std::string_view name) {
    return numberAfter("pt", name);
}

std::vector<Condition> conditionsOf(std::string_view text) {
    std::vector<Condition> conditions;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        // Takes the space along with the word; the last word has none, hence the min.
        text.remove_prefix(std::min(text.size(), word.size() + 1));
        if (word.empty()) continue;
        const bool set = !word.starts_with('!');
        conditions.push_back({word.substr(set ? 0 : 1), set});
    }
    return conditions;
}

}  // namespace runtime

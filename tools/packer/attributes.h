#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "tools/packer/element.h"

namespace packer {

/// Reads the attributes of one element as values. It remembers which were asked for, so that `finish` can
/// refuse the rest. Every complaint is a SourceError at the element.
class Attributes {
public:
    explicit Attributes(const Element& element) : element_(element) {}

    bool has(std::string_view name) const { return element_.find(name) != nullptr; }
    /// Empty when the attribute is left out.
    std::string text(std::string_view name);
    std::string required(std::string_view name);

    std::vector<float> numbers(std::string_view name);
    /// Exactly `count` of them.
    std::vector<float> numbers(std::string_view name, std::size_t count);
    float number(std::string_view name, float fallback);
    engine::Point point(std::string_view name);
    engine::Rect rect(std::string_view name);
    /// From 1 to `most`.
    int count(std::string_view name, int fallback, int most);
    bool yesOrNo(std::string_view name, bool fallback) {
        return choice(name, {{"yes", true}, {"no", false}}, fallback);
    }

    template <typename Value>
    Value choice(std::string_view name, std::initializer_list<std::pair<std::string_view, Value>> options,
                 Value fallback) {
        if (!has(name)) return fallback;
        const std::string given = text(name);
        for (const auto& [word, value] : options) {
            if (word == given) return value;
        }
        fail(fmt::format("\"{}\" cannot be \"{}\"", name, given));
    }

    /// These two read a word out of a longer attribute.
    float parseNumber(std::string_view word) const;
    int parseCount(std::string_view what, std::string_view word, int most) const;

    void finish() const;
    [[noreturn]] void fail(std::string_view problem) const { throw SourceError(element_.origin, problem); }

private:
    const Element& element_;
    std::set<std::string> asked_;
};

}  // namespace packer

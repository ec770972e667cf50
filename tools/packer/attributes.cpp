/*
 * Turns attribute strings into checked values, and throws a SourceError at the element when one
 * does not fit. The readers build on each other: lists and numbers go through required or text,
 * which note the name as asked, and parseNumber does the converting. Callers ask for all they know
 * and then call finish, which refuses whatever was not asked for.
 */
#include "tools/packer/attributes.h"

#include <cmath>

#include "engine/library_reader.h"

namespace packer {

std::string Attributes::text(std::string_view name) {
    // Noted even when the attribute is missing. A call to has alone notes nothing.
    asked_.emplace(name);
    const std::string* value = element_.find(name);
    return value != nullptr ? std::string(trim(*value)) : std::string();
}

std::string Attributes::required(std::string_view name) {
    if (!has(name)) fail(fmt::format("<{}> needs \"{}\"", element_.name, name));
    return text(name);
}

std::vector<float> Attributes::numbers(std::string_view name) {
    std::vector<float> values;
    for (const std::string& word : split(required(name), " ,")) values.push_back(parseNumber(word));
    return values;
}

std::vector<float> Attributes::numbers(std::string_view name, std::size_t count) {
    std::vector<float> values = numbers(name);
    // Callers index the result without a check of their own, so the size must be exact.
    if (values.size() != count) fail(fmt::format("\"{}\" takes {} numbers, not \"{}\"", name, count, text(name)));
    return values;
}

float Attributes::number(std::string_view name, float fallback) {
    return has(name) ? parseNumber(text(name)) : fallback;
}

engine::Point Attributes::point(std::string_view name) {
    // A missing point is value-initialized, but one that is given needs both numbers.
    if (!has(name)) return {};
    const auto values = numbers(name, 2);
    return {values[0], values[1]};
}

engine::Rect Attributes::rect(std::string_view name) {
    const auto values = numbers(name, 4);
    const engine::Rect result{values[0], values[1], values[2], values[3]};
    if (result.empty()) fail(fmt::format("\"{}\" is an empty rectangle", name));
    return result;
}

int Attributes::count(std::string_view name, int fallback, int most) {
    return has(name) ? parseCount(name, text(name), most) : fallback;
}

float Attributes::parseNumber(std::string_view word) const {
    const auto value = toNumber(word);
    if (!value) fail(fmt::format("\"{}\" is not a number", word));
    // Tested before the cast to float, on the value as it was parsed.
    if (std::abs(*value) > engine::package_format::maxMagnitude) fail(fmt::format("{} is too large", word));
    return static_cast<float>(*value);
}

int Attributes::parseCount(std::string_view what, std::string_view word, int most) const {
    const float value = parseNumber(word);
    // With most at 10, the words 0, 2.5 and 11 are all refused, while 3 passes.
    if (value < 1 || value > static_cast<float>(most) || value != std::floor(value)) {
        fail(fmt::format("{} {} is not a whole number from 1 to {}", what, word, most));
    }
    return static_cast<int>(value);
}

// Call this last: an attribute that is read afterwards would be refused as unknown.
void Attributes::finish() const {
    for (const auto& [name, value] : element_.attributes) {
        if (!asked_.contains(name)) fail(fmt::format("<{}> has no attribute \"{}\"", element_.name, name));
    }
}

}  // namespace packer

/*
 * Splits script text into numbered lines of words and turns words into numbers. The number
 * functions share one strict parse, so a word is either taken whole or refused.
 */
#include "tools/player/words.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "tools/player/errors.h"

namespace player {
namespace {

// from_chars stops at the first character that does not fit, so the end is compared too: "12x"
// gives nothing rather than 12, as do an empty word and a value out of range.
template <typename Number>
std::optional<Number> parse(std::string_view word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto parsed = std::from_chars(word.data(), end, number);
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
    return number;
}

}  // namespace

std::string Line::text() const {
    return fmt::format("{}", fmt::join(words, " "));
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // "#" counts only at the start of a word: "a#b #c d" gives just "a#b".
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

// Keeps empty parts except one at the end: "a,,b," split at a comma gives "a", "" and "b".
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

std::vector<Line> readScript(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) fail("cannot read {}", file.string());
    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Counted before blank lines are dropped, so numbers match the file.
        Line line{++number, splitWords(text)};
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

bool isInteger(std::string_view word) {
    return parse<int>(word).has_value();
}

int toInteger(std::string_view word) {
    const auto number = parse<int>(word);
    if (!number) fail("\"{}\" is not a whole number", word);
    return *number;
}

float toCoordinate(std::string_view word) {
    const auto number = parse<float>(word);
    // from_chars also accepts "inf" and "nan".
    if (!number || !std::isfinite(*number)) fail("\"{}\" is not a number", word);
    return *number;
}

}  // namespace player

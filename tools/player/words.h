#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace player {

using Words = std::span<const std::string>;

/// A line of a script that holds a command.
struct Line {
    int number = 0;
    std::vector<std::string> words;

    std::string text() const;
};

/// The words of a line, up to the first one that starts with "#".
std::vector<std::string> splitWords(const std::string& line);
std::vector<std::string> splitAt(const std::string& text, char separator);
std::vector<Line> readScript(const std::filesystem::path& file);

bool isInteger(std::string_view word);
// These throw Failure for a word that is not wholly such a number.
int toInteger(std::string_view word);
float toCoordinate(std::string_view word);

}  // namespace player

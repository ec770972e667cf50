#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace packer {

/// Where something is written, and through which template calls it came to be where it is.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;
    /// The place of the file's folder among those being packed.
    int folder = 0;
    std::string symbol;
    std::shared_ptr<const Origin> call;

    /// "file:line".
    std::string place() const;
    /// This origin or the call nearest to it in the latest folder: the one that the package's author wrote.
    const Origin& mostSpecific() const;
};

/// A mistake in an art source.
class SourceError : public std::runtime_error {
public:
    SourceError(const Origin& origin, std::string_view problem);
};

/// An element of a library or a drawing. One without a name is a run of text.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;
    Origin origin;

    /// Null when there is no such attribute.
    const std::string* find(std::string_view attribute) const;
    /// The runs of text directly inside.
    std::string innerText() const;
};

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view contents);

/// The root of each file with the extension, folder by folder and in the order of their names.
std::vector<Element> readDocuments(const std::vector<std::filesystem::path>& folders, std::string_view extension);

/// The non-empty pieces between separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");
std::string_view trim(std::string_view text);
/// Nothing unless the whole text is one finite number.
std::optional<double> toNumber(std::string_view text);

}  // namespace packer

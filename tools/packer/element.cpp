/*
 * Reads XML files into trees of elements that remember where they were written, and provides the
 * text, file and number helpers used alongside them. readDocuments() makes one reader for each
 * file, and the folder's index goes into the origin of every element read. SourceError turns such
 * an origin, with its chain of calls, into a message. A file that cannot be read or parsed throws,
 * so callers get no partial list.
 */
#include "tools/packer/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace packer {
namespace {

// The place and the problem come first, then one line for each enclosing call, from the innermost
// outwards.
std::string describe(const Origin& origin, std::string_view problem) {
    std::string message = origin.place() + ": ";
    if (!origin.symbol.empty()) message += fmt::format("in symbol {}: ", origin.symbol);
    message += problem;
    for (const Origin* call = origin.call.get(); call != nullptr; call = call->call.get()) {
        message += fmt::format("\n    called from {}", call->place());
    }
    return message;
}

/// Reads one XML file into elements that know their lines.
class DocumentReader {
public:
    // All origins from the file share one copy of its name. The line ends are gathered in
    // ascending order, which the binary search in originAt() needs.
    DocumentReader(const std::filesystem::path& file, int folder)
        : file_(std::make_shared<const std::string>(file.string())), folder_(folder), text_(readFile(file)) {
        for (std::size_t at = 0; at < text_.size(); ++at) {
            if (text_[at] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    Element read() const {
        pugi::xml_document document;
        // Text made only of white space is kept here, so that convert() can decide where it
        // counts.
        const auto parsed =
            document.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!parsed) throw SourceError(originAt(parsed.offset), parsed.description());
        return convert(document.document_element());
    }

private:
    Origin originAt(std::ptrdiff_t offset) const {
        return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1, folder_};
    }

    Element convert(pugi::xml_node node) const {
        // In pugixml an element has a name but no value, and a run of text the reverse, so the
        // same code converts both.
        Element element{.name = node.name(), .text = node.value(), .origin = originAt(node.offset_debug())};
        for (const auto attribute : node.attributes()) {
            // The parser lets repeated attributes through, and Element::find() would see only the
            // first.
            if (element.find(attribute.name()) != nullptr) {
                throw SourceError(element.origin, fmt::format("<{}> has \"{}\" twice", element.name, attribute.name()));
            }
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        // Elsewhere blank text between elements is mere layout, but inside these two it can show
        // as gaps between words.
        const bool spaceMatters = element.name == "text" || element.name == "tspan";
        for (const auto child : node.children()) {
            if (child.type() == pugi::node_element || spaceMatters || !trim(child.value()).empty()) {
                element.children.push_back(convert(child));
            }
        }
        return element;
    }

    std::shared_ptr<const std::string> file_;
    int folder_;
    std::string text_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

}  // namespace

std::string Origin::place() const {
    return fmt::format("{}:{}", *file, line);
}

// Only a strictly later folder replaces the best so far, so a tie goes to the innermost. With
// folders 0, 1, 1 from the inside out, the middle one is returned. The result points into this
// origin or its chain and lives no longer than they do.
const Origin& Origin::mostSpecific() const {
    const Origin* best = this;
    for (const Origin* outer = call.get(); outer != nullptr; outer = outer->call.get()) {
        if (outer->folder > best->folder) best = outer;
    }
    return *best;
}

SourceError::SourceError(const Origin& origin, std::string_view problem)
    : std::runtime_error(describe(origin, problem)) {}

const std::string* Element::find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

std::string Element::innerText() const {
    std::string joined;
    for (const Element& child : children) joined += child.text;
    return joined;
}

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream contents;
    // An empty file sets the fail bit of `contents`, but str() still returns the empty text.
    contents << in.rdbuf();
    return std::move(contents).str();
}

void writeFile(const std::filesystem::path& file, std::string_view contents) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << contents;
    // Closing flushes what is buffered, so a full disk shows up in the test below instead of going
    // unnoticed in the destructor.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

std::vector<Element> readDocuments(const std::vector<std::filesystem::path>& folders, std::string_view extension) {
    std::vector<Element> roots;
    for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folders[folder])) {
            if (entry.path().extension() == extension) files.push_back(entry.path());
        }
        // Directory iteration has no fixed order. Sorting makes the result the same on each run.
        std::ranges::sort(files);
        for (const auto& file : files) roots.push_back(DocumentReader(file, static_cast<int>(folder)).read());
    }
    return roots;
}

// At the last piece `end` is npos: substr() then takes all that is left, and the next search from
// npos finds nothing, which ends the loop.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto start = text.find_first_not_of(space);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(space) - start + 1);
}

// std::from_chars does not accept a leading plus, so it is removed first. "5px" fails because
// reading stops before the end, and "inf" because it is parsed but not finite.
std::optional<double> toNumber(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace packer

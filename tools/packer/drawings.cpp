/*
 * Cuts SVG text that stands alone out of a pool of parsed documents. Construction takes the style
 * sheets out of the trees and registers the elements that have ids. After that, markup() makes a
 * fresh writer for each picture, which puts down the sheets and the picture's own elements while
 * it collects the ids they refer to. finish() then writes the elements behind those ids, and
 * whatever they refer to in turn, until the list is used up.
 */
#include "tools/packer/drawings.h"

#include <algorithm>
#include <set>

namespace packer {
namespace {

// The substring search is a quick way out before the list is split. It is not enough alone:
// "nearby" contains "near" but does not list it as a word.
bool lists(const Element& element, std::string_view attribute, std::string_view word) {
    const std::string* list = element.find(attribute);
    if (list == nullptr || list->find(word) == std::string::npos) return false;
    return std::ranges::count(split(*list, " ,"), word) > 0;
}

bool shownIn(const View& view, const Element& element) {
    if (!view.closeUp && lists(element, "class", "near")) return false;
    if (element.find("data-only") != nullptr && !lists(element, "data-only", view.label)) return false;
    return !lists(element, "data-not", view.label);
}

/// Writes elements as SVG, and notes the ids that they define and those that they need.
class MarkupWriter {
public:
    explicit MarkupWriter(const std::optional<View>& view) : view_(view) {}

    void write(const Element& element) {
        if (element.name.empty()) return writeEscaped(element.text);
        // This drops everything inside the element too, and because its references go unnoted, a
        // drawing that only it uses stays out of the definitions.
        if (view_ && !shownIn(*view_, element)) return;
        if (element.name == "style") noteUrls(element.innerText(), element);

        text_ += '<' + element.name;
        for (const auto& [name, value] : element.attributes) writeAttribute(name, value, element);
        text_ += '>';
        for (const Element& child : element.children) write(child);
        text_ += "</" + element.name + '>';
    }

    /// Adds all that is needed and not yet written, and returns the whole.
    std::string finish(const Definitions& ids, const Element& pic) {
        text_ += "<defs>";
        // Writing adds to the list.
        for (std::size_t at = 0; at < needed_.size(); ++at) {
            // A copy, since write() below may grow needed_ and so move its entries.
            const auto [id, user] = needed_[at];
            // The id is marked before its element is written, so drawings that refer to each other
            // do not loop. Ids met in the body are already marked and are not repeated.
            if (!written_.insert(id).second) continue;
            const Element* drawing = ids.find(id);
            if (drawing == nullptr) {
                throw SourceError(pic.origin, fmt::format("unknown id \"{}\", used at {}", id, user->origin.place()));
            }
            write(*drawing);
        }
        return text_ + "</defs>";
    }

private:
    void writeAttribute(const std::string& name, std::string value, const Element& element) {
        if (name == "id") {
            written_.insert(value);
        } else if (name == "href" || name == "xlink:href") {
            if (!value.starts_with('#')) throw SourceError(element.origin, "\"href\" must be \"#\" and an id");
            needed_.emplace_back(value.substr(1), &element);
        } else if (name == "class") {
            // A drawing may hide its fine detail from other viewers with a rule for this class.
            auto classes = split(value);
            std::erase(classes, "near");
            value = fmt::to_string(fmt::join(classes, " "));
        } else {
            noteUrls(value, element);
        }
        text_ += ' ' + name + "=\"";
        writeEscaped(value);
        text_ += '"';
    }

    // For "url('#glow')" the split drops quotes and "#" and leaves "glow". Without a closing
    // bracket the length is huge, and substr() cuts it to the end of the text.
    void noteUrls(std::string_view text, const Element& user) {
        constexpr std::string_view opening = "url(";
        for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at)) {
            at += opening.size();
            for (const std::string& id : split(text.substr(at, text.find(')', at) - at), " #'\"")) {
                needed_.emplace_back(id, &user);
            }
        }
    }

    void writeEscaped(std::string_view text) {
        for (const char c : text) {
            if (c == '<' || c == '>' || c == '&' || c == '"') {
                text_ += fmt::format("&#{};", static_cast<int>(c));
            } else {
                text_ += c;
            }
        }
    }

    const std::optional<View>& view_;
    std::string text_;
    std::set<std::string> written_;
    // Each id comes with the element that uses it, for error messages. Those elements must live
    // until finish().
    std::vector<std::pair<std::string, const Element*>> needed_;
};

}  // namespace

Drawings::Drawings(std::vector<Element> documents) : documents_(std::move(documents)) {
    for (Element& document : documents_) index(document);
}

void Drawings::index(Element& element) {
    const auto isSheet = [](const Element& child) { return child.name == "style"; };
    std::ranges::copy_if(element.children, std::back_inserter(styleSheets_), isSheet);
    // The sheets go before any child is indexed, because erasing shifts the later siblings and
    // would leave pointers in ids_ on the wrong elements.
    std::erase_if(element.children, isSheet);
    if (const std::string* id = element.find("id")) ids_.add(*id, element);
    for (Element& child : element.children) index(child);
}

std::string Drawings::markup(const Element& pic, const std::optional<View>& view) const {
    const std::string* src = pic.find("src");
    if (src != nullptr && !pic.children.empty()) throw SourceError(pic.origin, "<pic> has both \"src\" and content");

    MarkupWriter writer(view);
    for (const Element& sheet : styleSheets_) writer.write(sheet);
    for (const Element& child : pic.children) writer.write(child);
    if (src == nullptr) return writer.finish(ids_, pic);

    // Going through a reference lets finish() fetch the drawing like any other and report an
    // unknown one at the picture's line. The element must stay in scope until then, as the writer
    // keeps its address.
    const Element use{.name = "use", .attributes = {{"href", '#' + *src}}, .origin = pic.origin};
    writer.write(use);
    return writer.finish(ids_, pic);
}

}  // namespace packer

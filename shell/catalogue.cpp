/*
 * Flattens the catalogue's XML into one list: the two loops keep document order but drop which
 * `Level` a `Layer` came from.
 */
#include "shell/catalogue.h"

#include <fmt/format.h>

#include <pugixml.hpp>

namespace shell {

Catalogue parseCatalogue(std::string_view text) {
    pugi::xml_document document;
    // pugixml parses its own copy, so the view needs no terminating zero and is left unchanged.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw CatalogueError(fmt::format("{} at byte {}", result.description(), result.offset));

    Catalogue catalogue;
    for (const pugi::xml_node level : document.document_element().children("Level")) {
        for (const pugi::xml_node layer : level.children("Layer")) {
            catalogue.push_back({.title = layer.attribute("Title").value(),
                                 .thumbnail = layer.attribute("Thumb").value(),
                                 .package = layer.attribute("pathSWF").value()});
        }
    }
    return catalogue;
}

}  // namespace shell

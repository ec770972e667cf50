#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

/// One icon of the level grid. Paths are relative to the publish folder.
struct CatalogueEntry {
    std::string title;
    std::string thumbnail;
    std::string package;
};

using Catalogue = std::vector<CatalogueEntry>;

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every `Layer` of every `Level` under the root, in order; an absent attribute reads as empty text. Throws
/// CatalogueError for text that is not XML.
Catalogue parseCatalogue(std::string_view text);

}  // namespace shell

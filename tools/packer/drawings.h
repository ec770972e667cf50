#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/packer/definitions.h"
#include "tools/packer/element.h"

namespace packer {

/// The scene for which one of a room's own pictures is drawn.
struct View {
    std::string label;
    bool closeUp = false;
};

/// The pool of a package's SVG files, from which it cuts pictures that stand alone.
class Drawings {
public:
    explicit Drawings(std::vector<Element> documents);
    Drawings(const Drawings&) = delete;
    Drawings& operator=(const Drawings&) = delete;

    /// What goes inside an `<svg>` element to show `pic`: the drawing named by its `src`, or else its children,
    /// with the style sheets and all that they refer to. Nothing else is included, so that the text changes only
    /// when the picture may have. Without a view, no detail is left out.
    std::string markup(const Element& pic, const std::optional<View>& view) const;

private:
    void index(Element& element);

    std::vector<Element> documents_;
    std::vector<Element> styleSheets_;
    Definitions ids_{"id"};
};

}  // namespace packer

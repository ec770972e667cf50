#pragma once

#include <vector>

#include "tools/packer/element.h"

namespace packer {

/// The contents of all the `<library>` elements, with templates, loops and conditions expanded and every
/// `<symbol>` lifted to the top.
std::vector<Element> expandLibraries(const std::vector<Element>& libraries);

}  // namespace packer

#pragma once

#include "engine/library.h"
#include "tools/packer/attributes.h"

namespace packer {

/// What any child of a symbol of `length` frames can have: name, frames, pose, keys and switches.
engine::Placement readPlacement(Attributes& attributes, int length);

engine::Area readArea(Attributes& attributes);
engine::TextField readTextField(Attributes& attributes, std::string_view text);

}  // namespace packer

#pragma once

#include <string>

#include "engine/clip.h"
#include "shell/catalogue.h"

namespace shell {

/// How long a page waits before it sets itself up, so that it does so outside the event that led to it.
inline constexpr engine::Millis setUpDelay{1};

/// What the menu's pages share. It belongs to one load of the menu's package.
struct Globals {
    /// The menu's timeline.
    engine::ClipRef MainStage;
    Catalogue ProductXML;
    /// The x of the level strip: 0 on the first page of the grid, -800 on the second.
    int PanelPos = 0;
    /// The package of the level chosen last.
    std::string SelectedSWF;
    /// The page to return to when a level is left.
    std::string LastPage;
};

}  // namespace shell

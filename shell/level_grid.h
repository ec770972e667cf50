#pragma once

#include <memory>
#include <string>

#include "engine/clip.h"
#include "shell/globals.h"

namespace shell {

/// The "menu" page: an icon for each level, eight to a page, on a strip that slides sideways. It is the
/// behaviour of `PanelMc`, and so is made anew with each visit of the page.
///
/// The arrows are named for the way the strip moves: `left_btn` brings the next page and stands on the right.
class LevelGrid : public engine::Behaviour {
public:
    LevelGrid(engine::Clip& menu, Globals& globals) : menu_(menu), globals_(globals) {}

    /// Builds the grid and arms its buttons.
    void Menu_fun();

private:
    void addIcon(const CatalogueEntry& entry, int index);
    void left_fun();
    void right_fun();
    void slide(int distance);
    void dimArrows();
    void home_fun();
    void GotoLevel_fun(const std::string& pathSWF);
    engine::Clip& strip() const { return menu_.child("PanelMc.Cont"); }

    engine::Clip& menu_;
    Globals& globals_;
    /// The strip's x on the last page.
    int pageWidth_ = 0;
    bool isMoving_ = false;
};

}  // namespace shell

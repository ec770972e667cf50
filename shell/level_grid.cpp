/*
 * Lays the catalogue out as icons on a strip and moves that strip by whole pages. Menu_fun places
 * the icons and derives the limit of travel, and the arrows then change globals_.PanelPos in steps
 * of 800 between that limit and 0. PanelPos lives in the globals, not here, so the grid reopens on
 * the page it was left on. Choosing an icon passes its package to the "init" page through
 * SelectedSWF.
 */
#include "shell/level_grid.h"

#include <algorithm>
#include <utility>

#include "engine/loader.h"
#include "engine/package.h"

namespace shell {
namespace {

using engine::Clip;
using engine::EventType;

constexpr int columns = 4;
constexpr int iconsPerPage = 2 * columns;
constexpr int totWidth = 800;
constexpr int iconWidth = 130;
constexpr int iconHeight = 160;
constexpr int gapWidth = 10;
constexpr int gapHeight = 20;
// Centres the four columns: they take 4 * 130 + 3 * 10 = 550 of 800, which leaves a margin of 125
// on each side.
constexpr int startX = (totWidth - (columns * iconWidth + (columns - 1) * gapWidth)) / 2;
constexpr int startY = 90;

constexpr engine::Millis slideTime{800};
constexpr float dimmedAlpha = 0.3F;

// Index 13 is on page 1, row 1, column 1, so x = 125 + 140 + 800 = 1065 and y = 90 + 180 = 270.
engine::Point iconPosition(int index) {
    const int page = index / iconsPerPage;
    const int row = index % iconsPerPage / columns;
    const int column = index % columns;
    return {static_cast<float>(startX + column * (iconWidth + gapWidth) + page * totWidth),
            static_cast<float>(startY + row * (iconHeight + gapHeight))};
}

void GetLevel_Icon_fun(Clip& icon, std::shared_ptr<Clip> picture) {
    const engine::Rect wanted = icon.child("Bg").boundsInParent();
    const engine::Rect actual = picture->boundsInParent();
    picture->setScale(wanted.width / actual.width, wanted.height / actual.height);
    icon.child("Mc").add(std::move(picture));
}

void setUsable(Clip& arrow, bool usable) {
    arrow.setAlpha(usable ? 1 : dimmedAlpha);
    arrow.setInput(usable, usable);
}

}  // namespace

void LevelGrid::Menu_fun() {
    int count = 0;
    for (const CatalogueEntry& entry : globals_.ProductXML) addIcon(entry, count++);
    // Counts from the last index, so a full page does not open an empty one: 16 icons give -800,
    // 17 give -1600, and an empty catalogue gives 0.
    pageWidth_ = -totWidth * (std::max(count - 1, 0) / iconsPerPage);
    globals_.PanelPos = std::clamp(globals_.PanelPos, pageWidth_, 0);
    strip().moveTo({static_cast<float>(globals_.PanelPos), 0});

    menu_.arm(menu_.child("left_btn"), EventType::Press, [this] { left_fun(); });
    menu_.arm(menu_.child("right_btn"), EventType::Press, [this] { right_fun(); });
    menu_.arm(menu_.child("home_btn"), EventType::Press, [this] { home_fun(); });
    dimArrows();
}

void LevelGrid::addIcon(const CatalogueEntry& entry, int index) {
    Clip& icon = strip().add(menu_.package().make("LEVEL_MC", "level" + std::to_string(index + 1)));
    icon.moveTo(iconPosition(index));
    icon.child("title_txt").setText(entry.title);
    icon.arm(icon.child("Btn"), EventType::Press, [this, path = entry.package] { GotoLevel_fun(path); });
    // An icon works as well without its picture, so a failure needs no more than the loader's debug line.
    engine::loadPicture(icon, entry.thumbnail,
                        {.onComplete = [&icon](auto picture) { GetLevel_Icon_fun(icon, std::move(picture)); }});
}

void LevelGrid::left_fun() {
    if (!isMoving_ && globals_.PanelPos != pageWidth_) slide(-totWidth);
}

void LevelGrid::right_fun() {
    if (globals_.PanelPos != 0) slide(totWidth);
}

void LevelGrid::slide(int distance) {
    // PanelPos holds the target from the start of the slide, so the arrows already show the state
    // of the page to come.
    globals_.PanelPos += distance;
    dimArrows();
    isMoving_ = true;
    strip().tween(
        {.x = static_cast<float>(globals_.PanelPos), .duration = slideTime, .onEnd = [this] { isMoving_ = false; }});
}

void LevelGrid::dimArrows() {
    setUsable(menu_.child("left_btn"), globals_.PanelPos > pageWidth_);
    setUsable(menu_.child("right_btn"), globals_.PanelPos < 0);
}

void LevelGrid::home_fun() {
    if (!isMoving_) menu_.show("start");
}

void LevelGrid::GotoLevel_fun(const std::string& pathSWF) {
    if (isMoving_) return;
    // Set before the page changes, because LevelHost reads it when it starts its load.
    globals_.SelectedSWF = pathSWF;
    menu_.show("init");
}

}  // namespace shell

/*
 * Steers the menu from page to page: onFrame picks the set-up for the frame reached, and most of
 * that work is put off by setUpDelay. The first frame loads the catalogue, and only a parsed one
 * starts the loading animation, whose last frame calls LoaderPageEnd to open "start". The "menu"
 * and "init" pages hand over to a LevelGrid and a LevelHost, which share globals_ with this class.
 */
#include "shell/main_menu.h"

#include "engine/loader.h"
#include "engine/stage.h"
#include "shell/level_grid.h"
#include "shell/level_host.h"

namespace shell {
namespace {

const std::string catalogueFile = "Product.xml";

}  // namespace

void MainMenu::onFrame(int frame) {
    // "game" has no branch, because the LevelHost made on "init" goes on running there.
    if (frame == 1) {
        enterLoading();
    } else if (clip_.label() == "start") {
        enterStart();
    } else if (clip_.label() == "menu") {
        enterMenu();
    } else if (clip_.label() == "init") {
        enterInit();
    }
}

void MainMenu::enterLoading() {
    // The policy is asked for as a matter of form: every file is local, so nothing waits for the answer.
    engine::loadText(clip_, "crossdomain.xml", {});
    // Must be set before the animation plays, since LoadingAnimation uses it without a check on
    // its last frame.
    globals_.MainStage = clip_;
    clip_.after(setUpDelay, [this] { Loader_fun(); });
}

void MainMenu::Loader_fun() {
    engine::loadText(clip_, catalogueFile,
                     {.onComplete = [this](const std::string& text) { GetXML_fun(text); },
                      .onError = [this](const std::string& error) { reportCatalogue(error); }});
}

void MainMenu::GetXML_fun(const std::string& text) {
    try {
        globals_.ProductXML = parseCatalogue(text);
    } catch (const CatalogueError& failure) {
        const std::string error = catalogueFile + ": " + failure.what();
        clip_.stage().log().debug(error);
        reportCatalogue(error);
        return;
    }
    clip_.child("LoaderMc").playFrom(2);
}

void MainMenu::reportCatalogue(const std::string& error) const {
    clip_.stage().log().problem("The level catalogue cannot be read: " + error);
}

void MainMenu::LoaderPageEnd() {
    clip_.stage().log().debug("loader completed");
    clip_.show("start");
}

void MainMenu::enterStart() {
    // Coming from the start page, the grid opens on its first page; returning from a level skips
    // this and keeps the position.
    globals_.PanelPos = 0;
    globals_.LastPage = "start";
    clip_.after(setUpDelay, [this] { StartBg_fun(); });
}

void MainMenu::StartBg_fun() {
    clip_.arm(clip_.child("continue_btn"), engine::EventType::Click, [this] { clip_.show("menu"); });
}

void MainMenu::enterMenu() {
    // LevelHost::Quit_fun shows this page again when the level ends.
    globals_.LastPage = "menu";
    engine::Clip& panel = clip_.child("PanelMc");
    auto& grid = panel.behave<LevelGrid>(clip_, globals_);
    // The timer is set on the panel, the same clip that carries the grid it calls.
    panel.after(setUpDelay, [&grid] { grid.Menu_fun(); });
}

void MainMenu::enterInit() {
    engine::Clip& container = clip_.child("ContainerMc");
    auto& host = container.behave<LevelHost>(container, globals_);
    container.after(setUpDelay, [&host] { host.Game_fun(); });
}

void LoadingAnimation::onFrame(int frame) {
    if (frame != clip_.length()) return;
    clip_.stop();
    globals_.MainStage.get()->behaviour<MainMenu>().LoaderPageEnd();
}

}  // namespace shell

/*
 * Runs one visit to a level: Game_fun loads the chosen package, SwfComplete_fun puts its root on
 * the "game" page, and mainEvents then matches the home button to the level's label after each
 * event. A failed load, a fault and the home button all leave through Quit_fun, which returns to
 * globals_.LastPage. swfObj_ is empty until the load completes, so code that uses it has to check
 * it first.
 */
#include "shell/level_host.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/loader.h"
#include "engine/stage.h"

namespace shell {
namespace {

using engine::Clip;

// The label of `gameMc` counts where there is one, otherwise the root's own. "help" is looked for
// on the root in either case, so it hides the button whatever `gameMc` shows.
bool hidesHomeButton(Clip& level) {
    const Clip* controller = level.find("gameMc");
    const std::string_view page = (controller != nullptr ? *controller : level).label();
    return page == "start" || page == "inst" || page == "end" || level.label() == "help";
}

}  // namespace

void LevelHost::Game_fun() {
    menu_.stage().log().debug("Loading " + globals_.SelectedSWF);
    // Set before the load starts, so that a fault while loading is reported too.
    menu_.stage().onFault(container_, [this](const std::exception& fault) { return leaveAfter(fault); });
    engine::loadPackage(container_, globals_.SelectedSWF,
                        {.onComplete = [this](auto level) { SwfComplete_fun(std::move(level)); },
                         .onError = [this](const std::string&) { Quit_fun(); },
                         .onProgress = [this](auto loaded, auto total) { SwfProgress_fun(loaded, total); }});
}

void LevelHost::SwfProgress_fun(std::uint64_t loaded, std::uint64_t total) {
    if (total == 0) return;
    // Any byte at all gives at least 1: for 1 of 300, (100 + 299) / 300 = 1. A complete load gives
    // exactly 100.
    const std::uint64_t percentRoundedUp = (loaded * 100 + total - 1) / total;
    menu_.child("loader_mc").show(static_cast<int>(percentRoundedUp));
}

void LevelHost::SwfComplete_fun(std::shared_ptr<Clip> level) {
    // Known before its first scripts run, which may fail.
    swfObj_ = *level;
    container_.add(std::move(level));
    menu_.show("game");
    // The label that it follows changes only in an event, so it need not wake the game at rest on every frame.
    container_.afterEachEvent([this] { mainEvents(); });
    // Not left to the next frame, or the button would flash over the title page.
    mainEvents();
}

void LevelHost::mainEvents() {
    Clip* level = swfObj_.get();
    if (level == nullptr) return;
    Clip& homeBtn = menu_.child("homeBtn");
    const bool wanted = !hidesHomeButton(*level);
    // This runs after each event, so it writes only on a change.
    if (homeBtn.isVisible() != wanted) homeBtn.setVisible(wanted);
}

bool LevelHost::leaveAfter(const std::exception& fault) {
    Clip* level = swfObj_.get();
    Clip* controller = level != nullptr ? level->find("gameMc") : nullptr;
    const std::string scene = level == nullptr
                                  ? "while it loaded"
                                  : fmt::format("in \"{}\"", (controller != nullptr ? *controller : *level).label());
    menu_.stage().log().problem(fmt::format("The level {} failed {}: {}", globals_.SelectedSWF, scene, fault.what()));
    Quit_fun();
    return true;
}

void LevelHost::Quit_fun() {
    menu_.stage().audio().stopAll();
    // After a failed load there is no level to unload.
    if (const Clip* level = swfObj_.get()) level->package().unload();
    menu_.show(globals_.LastPage);
}

void HomeButton::onFrame(int /*frame*/) {
    clip_.arm(clip_, engine::EventType::Click, [this] { menuBtn(); });
}

void HomeButton::menuBtn() {
    // Disarmed at once, so that a second click during the delay cannot quit twice.
    clip_.disarm();
    clip_.after(setUpDelay, [this] { clip_.parent()->child("ContainerMc").behaviour<LevelHost>().Quit_fun(); });
}

}  // namespace shell

/*
 * Builds the game from a stage, two services and the registered programs, and sets it going. The
 * constructor starts loading the shell, which ends either in host(), where the shell joins the
 * root, or in a logged problem and a request to quit. The services reach the shell later, through
 * the function that serviceViews() returns.
 */
#include "app/app.h"

#include <utility>

#include "app/identifiers.h"
#include "engine/loader.h"
#include "levels/levels.h"
#include "shell/shell.h"

namespace app {

Identifiers buildIdentifiers() {
    return {
        .publisher = publisherId, .bannerUnit = bannerUnitId, .interstitialUnit = interstitialUnitId, .store = storeId};
}

// Members are built in the order of their declaration, so the services get a reference to a stage
// that does not exist yet and can only keep it here.
App::App(engine::Device device, const Identifiers& identifiers, shell::Calendar calendar)
    : ads_(stage_, serviceViews(), !identifiers.publisher.empty()),
      rating_(stage_, serviceViews(), !identifiers.store.empty(), std::move(calendar)),
      stage_(std::move(device), programs(identifiers)) {
    const auto fail = [this](const std::string& error) {
        stage_.log().problem("The game cannot start: " + error);
        stage_.requestQuit();
    };
    stage_.run([&] {
        engine::loadPackage(stage_.root(), "Shell.cmpk",
                            {.onComplete = [this](auto shell) { host(std::move(shell)); }, .onError = fail});
    });
}

engine::Programs App::programs(const Identifiers& identifiers) {
    engine::Programs all = levels::programs();
    all.merge(shell::programs({.ads = ads_, .rating = rating_, .identifiers = identifiers}));
    return all;
}

shell::ShowView App::serviceViews() {
    return [this](std::string_view className) -> engine::Clip& {
        // Needs host() to have run, since shell_ is read at each call and without a check.
        return stage_.root().add(shell_.get()->package().make(className, std::string(className)));
    };
}

void App::host(std::shared_ptr<engine::Clip> shell) {
    // Set before add(), which starts the shell's scripts, and before the pointer is moved from.
    shell_ = *shell;
    stage_.root().add(std::move(shell));
    // Added after the shell's own handler, so that a rating dialog which that one opens is waited for.
    stage_.root().on(engine::EventType::Back, "quit",
                     [this](const engine::Event&) { rating_.afterDialog([this] { stage_.requestQuit(); }); });
}

}  // namespace app

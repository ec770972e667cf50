#pragma once

#include <memory>
#include <string_view>

#include "engine/device.h"
#include "engine/stage.h"
#include "shell/local_ads.h"
#include "shell/local_rating.h"
#include "shell/services.h"

namespace app {

using shell::Identifiers;

/// The identifiers that the build was configured with. Empty ones switch their service off.
Identifiers buildIdentifiers();

/// The whole game on one device: the stage with the shell and all levels registered, and the outside services.
/// It starts to load the shell at once; whoever owns it feeds the stage with input and time, and ends it when
/// the stage asks to quit.
class App {
public:
    explicit App(engine::Device device, const Identifiers& identifiers = buildIdentifiers(),
                 shell::Calendar calendar = std::chrono::system_clock::now);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Stage& stage() { return stage_; }
    /// False until the shell has loaded, and for good when it cannot be.
    bool hasStarted() const { return shell_.get() != nullptr; }

private:
    engine::Programs programs(const Identifiers& identifiers);
    shell::ShowView serviceViews();
    void host(std::shared_ptr<engine::Clip> shell);

    engine::ClipRef shell_;
    shell::LocalAds ads_;
    shell::LocalRating rating_;
    // Last, so that the services outlive the clips that use them.
    engine::Stage stage_;
};

}  // namespace app

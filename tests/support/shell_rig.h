#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"
#include "tests/support/test_device.h"

namespace support {

/// The app with the real shell and menu, on a publish folder that a test may damage. Its catalogue starts with
/// eight rows, which all name one tiny level without code.
class ShellRig {
public:
    ShellRig();

    void writeCatalogue(int rows) const;
    /// Starts the app, ending any earlier run, and waits until the loading animation would be over.
    void launch(const shell::Identifiers& identifiers = {});
    void launchToGrid(const shell::Identifiers& identifiers = {});

    engine::Stage& stage() { return app_->stage(); }
    engine::Clip& shell() { return *stage().root().children().at(0); }
    engine::Clip& menu() { return *shell().child("Cont").children().at(0); }
    engine::Clip& strip() { return menu().child("PanelMc.Cont"); }
    engine::Clip& icon(int number) { return *strip().children().at(number - 1); }
    engine::Clip& level() { return *menu().child("ContainerMc").children().at(0); }

    void wait(engine::Millis duration) { stage().runFor(duration); }
    /// Clicks the middle of a clip, whatever lies there, and lets the loads that follow end.
    void tap(const engine::Clip& clip);
    bool logged(std::string_view part) const;

    TestDevice machine;
    std::chrono::system_clock::time_point today{std::chrono::days{20000}};

private:
    std::optional<app::App> app_;
};

}  // namespace support

/*
 * Connects the packages to their code: programs gives a factory for each package name, and the
 * program it makes attaches behaviours to clips by class name. A clip whose class is not listed in
 * bind gets none.
 */
#include "shell/shell.h"

#include <memory>
#include <utility>

#include "shell/app_shell.h"
#include "shell/level_host.h"
#include "shell/main_menu.h"

namespace shell {
namespace {

class ShellProgram : public engine::Program {
public:
    explicit ShellProgram(Services services) : services_(std::move(services)) {}

    void bind(engine::Clip& clip) override {
        if (clip.className() == "AppShell") clip.behave<AppShell>(clip, services_);
        if (clip.className() == "Symbol130_4") clip.behave<PauseScreen>(clip);
    }

private:
    Services services_;
};

class MenuProgram : public engine::Program {
public:
    void bind(engine::Clip& clip) override {
        if (clip.className() == "docMain") clip.behave<MainMenu>(clip, globals_);
        if (clip.className() == "Symbol3copy6_2") clip.behave<LoadingAnimation>(clip, globals_);
        if (clip.className() == "Symbol1_18") clip.behave<HomeButton>(clip);
    }

private:
    // One set for each MenuProgram, handed by reference to the menu and its loading animation, so
    // both see the same MainStage.
    Globals globals_;
};

}  // namespace

// Each ShellProgram gets a copy of Services, but its references still lead to the same advertising
// and rating services.
engine::Programs programs(Services services) {
    return {
        {"Shell", [services = std::move(services)] { return std::make_unique<ShellProgram>(services); }},
        {"docMain", [] { return std::make_unique<MenuProgram>(); }},
    };
}

}  // namespace shell

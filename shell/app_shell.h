#pragma once

#include <memory>
#include <string>

#include "engine/clip.h"
#include "shell/shell.h"

namespace shell {

/// The outermost clip. It runs the advertising and rating services, covers the app with a pause screen when it
/// is deactivated, and loads the main menu, to which it never speaks again. A service that fails costs a debug
/// line and nothing more.
class AppShell : public engine::Behaviour {
public:
    AppShell(engine::Clip& clip, const Services& services);

    void onFrame(int frame) override;

private:
    void init();
    void handleKeys();

    void volFade();
    void pauseGame1();

    void showBanner();
    void ad_fun();
    void ad_off();
    void ad_play();
    void showInterstitial();

    void ShellMain_fun();
    void CompleteSWF_fun(std::shared_ptr<engine::Clip> menu);
    void ErrorSWF_fun(const std::string& error);

    void guarded(const std::string& prefix, void (AppShell::*step)());
    void debug(const std::string& line) const;

    engine::Clip& clip_;
    const Services& services_;
    std::shared_ptr<Advert> adView_;
    std::shared_ptr<Advert> interstitial_;
};

/// `pauseMc`: empty on frame 1; on frame 2 it covers the app until its button is clicked.
class PauseScreen : public engine::Behaviour {
public:
    static constexpr int idleFrame = 1;
    static constexpr int pausedFrame = 2;

    explicit PauseScreen(engine::Clip& clip) : clip_(clip) {}

    void onFrame(int frame) override;

private:
    void resetpause();

    engine::Clip& clip_;
    bool covering_ = false;
};

}  // namespace shell

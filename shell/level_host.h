#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "engine/clip.h"
#include "shell/globals.h"

namespace shell {

/// The "init" and "game" pages: loads the chosen level, hosts it under the home button and unloads it. It is the
/// behaviour of `ContainerMc`, so its load and its check of the labels end with the visit. It never calls into the
/// level: all it knows of it are two frame labels. A fault during the visit ends the visit, not the app.
class LevelHost : public engine::Behaviour {
public:
    LevelHost(engine::Clip& container, const Globals& globals)
        : container_(container), menu_(*container.parent()), globals_(globals) {}

    /// Starts the load.
    void Game_fun();
    /// Ends the visit and returns to the page from which the level was chosen.
    void Quit_fun();

private:
    void SwfProgress_fun(std::uint64_t loaded, std::uint64_t total);
    void SwfComplete_fun(std::shared_ptr<engine::Clip> level);
    void mainEvents();
    /// Reports the fault with the level and its scene, and leaves as the home button does.
    bool leaveAfter(const std::exception& fault);

    engine::Clip& container_;
    engine::Clip& menu_;
    const Globals& globals_;
    /// The hosted level's root.
    engine::ClipRef swfObj_;
};

/// `homeBtn`: answers one click by ending the visit.
class HomeButton : public engine::Behaviour {
public:
    explicit HomeButton(engine::Clip& clip) : clip_(clip) {}

    void onFrame(int frame) override;

private:
    void menuBtn();

    engine::Clip& clip_;
};

}  // namespace shell

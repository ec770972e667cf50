#pragma once

#include <string>

#include "engine/clip.h"
#include "shell/globals.h"

namespace shell {

/// The root of `docMain`, whose frames are its pages: the loading frame, "start", "menu" (see LevelGrid), and
/// "init" and "game" (see LevelHost). Without a catalogue it stays on the loading frame.
class MainMenu : public engine::Behaviour {
public:
    MainMenu(engine::Clip& clip, Globals& globals) : clip_(clip), globals_(globals) {}

    void onFrame(int frame) override;
    /// The loading animation has ended.
    void LoaderPageEnd();

private:
    void enterLoading();
    void enterStart();
    void enterMenu();
    void enterInit();

    void Loader_fun();
    void GetXML_fun(const std::string& text);
    void reportCatalogue(const std::string& error) const;
    void StartBg_fun();

    engine::Clip& clip_;
    Globals& globals_;
};

/// `LoaderMc`: waits on frame 1 until the menu plays it, and hands over to the start page on its last frame.
class LoadingAnimation : public engine::Behaviour {
public:
    LoadingAnimation(engine::Clip& clip, const Globals& globals) : clip_(clip), globals_(globals) {}

    void onFrame(int frame) override;

private:
    engine::Clip& clip_;
    const Globals& globals_;
};

}  // namespace shell

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/player/hand.h"
#include "tools/player/routes.h"

namespace player {

/// Gets about the shell and a level by real presses, from whatever state it finds. Every operation ends settled.
class Navigator {
public:
    Navigator(Session& session, Hand& hand) : session_(session), hand_(hand) {}

    /// The package path of the level with that number in the catalogue.
    const std::string& packageOf(int level);
    /// The number of the hosted level.
    int currentLevel();
    bool isHosted(int level);
    bool showsScore() const;

    /// To the level's title page.
    void open(int level);
    /// From the title page into a new game, or into the saved one.
    void play();
    void continueGame();
    /// Into the level's game under way, its saved game or else a new one; or nowhere, from its score page.
    void resume(int level);
    /// Enters a scene, anew if it is showing already and can be left without shutting the way back.
    void goTo(const std::string& label);

private:
    /// Lets go, ends pauses, waits, and puts stray items back.
    void clearTheWay();
    bool dismissOverlay();
    void returnStrayItems();
    void enterGame();
    /// Pages the menu's grid until the icon is on the stage.
    void turnToIcon(const std::string& icon);
    void openWindow(const std::string& label);
    void travel(const std::string& label);
    /// Takes a way, or says why not.
    std::optional<std::string> follow(const Routes::Way& way);

    Session& session_;
    Hand& hand_;
    std::vector<std::string> packages_;
    std::map<std::string, Routes> routes_;
};

}  // namespace player

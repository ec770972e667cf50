#pragma once

#include <string>
#include <string_view>

#include "engine/clip.h"
#include "runtime/level.h"

namespace runtime {

class GameMc;

/// Moving between room views, close-ups and inner windows, and what entering each of them does.
class Navigation {
public:
    explicit Navigation(GameMc& game) : game_(game) {}

    /// `holder` is the clip on which clicks are heard.
    void start(engine::Clip& holder);
    void stop(engine::Clip& holder);

    void enter(const Scene& scene);
    /// Does nothing while another window is open.
    void openWindow(const ItemRow& item);
    /// Applies the vanish rules of game entry.
    void inerwindowfun();

private:
    void zoomFun(std::string_view name);
    void closeWindow();
    void apply(const VanishRule& rule);

    GameMc& game_;
    std::string backFrame_;
    std::string lastFrame_;
    /// The item whose window is open. Its slot may change meanwhile, as the inventory closes up.
    Item lastobj_ = 0;
};

}  // namespace runtime

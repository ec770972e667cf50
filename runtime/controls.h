#pragma once

#include <cstdint>
#include <string_view>

#include "engine/clip.h"

namespace runtime {

class GameMc;

/// The controls along the top of a level: the music and effects switches, the pause button and the clock.
class Controls {
public:
    explicit Controls(GameMc& game) : game_(game) {}

    /// Switches both sounds on, starts the clock and arms the buttons.
    void interaction();
    /// Silences the level and stops the clock. The effects switch stays armed.
    void stop();

    void playsound(std::string_view name);
    /// Ends a pause, which always switches the music on.
    void soundreset();

private:
    void timerfun();
    void soundActions(bool on);
    void effectsoundActions();
    void pauseGame();
    void stopAllSound();
    /// After every event: music that someone else silenced shows its switch off, so that a press turns it on.
    void followSilence();

    GameMc& game_;
    engine::TimerId id_ = 0;
    bool pausevar_ = false;
    /// The music is ready a moment after game entry; until then the switch only changes its state.
    bool gsound_ = false;
    bool watching_ = false;
    /// The number of stop-alls when the music was last started or switched on.
    std::uint64_t heardAfter_ = 0;
};

}  // namespace runtime

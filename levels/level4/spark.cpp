/*
 * Moves the effect clip to each press and plays it from frame 2. endSpark() leaves the handler in
 * place and sets gameEnd, which the handler checks first.
 */
#include "levels/level4/level4.h"
#include "runtime/game_mc.h"

namespace level4 {

void startSpark(GameMc& game) {
    game.clip().on(engine::EventType::Press, "stag_press_fun", [&game](const engine::Event& press) {
        engine::Clip* spark = game.clip().find("effect_mc");
        if (spark == nullptr || game.field(gameEnd) != 0) return;
        // The press comes in stage coordinates, so it is converted to those of the game clip.
        spark->moveTo(game.clip().fromStage(press.at));
        spark->playFrom(2);
    });
}

void endSpark(GameMc& game) {
    game.field(gameEnd) = 1;
}

}  // namespace level4

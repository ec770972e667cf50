#pragma once

#include "engine/clip.h"

namespace runtime {

class GameMc;

/// Gives a clip its code if it is one of the small symbols that any level's art may place: the pause overlay,
/// a share or link button, the language-frame clip, the hand cursor or the mouse-off overlay.
void bindInterfaceSymbol(engine::Clip& clip, GameMc& game);

}  // namespace runtime

// The game the tests of one program run on: the front end's game, so that tests of the window
// and tests of the engine see the same one, as a program that plays one game at a time does.
#pragma once

#include "game/frontend.h"
#include "game/game.h"

namespace trivane {

inline Game& engine() {
    return frontEndGame();
}

} // namespace trivane

// The Qt tests name it from outside the namespace.
using trivane::engine;

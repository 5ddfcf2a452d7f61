// The hint: the move the computer would choose for the human to move, shown without being
// played. It is searched during the human's wait on a second engine, a copy of the game's
// search taken when the hint begins (noise and seed included), on a thread of its own: the
// game goes on waiting and answers a move or a request at once, and a game with hints plays
// the same computer moves as one without. The members are Game's (game/game.h).
#pragma once

#include "board/types.h"
#include "game/flags.h"

namespace trivane {} // namespace trivane

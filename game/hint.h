// The hint: the move the computer would choose for the human to move, searched on the game
// thread during the human's wait (the computer is not thinking then) and shown without being
// played. The search runs on a saved copy of the search state, noise included, and puts it
// all back, so that a game with hints plays the same computer moves as one without.
#pragma once

#include "board/types.h"
#include "game/flags.h"

namespace trivane {} // namespace trivane

// The hint: the move the computer would choose for the human to move, searched on the game
// thread during the human's wait (the computer is not thinking then) and shown without being
// played. The search runs on a saved copy of the search state, noise included, and puts it
// all back, so that a game with hints plays the same computer moves as one without.
#pragma once

#include "board/types.h"
#include "game/flags.h"

namespace trivane {

// Raised by the front end (request(Request::Hint)); the game thread takes it up in the wait.
extern Flag hintRequest;

// The hint found, under displayMutex; NoSquare when none is shown.
extern Square hintFrom;
extern Square hintTo;

// Asks for a hint at the next look of the waiting game thread. Any thread.
void requestHint();

// Ends a running hint search at once, drops a hint asked for and not yet begun, and takes the
// shown hint away. Any thread.
void cancelHint();

// True while the game thread searches a hint. Any thread.
bool hintSearching();

// Game thread, in the human's wait: when a hint was asked for and the human is to move in a
// game not ended, searches it as Computer Do Move would (the level's depth, no time limit),
// restores the search state and publishes the move in hintFrom/hintTo and the hintReady
// outlet, unless it was cancelled meanwhile.
void runHintRequest(bool gameEnded);

} // namespace trivane

// Moves as the game plays them: a move of the turn loop (recorded in the history, made by its
// piece's rules) and the take-back of the last one.
#pragma once

#include "board/position.h"

namespace trivane {

// Plays a move as the turn loop plays it: the history entry, the piece's rules (promotion,
// mode after the move), then makeMove with RecordPlayed.
void playTurnMove(PieceRecord& piece, int to);

// Takes back the last played move (game thread): the position, the last-move marks, the
// checking square and the display snapshot.
void takeBackMove();

} // namespace trivane

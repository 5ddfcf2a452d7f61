// Moves as the game plays them: a move of the turn loop (recorded in the history, made by its
// piece's rules) and the take-back of the last one.
#pragma once

#include <array>

#include "board/position.h"
#include "game/snapshot.h"

namespace trivane {

// Plays a move as the turn loop plays it: the history entry, the piece's rules (promotion,
// mode after the move), then makeMove with RecordPlayed. `byComputer` marks the computer's
// moves in the move list.
void playTurnMove(PieceRecord& piece, int to, bool byComputer = false);

// What the move list needs of a played half-move: its squares, its ShownMoveMark bits but
// checkmate, and the picture codes of the position after it (record moves replayed at a set-up
// are shown all at once).
struct PlayedMoveNote {
    Square from = NoSquare;
    Square to = NoSquare;
    std::uint8_t marks = 0;
    std::array<std::uint8_t, SquareCount> pictureBoard{};
    std::array<std::uint8_t, CapturedListCapacity> capturedList{};
};

// The note of history entry `index` (below historyCount). Game thread.
const PlayedMoveNote& playedMoveNote(int index);

// Takes back the last played move (game thread): the position, the last-move marks, the
// checking square and the display snapshot.
void takeBackMove();

} // namespace trivane

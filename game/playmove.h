// Moves as the game plays them: a move of the turn loop (recorded in the history, made by its
// piece's rules) and the take-back of the last one.
#pragma once

#include <array>

#include "board/pieces.h"
#include "game/snapshot.h"

namespace trivane {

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

} // namespace trivane

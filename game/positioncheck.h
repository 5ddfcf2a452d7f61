// Attacks of pieces given as plain records, decided from the fixed move tables alone. The
// position-text checks use them; they read no game's position and write nothing, so any
// thread may call them while a game runs.
#pragma once

#include <cstdint>
#include <span>

#include "board/geometry.h"

namespace trivane {

// One piece as a position text places it.
struct PlacedPiece {
    char letter;       // 'K', 'Q', 'R', 'B', 'N' or 'P'
    std::uint8_t side; // White or Black
    std::uint8_t square;
    std::uint8_t mode; // plane mode of a rook or queen, ModeHorizontal for the others
};

// The squares a piece attacks with the given squares occupied: its capture squares for a pawn,
// every square it reaches or guards for the others.
SquareSet attackedSquares(const PlacedPiece& piece, SquareSet occupied);

// Index in `pieces` of the first piece of `side` that attacks `square`, or -1 for none.
int firstAttackerOf(std::span<const PlacedPiece> pieces, int side, int square);

} // namespace trivane

// Attacks, check and legality: attacked squares, the checking piece, every piece's legal
// destinations with the reason a piece cannot move, the path tests, fork values and the
// empty-board reach sets.
#pragma once

#include <array>
#include <cstdint>

#include "board/pieces.h"

namespace trivane {

// Empty-board reach sets, built once per game set-up.
struct ReachSets {
    SquareSet whitePawnCaptures[SquareCount];
    SquareSet blackPawnCaptures[SquareCount];
    SquareSet king[SquareCount];
    SquareSet knight[SquareCount];
    SquareSet bishop[SquareCount];
    SquareSet rook[ModeCount][SquareCount];
    SquareSet queen[ModeCount][SquareCount];
};

// What a piece shows the user interface besides its destinations: the search changes letters
// and modes while it tries moves, so the view reads copies taken with the legal targets.
struct ShownPiece {
    bool inUse; // the slot holds a piece (its value is not 0)
    char letter;
    std::uint8_t mode;
};

// Every piece's legal destinations, ended by a code (LegalEnd, LegalBlocked, LegalInCheck,
// LegalAllRefused), its shown square and its letter and mode.
struct LegalTargetTables {
    std::uint8_t lists[SideCount][PiecesPerSide][TargetCapacity];
    Square shown[SideCount][PiecesPerSide];
    ShownPiece pieces[SideCount][PiecesPerSide];
};

// The mode a rook or queen has after moving from -> to: a straight move sets the plane
// perpendicular to it, any other move keeps the mode.
constexpr int modeAfterMove(int from, int to, int mode) {
    const bool level = levelOf(from) != levelOf(to);
    const bool column = columnOf(from) != columnOf(to);
    const bool row = rowOf(from) != rowOf(to);
    if (level + column + row != 1) return mode;
    return level ? ModeHorizontal : column ? ModeSide : ModeFrontal;
}

// The squares those tests look at: a piece on one of them closes an open path.
SquareSet diagonalPathSquares(int to, int from, bool exact);
SquareSet rookPathSquares(int to, int from, int mode);

} // namespace trivane

// Attacks, check and legality: attacked squares, the checking piece, every piece's legal
// destinations with the reason a piece cannot move, the path tests, fork values and the
// empty-board reach sets.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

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
extern ReachSets reachSets;

// Fills reachSets; runs the rook generator on a scratch record, so the caller clears the
// square table again afterwards.
void buildReachTables();

// False when square >= 64; otherwise true exactly when no mark of the other side on the
// square has a bit of AttackBits.
bool isSquareSafe(int side, int square);

// The legality trial: makes the move on the game line, tests the own king, takes it back.
// True when the king is safe after it (or the side has no king on the board).
bool moveLeavesKingSafe(PieceRecord& piece, int to);

// For the king of sideToMove, the square of the lowest-index opposing piece attacking it;
// NoSquare when none.
int findCheckingPiece();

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

// Works out the legal destinations of every piece of both sides by the legality trial; the
// position is left as it was.
void computeLegalTargets(LegalTargetTables& tables);

// The mode a rook or queen has after moving from -> to: a straight move sets the plane
// perpendicular to it, any other move keeps the mode.
constexpr int modeAfterMove(int from, int to, int mode) {
    const bool level = levelOf(from) != levelOf(to);
    const bool column = columnOf(from) != columnOf(to);
    const bool row = rowOf(from) != rowOf(to);
    if (level + column + row != 1) return mode;
    return level ? ModeHorizontal : column ? ModeSide : ModeFrontal;
}

// Path tests on the occupancy bytes.
bool diagonalPathClear(int to, int from, bool exact);
bool rookPathClear(int to, int from, int mode);
// The squares those tests look at: a piece on one of them closes an open path.
SquareSet diagonalPathSquares(int to, int from, bool exact);
SquareSet rookPathSquares(int to, int from, int mode);
int firstAttacker(SquareSet candidates, SquareSet reach, char letter, int from, int mode);
int countDiagonalAttacks(SquareSet candidates, SquareSet reach, int from);

// Fork value of a piece that has just moved to square, with its kind's reach set from there.
int forkValue(const PieceRecord& piece, int square, SquareSet reach);

} // namespace trivane

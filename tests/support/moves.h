// Test helpers for playing moves the way the search and the turn loop play them.
#pragma once

#include <random>
#include <vector>

#include "board/position.h"

namespace trivane::testing {

// A move of the side to move (or any side) as a piece and a destination.
struct Move {
    PieceRecord* piece;
    int to;
};

// A move made on the game line, with what its undo needs.
struct LineMove {
    PieceRecord* piece = nullptr;
    int from = 0;
    int to = 0;
    std::uint8_t modeBefore = 0;
    bool promoted = false;
    std::uint8_t specialCode = 0; // 1 counted special move, 39 refused by the cap
    int result = 0;
};

// The legal moves of a side from its legalTargets (buildLegalTargets must have run).
std::vector<Move> legalMoves(int side);

// The moves of a side whose targets have status 1 or 2 (legal-looking, king safety unchecked).
std::vector<Move> targetMoves(int side);

// Plays a move on the game line as the search does: promotion and special-move count for a
// pawn, the mode for a rook or queen, then makeMove with record mode 1.
LineMove makeLineMove(PieceRecord& piece, int to);

// Undoes a LineMove by the undo protocol, uncounting a counted special move.
void undoLineMove(const LineMove& move);

// Makes a move as the turn loop plays it: history, piece rules, makeMove with record mode 2.
void makePlayedMove(PieceRecord& piece, int to);

// Ends the turn as the turn loop does: the turn reset and the flip of the side to move.
void finishTurn();

// makePlayedMove, then finishTurn.
void playMove(PieceRecord& piece, int to);

} // namespace trivane::testing

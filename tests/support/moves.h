// Test helpers for playing moves the way the search and the turn loop play them.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "board/makemove.h" // makeRuledMove and undoRuledMove try moves on the game line
#include "board/position.h"
#include "game/perft.h" // the legal move lists

namespace trivane::testing {

// The square of a text such as "2b3"; a fixture naming no square is a fault of the test and
// ends it.
int squareOf(const std::string& text);

// The piece on a square; fixtures only ask for squares they have filled (else the test ends).
PieceRecord& pieceAt(const std::string& text);

// A move of the side to move (or any side) as a piece and a destination.
struct Move {
    PieceRecord* piece;
    int to;
};

// The legal moves of a side from its legalTargets (buildLegalTargets must have run).
std::vector<Move> legalMoves(int side);

// The moves of a side whose targets have status 1 or 2 (legal-looking, king safety unchecked).
std::vector<Move> targetMoves(int side);

// Makes a move as the turn loop plays it (playTurnMove): history, piece rules, makeMove.
void makePlayedMove(PieceRecord& piece, int to);

// Ends the turn as the turn loop does: the turn reset and the flip of the side to move.
void finishTurn();

// makePlayedMove, then finishTurn.
void playMove(PieceRecord& piece, int to);

} // namespace trivane::testing

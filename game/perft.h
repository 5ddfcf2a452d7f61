// Legal moves of the side to move and perft: the number of move sequences of a given length,
// for checking the move rules.
#pragma once

#include <cstdint>

#include "board/position.h"

namespace trivane {

// One move: the mover's square and its destination.
struct LegalMove {
    std::uint8_t from;
    std::uint8_t to;
};

// A side has at most 16 pieces with at most 33 targets each.
inline constexpr int LegalMoveCapacity = PiecesPerSide * (TargetCapacity - 1);

// Lists the legal moves of sideToMove in piece and target order by the legality test's own
// trial (make the move, test the own king, take it back); returns their number.
int collectLegalMoves(LegalMove* moves);

// Lists the destinations of sideToMove's pieces that buildLegalTargets left in legalTargets,
// in the same order; returns their number.
int listLegalTargets(LegalMove* moves);

// Number of move sequences of `depth` moves from the current position, sideToMove first.
// depth must stay within the game line (GameLineCapacity).
std::int64_t perft(int depth);

} // namespace trivane

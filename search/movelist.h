// Move lists of the search nodes in the shared move stack, with their ordering memories: the
// reply table, the good-path store, the last line and the replay lists of ply 1; and the
// threat scan that every node runs on entry.
#pragma once

#include <cstdint>

#include "search/records.h"

namespace trivane {

// The reply remembered for a move at this ply; pieceIndex NoOccupant when none.
struct ReplyKey {
    int pieceIndex = NoOccupant;
    int to = NoSquare;
};

// The stored continuation matching the current line at this ply.
struct GoodPathKey {
    int to = EndOfList;
    int from = EndOfList;
    int length = 0;
};

// The end record of every list.
inline constexpr MoveRecord EndRecord{EndRecordPiece, EndOfList, 0, 0, 0, 255, 0, 0};

// The byte that ends a replay list; no entry starts with it (searched depths stay below 15).
inline constexpr std::uint8_t ReplayListEnd = 255;

// Square of the promotion row for a pawn of a side.
constexpr bool isPromotionSquare(int side, int square) {
    return side == White ? levelOf(square) == 3 && rowOf(square) == 3
                         : levelOf(square) == 0 && rowOf(square) == 0;
}

} // namespace trivane

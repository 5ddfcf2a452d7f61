// Move generators of every kind of piece: full regeneration and the incremental update after
// one square changed, chosen per piece by its letter; the pawn rules (castling, Black's special
// move, promotion) and the rook and queen plane modes.
#pragma once

#include <cstdint>
#include <cstring>

#include "board/pieces.h"

namespace trivane {

// Sets a piece's generate and updateSquare routines for its letter ('B', 'K', 'N', 'P', 'Q',
// 'R'). Knights and kings share one pair; the pair tells them apart by value.
void setPieceRoutines(PieceRecord& piece, char letter);

// Forgets the piece's targetEntry index; every generator starts with it.
inline void clearTargetEntries(PieceRecord& piece) {
    std::memset(piece.targetEntry, EndOfList, sizeof piece.targetEntry);
}

// Mode after a straight move from -> to: 0 when the level changed, 2 when the column changed,
// 1 when the row changed; a move that changes two coordinates keeps the mode.
void setModeAfterMove(PieceRecord& piece, int from, int to);

} // namespace trivane

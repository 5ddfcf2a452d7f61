// Move generators of every kind of piece: full regeneration and the incremental update after
// one square changed, chosen per piece by its letter; the pawn rules (castling, Black's special
// move, promotion) and the rook and queen plane modes.
#pragma once

#include <cstdint>
#include <cstring>

#include "board/position.h"

namespace trivane {

// Sets a piece's generate and updateSquare routines for its letter ('B', 'K', 'N', 'P', 'Q',
// 'R'). Knights and kings share one pair; the pair tells them apart by value.
void setPieceRoutines(PieceRecord& piece, char letter);

// Forgets the piece's targetEntry index; every generator starts with it.
inline void clearTargetEntries(PieceRecord& piece) {
    std::memset(piece.targetEntry, EndOfList, sizeof piece.targetEntry);
}

// Bishop, rook and queen (sliding pieces).
void generateBishop(PieceRecord& piece);
void updateBishop(PieceRecord& piece, int square);
void generateRook(PieceRecord& piece);
void updateRook(PieceRecord& piece, int square);
void generateQueen(PieceRecord& piece);
void updateQueen(PieceRecord& piece, int square);

// Mode after a straight move from -> to: 0 when the level changed, 2 when the column changed,
// 1 when the row changed; a move that changes two coordinates keeps the mode.
void setModeAfterMove(PieceRecord& piece, int from, int to);

// Knight and king (leapers).
void generateLeaper(PieceRecord& piece);
void updateLeaper(PieceRecord& piece, int square);

// Pawn.
void generatePawn(PieceRecord& piece);
void updatePawn(PieceRecord& piece, int square);

// Returns 1 when moving the pawn to `to` promotes it. Without checkOnly it performs the
// promotion and counts Black's special moves: code becomes 1 for a counted special move and
// 39 when the cap refused it, else 0. Called before the move is made.
int checkPromotion(PieceRecord& pawn, int to, std::uint8_t& code, bool checkOnly);

// Undoes a promotion during take-back, after the queen has been moved back.
void demoteToPawn(PieceRecord& piece);

// Pawn count refreshers, called by makeMove.
void refreshCastlingAfterLoss(int side);
void refreshCastlingAfterGain(int side);
void refreshSpecialAfterRise();
void refreshSpecialAfterFall();

} // namespace trivane

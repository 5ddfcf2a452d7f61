// Exchange values: what a capture wins after the likely recaptures on its square, judged from
// the attack marks and the refutations remembered in the reply tables.
#pragma once

#include <cstdint>

#include "board/pieces.h"

namespace trivane {

// One piece that may take part in an exchange on a square.
struct AttackerEntry {
    std::int32_t value;  // the piece's value
    std::int32_t threat; // RefutationThreat of the piece, 0 when none
    PieceRecord* piece;
    std::uint8_t full; // the threat is the whole value of the piece it hits
};

// An exchange involves at most the 16 pieces of a side.
inline constexpr int AttackerCapacity = PiecesPerSide;

// The exchange value of the king: any capture of it wins the game.
inline constexpr int KingCaptureGain = 25001;

// A capture wins a piece dearer than the capturer by more than this: a cheap capture.
inline constexpr int CheapCaptureMargin = 160;

// The best gain over the two list orders of attackers and defenders, 0 when none is positive.
int SwapOff(const PieceRecord& V, const PieceRecord& A, AttackerEntry* L, int nL, AttackerEntry* D,
            int nD);

// One exchange with the lists in their current order; each side may stop when it pays.
int SwapValue(const AttackerEntry* L, int nL, const AttackerEntry* D, int nD, int v);

} // namespace trivane

// Exchange values: what a capture wins after the likely recaptures on its square, judged from
// the attack marks and the refutations remembered in the reply tables.
#pragma once

#include <cstdint>

#include "board/position.h"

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

// side captures on T with A; victim defaults to the opposing piece on T. cheap is set when
// the victim is worth more than CheapCaptureMargin above A. threatScan: the list is the threat
// scan's list of the opponent's captures, whose remembered refutations must still be moves.
int ExchangeGain(int side, int T, PieceRecord& A, int ply, std::uint8_t* cheap = nullptr,
                 PieceRecord* victim = nullptr, bool threatScan = false);

// A capture wins a piece dearer than the capturer by more than this: a cheap capture.
inline constexpr int CheapCaptureMargin = 160;

// The pieces of side s attacking T, in index order, leaving out `excluded`; returns their
// number and sets hasThreat when one of them carries a remembered refutation.
int AttackerList(int s, int T, int ply, const PieceRecord* excluded, AttackerEntry* list,
                 bool& hasThreat, bool threatScan);

// What the reply table remembers against P's move to T: the gain of the reply that refuted
// it, 0 when none; full tells whether the gain is the whole value of the piece hit. threatScan
// as for ExchangeGain.
int RefutationThreat(const PieceRecord& P, int ply, int T, std::uint8_t& full, bool threatScan);

// The gain of a remembered reply code against P's side, 0 when it no longer applies (with
// threatScan also when its destination is no longer one of P's moves).
int ReplyGain(std::uint32_t code, const PieceRecord& P, std::uint8_t& full, bool threatScan);

// The best gain over the two list orders of attackers and defenders, 0 when none is positive.
int SwapOff(const PieceRecord& V, const PieceRecord& A, AttackerEntry* L, int nL, AttackerEntry* D,
            int nD);

// One exchange with the lists in their current order; each side may stop when it pays.
int SwapValue(const AttackerEntry* L, int nL, const AttackerEntry* D, int nD, int v);

// The piece of `side` whose square field is s (a piece standing there or put there for a test).
PieceRecord* pieceOfSideAt(int side, int s);

} // namespace trivane

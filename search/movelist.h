// Move lists of the search nodes in the shared move stack, with their ordering memories: the
// reply table, the good-path store, the last line and the replay lists of ply 1; and the
// threat scan that every node runs on entry.
#pragma once

#include <cstdint>

#include "search/records.h"

namespace trivane {

// Builds the node's list at stackTop and advances stackTop past it and its end record; writes
// node.moveCount, node.moveScore and node.specialMovesKept. t is the node's limit + 1. With
// replaySlot != 0 the list stored in an earlier root pass is replayed. replaySlotOut (root
// moves in the root's first pass of depth 1) receives a newly allotted replay slot, which is
// also written to replaySlot. threatScan builds the opponent's captures for ThreatScan.
MoveRecord* BuildMoveList(NodeState& node, int m, int& stackTop, int t, int side,
                          std::int32_t* replaySlotOut, std::int32_t& replaySlot,
                          bool threatScan = false);

// The reply remembered for a move at this ply; pieceIndex NoOccupant when none.
struct ReplyKey {
    int pieceIndex = NoOccupant;
    int to = NoSquare;
};
ReplyKey ReplyLookup(int side, int ply);

// Remembers the node's best move (best.moves[ply]) as the reply at its ply (plies 1 to 5).
void StoreReply(const NodeState& node);

// Stores the sorted list of a ply-1 node at a replay slot, for the next root pass.
void StoreReplayList(NodeState& node, std::int32_t slot);

// The threat scan at node entry: check state and significant threats; returns the threat
// value m.
int ThreatScan(NodeState& node, int parentGain);

// The good-path store.
void GoodPathBegin(int ply);
void GoodPathReserve(MoveRecord& record, int ply, int t);
void GoodPathCopy(int ply, const MoveRecord& record);
void GoodPathStore(const LineRecord& line, MoveRecord& record, int ply);

// The stored continuation matching the current line at this ply.
struct GoodPathKey {
    int to = EndOfList;
    int from = EndOfList;
    int length = 0;
};
GoodPathKey GoodPathLookup(int ply);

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

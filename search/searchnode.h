// The recursive search: one call per node, per-node iterative deepening over real moves made
// and taken back on the one position; scores always from White's point of view.
#pragma once

#include <cstdint>

#include "search/records.h"

namespace trivane {

// The root's king-loss code when it had no move (and when no move passed NextMove).
inline constexpr std::uint8_t RootHadNoMove = 17;

// Searches the node of `side` at `ply` and returns its best line. The out-bytes may be null;
// they are cleared on entry. limit is the node's depth limit; replaySlotOut receives a newly
// allotted replay slot of the child at ply 1; replaySlot is the parent's current move's slot.
LineRecord SearchNode(int side, int ply, std::int32_t parentBound, int stackTop,
                      std::uint8_t* outKingLoss, std::uint8_t* outTerminal, std::uint8_t* outCut,
                      int limit, std::uint8_t* outRealCut, std::int32_t parentGain,
                      std::int32_t* replaySlotOut, std::int32_t replaySlot,
                      std::int32_t rootSideBound, std::int32_t otherSideBound,
                      std::uint8_t* outRepetition);

// Whether some root move has been offered to rootBest since the flag was last cleared.
extern bool rootResultOffered;

} // namespace trivane

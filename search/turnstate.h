// Resets of the search state at the turn reset: root results, good paths, the last line and
// the replay slots.
#pragma once

#include <cstdint>

#include "search/records.h"

namespace trivane {

// rootWorst from the side to move; rootBest starts again with that score and no moves.
void ResetRootResults();

// rootBest as the last reset found it holding a result: the best of the last root pass that
// offered a move.
const LineRecord& EarlierPassBest();

// Good-path store: per ply a free offset, the (from, to) pairs and the move searched there.
inline constexpr int GoodPathPlies = 8;
inline constexpr int GoodPathPairs = 1499;
struct GoodPathTable {
    std::int32_t offsets[GoodPathPlies];
    std::uint8_t pairs[2 * GoodPathPairs]; // 255 255 = empty
    MoveRecord plyMoves[GoodPathPlies];
};
extern GoodPathTable goodPaths;

// Every pair byte becomes 255 and every plyMoves[k].pathLength 255.
void ClearGoodPaths();

// lastLine matches no move: lastIndex 0, the to-squares of moves[0..7] 255.
void ResetLastLine();

// Next free 4-byte unit of the replay lists in searchBuffer; 1 after the turn reset.
extern std::int32_t nextReplaySlot;

} // namespace trivane

// Resets of the search state at the turn reset (root results, good paths, the last line and
// the replay slots).
#pragma once

#include <cstdint>

#include "board/pieces.h"
#include "search/records.h"

namespace trivane {

// Good-path store: per ply a free offset, the (from, to) pairs and the move searched there.
inline constexpr int GoodPathPlies = 8;
inline constexpr int GoodPathPairs = 1499;
// A helper's pass one deeper than its level reserves more room than the level's passes.
inline constexpr int HelperGoodPathPairs = 2 * GoodPathPairs;
struct GoodPathTable {
    std::int32_t offsets[GoodPathPlies];
    std::uint8_t pairs[2 * HelperGoodPathPairs]; // 255 255 = empty; a search uses goodPathBytes
    MoveRecord plyMoves[GoodPathPlies];
};

} // namespace trivane

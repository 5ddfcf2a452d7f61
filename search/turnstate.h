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
struct GoodPathTable {
    std::int32_t offsets[GoodPathPlies];
    std::uint8_t pairs[2 * GoodPathPairs]; // 255 255 = empty
    MoveRecord plyMoves[GoodPathPlies];
};

} // namespace trivane

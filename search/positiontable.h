// The position table: results stored under a key made from the set of moves played from the
// search root, so that a position reached in another move order is not searched again.
#pragma once

#include <cstdint>

namespace trivane {

inline constexpr int PositionKeyBytes = 10;
inline constexpr int PositionKeyMoves = 8; // one 10-bit code per move
inline constexpr int PositionBlockEntries = 409;
inline constexpr int PositionBlockLimit = 64;
inline constexpr int PositionSlotMask = 408; // slot starts 0, 8, 16, 24, 128 ... 408
inline constexpr int PositionProbeWindow = 4;

// One stored result.
struct PositionEntry {
    std::uint32_t info; // node count * 16 + depth; node count 0 = empty
    std::int32_t score; // White's point of view
    std::uint8_t key[PositionKeyBytes];
};

// The key of the moves on the game line (entries 0 to gameLineTop).
struct PositionKey {
    std::uint8_t bytes[PositionKeyBytes];
};

// The slot start of a key within its block.
int PositionSlotStart(const PositionKey& key);

// Where the results of the current line live: worked out once before a child search, for the
// probe before it and the store after it (the line up to the child's move stays the same).
struct PositionPlace {
    bool stored = false; // the table is in use and keeps lines of this length
    PositionKey key{};
    PositionEntry* block = nullptr; // none: the line lives in the searches' shared table
    int slotStart = 0;
};

} // namespace trivane

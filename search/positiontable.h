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

// The key of the current line: move orders reaching the same position give the same key.
PositionKey MakePositionKey();

// The slot start of a key within its block.
int PositionSlotStart(const PositionKey& key);

// Where the results of the current line live: worked out once before a child search, for the
// probe before it and the store after it (the line up to the child's move stays the same).
struct PositionPlace {
    bool stored = false; // the table is in use and keeps lines of this length
    PositionKey key{};
    PositionEntry* block = nullptr;
    int slotStart = 0;
};

// The place of the current line.
PositionPlace FindPositionPlace();

// Looks a line up with at least `depth`; true and the score on a hit.
bool ProbePosition(const PositionPlace& place, int depth, std::int32_t& score);
// The same for the current line.
bool ProbePosition(int depth, std::int32_t& score);

// Stores a result for a line.
void StorePosition(const PositionPlace& place, std::int32_t score, std::int32_t nodes, int depth);
// The same for the current line.
void StorePosition(std::int32_t score, std::int32_t nodes, int depth);

// Empties every entry; done before every search.
void ClearPositionTable();

// Obtains the blocks once per program run; false when the memory for it is missing.
bool AllocatePositionTable();

// Gives the blocks and their pointer array back (program end).
void ReleasePositionTable();

// Number of blocks in use (0: the table is not used).
int PositionBlockCount();

} // namespace trivane

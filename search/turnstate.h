// Resets of the search state at the turn reset (root results, good paths, the last line and
// the replay slots), and the copy of that state that a search which must change nothing runs on.
#pragma once

#include <array>
#include <cstdint>

#include "board/pieces.h"
#include "search/limits.h"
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

// Everything a root search changes that a later search or the game reads: the position with its
// reply tables and search line, the root results, the noise and its generator, the search's
// buffers and counters. Filled by SaveSearchState before a search whose result must leave the
// game as it was, put back by RestoreSearchState after it.
struct SavedSearchState {
    std::array<SquareEntry, SquareCount> squares;
    std::array<std::uint8_t, SquareCount> occupancy;
    PieceRecord pieces[SideCount][PiecesPerSide];
    SideTotals totals[SideCount];
    KindSets kinds[SideCount];
    PieceRecord* kings[SideCount];
    std::uint8_t checkingSquare, previousCheckingSquare, specialMovesMade, specialMovesCap;
    std::uint8_t gamePhase, pawnProtectionBonus, threatFlag, leadCode, repetitionFlag;
    std::int32_t halfGap, totalMaterial, makeMoveCount;
    std::int64_t positionsEntered;
    GameLineEntry recentMoves[RecentMoveCount];
    GameLineEntry gameLine[GameLineCapacity];
    std::int8_t gameLineTop;
    SearchLimits limits;
    SearchClock::time_point searchStart, searchDeadline;
    std::int32_t noiseSeed;
    std::int32_t rootNoise[SquareCount];
    LineRecord rootBest, lastLine, earlierPassBest;
    std::int32_t rootWorst, ply1Best, nextReplaySlot;
    std::uint8_t earlyIteration, clockCounter;
    std::uint32_t ply1Reply;
    GoodPathTable goodPaths;
    MoveRecord moveStack[MoveStackSize];
    std::uint8_t searchBuffer[SearchBufferSize];
    LineRecord nodeSlots[SearchPlies][SlotsPerNode];
};

} // namespace trivane

// Test helpers: setting a position up, and checking the incrementally kept state against a
// regeneration from scratch.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "board/position.h"

namespace trivane::testing {

// The parts of the position that the incremental design keeps.
struct PositionCopy {
    std::array<SquareEntry, SquareCount> squares;
    std::array<std::uint8_t, SquareCount> occupied;
    PieceRecord pieces[SideCount][PiecesPerSide];
    SideTotals totals[SideCount];
    KindSets kinds[SideCount];
};

// Copies the live position.
PositionCopy savePosition();
// Puts a copy back into the live position.
void restorePosition(const PositionCopy& copy);

// Sets a game up from a position text through setUpGame (no pacing, quiet outlets).
void setUpPosition(const std::string& text, int specialLimit = 1);

// Regenerates every piece of a copy of the live position from scratch and compares targets,
// statuses, marks, mobility, values, sideTotals, kindSets, occupancy and occupants with the
// incremental state. The live position is left as it was.
::testing::AssertionResult positionIsConsistent();

// Differences between two copies, one line each; ignores previousSquare, legalTargets,
// shownSquare and the reply tables. Empty when they agree.
std::string describeDifferences(const PositionCopy& expected, const PositionCopy& actual);

} // namespace trivane::testing

#define EXPECT_CONSISTENT() EXPECT_TRUE(::trivane::testing::positionIsConsistent())
#define ASSERT_CONSISTENT() ASSERT_TRUE(::trivane::testing::positionIsConsistent())

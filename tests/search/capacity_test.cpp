// Capacity diagnostics of the move lists and the good-path store, written to the debug log
// exactly as the engine's other diagnostics name them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/debuglog.h"
#include "search/movelist.h"
#include "search/positiontable.h"
#include "search/records.h"
#include "search/turnstate.h"
#include "support/debuglog_fixture.h"
#include "support/search_helpers.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

class CapacityDiagnostics : public ::testing::Test {
protected:
    std::string log() const { return debugLog.text(); }
    ScopedDebugLog debugLog;
};

// A node at ply 2, within its limit, of the side to move.
NodeState nodeAtPlyTwo(int side) {
    NodeState node{};
    node.side = static_cast<std::uint8_t>(side);
    node.ply = 2;
    node.limit = 6;
    node.firstDepth = node.thisDepth = node.targetDepth = 3;
    return node;
}

struct OverflowCase {
    const char* name;
    std::function<void()> overflow;
    const char* line; // the whole line the log receives
};

const OverflowCase overflowCases[] = {
    {"a normal list past index 600",
     [] {
         setUpSearchPosition("");
         engine().gameLineTop = -1;
         NodeState node = nodeAtPlyTwo(White);
         int top = NormalListLimit;
         std::int32_t slot = 0;
         engine().BuildMoveList(node, 0, top, node.limit + 1, White, nullptr, slot);
         EXPECT_EQ(node.moveCount, 0);
         EXPECT_EQ(top, NormalListLimit + 1);
         EXPECT_EQ(engine().moveStack[NormalListLimit].to, EndOfList);
     },
     "reached max of ply moves \n"},
    {"a threat-scan list past index 660",
     [] {
         // The rook on 1a1 can take the knight on 1a3.
         setUpSearchPosition("R1a1 K4d1\n k4a4 n1a3");
         engine().gameLineTop = -1;
         NodeState node = nodeAtPlyTwo(Black);
         int top = ThreatListLimit;
         std::int32_t slot = 0;
         engine().BuildMoveList(node, 1, top, node.ply + 1, White, nullptr, slot, true);
         EXPECT_EQ(node.moveCount, 0);
         EXPECT_EQ(top, ThreatListLimit + 1);
         EXPECT_EQ(engine().moveStack[ThreatListLimit].to, EndOfList);
     },
     "reached absolute max of ply moves \n"},
    {"a good path past the last pair",
     [] {
         engine().ClearGoodPaths();
         LineRecord line{};
         line.lastIndex = 3;
         for (LineMove& move : line.moves) move = LineMove{1, 2, 'N', 0};
         MoveRecord record = EndRecord;
         record.pathOffset = 2 * GoodPathPairs - 2; // room for one pair, three are needed
         engine().GoodPathStore(line, record, 0);
         EXPECT_EQ(record.pathLength, 255) << "the move keeps no path";
         EXPECT_EQ(engine().goodPaths.pairs[2 * GoodPathPairs - 2], 255);
     },
     "  good paths overflow \n"},
};

TEST_F(CapacityDiagnostics, ListsAndTheGoodPathStoreLogTheirOwnLines) {
    for (const OverflowCase& c : overflowCases) {
        SCOPED_TRACE(c.name);
        debugLog.clear();
        c.overflow();
        EXPECT_EQ(log(), c.line);
    }
}

// A helper that searches a pass deeper than its level needs more room for its good paths: where
// the level's store is full, the helper's keeps the path and logs nothing.
TEST_F(CapacityDiagnostics, AHelpersDeeperPassKeepsGoodPathsBeyondTheLevelsRoom) {
    engine().ClearGoodPaths();
    LineRecord line{};
    line.lastIndex = 3;
    for (int k = 0; k <= line.lastIndex; ++k)
        line.moves[k] =
            LineMove{static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k + 8), 'N', 0};
    MoveRecord record = EndRecord;
    record.pathOffset = 2 * GoodPathPairs - 2;
    engine().goodPathBytes = 2 * HelperGoodPathPairs;
    engine().GoodPathStore(line, record, 0);
    engine().goodPathBytes = 2 * GoodPathPairs;
    EXPECT_EQ(log(), "");
    EXPECT_EQ(record.pathLength, 3);
    const std::uint8_t* pairs = engine().goodPaths.pairs + record.pathOffset;
    EXPECT_EQ(std::string(pairs, pairs + 6), std::string({1, 9, 2, 10, 3, 11}));
}

// Three moves on the game line, the fewest the position table keeps results for.
void putThreeMoves() {
    engine().gameLineTop = -1;
    for (int k = 0; k < 3; ++k) {
        GameLineEntry& entry = engine().gameLine[++engine().gameLineTop];
        entry = GameLineEntry{};
        entry.moverIndex = static_cast<std::uint8_t>(k + 1);
        entry.to = static_cast<std::uint8_t>(20 + k);
        entry.capturedIndex = NoOccupant;
        entry.capturedSide = NoOccupant;
    }
}

TEST(PositionTableRelease, GivesTheBlocksBackAndTheNextSearchObtainsThemAgain) {
    setUpSearchPosition("");
    engine().ClearPositionTable();
    ASSERT_GT(engine().PositionBlockCount(), 0);
    engine().ReleasePositionTable();
    EXPECT_EQ(engine().PositionBlockCount(), 0);
    engine().ReleasePositionTable(); // nothing left to give back
    // Without blocks the table stores and finds nothing.
    putThreeMoves();
    std::int32_t score = 0;
    engine().StorePosition(55, 100, 3);
    EXPECT_FALSE(engine().ProbePosition(1, score));
    // The turn's clearing obtains the blocks again.
    engine().ClearPositionTable();
    ASSERT_GT(engine().PositionBlockCount(), 0);
    engine().StorePosition(55, 100, 3);
    ASSERT_TRUE(engine().ProbePosition(3, score));
    EXPECT_EQ(score, 55);
    engine().gameLineTop = -1;
}

} // namespace
} // namespace trivane

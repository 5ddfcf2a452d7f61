// Capacity diagnostics of the move lists and the good-path store, written to the debug log
// exactly as the engine's other diagnostics name them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "dialogs/debuglog.h"
#include "search/movelist.h"
#include "search/records.h"
#include "search/turnstate.h"
#include "support/search_helpers.h"

namespace trivane {
namespace {

using namespace trivane::testing;

class CapacityDiagnostics : public ::testing::Test {
protected:
    void SetUp() override {
        setDebugLogDirectory(::testing::TempDir());
        std::remove(debugLogPath().c_str());
    }
    void TearDown() override {
        std::remove(debugLogPath().c_str());
        setDebugLogDirectory("");
    }

    static std::string log() {
        std::ifstream in(debugLogPath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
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
         gameLineTop = -1;
         NodeState node = nodeAtPlyTwo(White);
         int top = NormalListLimit;
         std::int32_t slot = 0;
         BuildMoveList(node, 0, top, node.limit + 1, White, nullptr, slot);
         EXPECT_EQ(node.moveCount, 0);
         EXPECT_EQ(top, NormalListLimit + 1);
         EXPECT_EQ(moveStack[NormalListLimit].to, EndOfList);
     },
     "reached max of ply moves \n"},
    {"a threat-scan list past index 660",
     [] {
         // The rook on 1a1 can take the knight on 1a3.
         setUpSearchPosition("R1a1 K4d1\n k4a4 n1a3");
         gameLineTop = -1;
         NodeState node = nodeAtPlyTwo(Black);
         int top = ThreatListLimit;
         std::int32_t slot = 0;
         BuildMoveList(node, 1, top, node.ply + 1, White, nullptr, slot, true);
         EXPECT_EQ(node.moveCount, 0);
         EXPECT_EQ(top, ThreatListLimit + 1);
         EXPECT_EQ(moveStack[ThreatListLimit].to, EndOfList);
     },
     "reached absolute max of ply moves \n"},
    {"a good path past the last pair",
     [] {
         ClearGoodPaths();
         LineRecord line{};
         line.lastIndex = 3;
         for (LineMove& move : line.moves) move = LineMove{1, 2, 'N', 0};
         MoveRecord record = EndRecord;
         record.pathOffset = 2 * GoodPathPairs - 2; // room for one pair, three are needed
         GoodPathStore(line, record, 0);
         EXPECT_EQ(record.pathLength, 255) << "the move keeps no path";
         EXPECT_EQ(goodPaths.pairs[2 * GoodPathPairs - 2], 255);
     },
     "  good paths overflow \n"},
};

// The three diagnostics are still written with the node count after the text ("%s %ld \n");
// this test is enabled together with the fix in search/movelist.cpp.
TEST_F(CapacityDiagnostics, DISABLED_ListsAndTheGoodPathStoreLogTheirOwnLines) {
    for (const OverflowCase& c : overflowCases) {
        SCOPED_TRACE(c.name);
        std::remove(debugLogPath().c_str());
        c.overflow();
        EXPECT_EQ(log(), c.line);
    }
}

} // namespace
} // namespace trivane

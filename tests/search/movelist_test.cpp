// Move lists, the threat scan, replay lists and the position table.
#include <gtest/gtest.h>

#include <cstring>

#include "board/position.h"
#include "game/settings.h"
#include "search/limits.h"
#include "search/movelist.h"
#include "search/positiontable.h"
#include "search/records.h"
#include "search/root.h"
#include "support/consistency.h"
#include "support/engine_state.h"
#include "support/search_helpers.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

// The threat scan reads the play depth from the search limits, which the fixture puts back.
class ThreatScanTest : public EngineStateTest {};

// Puts moves on the game line: mover index and to-square per ply, White first.
void setGameLine(std::initializer_list<std::pair<int, int>> moves) {
    engine().gameLineTop = -1;
    for (const auto& [mover, to] : moves) {
        GameLineEntry& entry = engine().gameLine[++engine().gameLineTop];
        entry = GameLineEntry{};
        entry.moverIndex = static_cast<std::uint8_t>(mover);
        entry.to = static_cast<std::uint8_t>(to);
        entry.capturedIndex = NoOccupant;
        entry.capturedSide = NoOccupant;
    }
}

bool sameKey(const PositionKey& a, const PositionKey& b) {
    return std::memcmp(a.bytes, b.bytes, PositionKeyBytes) == 0;
}

PositionKey keyOf(std::initializer_list<std::pair<int, int>> moves) {
    setGameLine(moves);
    const PositionKey key = engine().MakePositionKey();
    engine().gameLineTop = -1;
    return key;
}

TEST(PositionKey, TransposedLinesAgreeUnlessAMoveLandsWhereThePreviousOneWent) {
    // White piece 3 to 20 and piece 5 to 30, Black piece 2 to 40 and piece 7 to 50.
    const PositionKey played = keyOf({{3, 20}, {2, 40}, {5, 30}, {7, 50}});
    EXPECT_TRUE(sameKey(played, keyOf({{5, 30}, {7, 50}, {3, 20}, {2, 40}})));
    EXPECT_TRUE(sameKey(played, keyOf({{5, 30}, {2, 40}, {3, 20}, {7, 50}})));
    // The same pieces with the sides swapped are another position.
    EXPECT_FALSE(sameKey(played, keyOf({{2, 40}, {3, 20}, {7, 50}, {5, 30}})));
    // Black's piece 2 takes on 20 where White's move went: that line keeps its order.
    const PositionKey capture = keyOf({{5, 30}, {7, 50}, {3, 20}, {2, 20}});
    EXPECT_FALSE(sameKey(capture, keyOf({{3, 20}, {7, 50}, {5, 30}, {2, 20}})));
    EXPECT_TRUE(sameKey(capture, keyOf({{5, 30}, {7, 50}, {3, 20}, {2, 20}})));
}

TEST(PositionKey, PacksTenBitsPerMoveLowBitFirst) {
    // One move: piece 6 to square 0 gives code 6; piece 1 to 63 at ply 1 gives 63 << 4 | 1.
    const PositionKey key = keyOf({{6, 0}, {1, 63}});
    const unsigned first = key.bytes[0] | (key.bytes[1] & 3) << 8;
    const unsigned second = (key.bytes[1] >> 2) | (key.bytes[2] & 15) << 6;
    EXPECT_EQ(first, 6u);
    EXPECT_EQ(second, (63u << 4) | 1u);
    for (int b = 3; b < PositionKeyBytes; ++b) EXPECT_EQ(key.bytes[b], 0) << b;
}

TEST(PositionTable, StoresAndFindsResultsFromTheThirdMoveOn) {
    setUpSearchPosition("");
    engine().ClearPositionTable();
    ASSERT_GT(engine().PositionBlockCount(), 0);
    std::int32_t score = 0;
    setGameLine({{3, 20}, {2, 40}});
    engine().StorePosition(77, 500, 3);
    EXPECT_FALSE(engine().ProbePosition(1, score)) << "lines of two moves are not stored";
    setGameLine({{3, 20}, {2, 40}, {5, 30}});
    engine().StorePosition(123, 500, 3);
    ASSERT_TRUE(engine().ProbePosition(3, score));
    EXPECT_EQ(score, 123);
    EXPECT_TRUE(engine().ProbePosition(2, score));
    EXPECT_FALSE(engine().ProbePosition(4, score)) << "a shallower result is no hit";
    // The same key is overwritten at once, even by a smaller node count.
    engine().StorePosition(-5, 1, 4);
    ASSERT_TRUE(engine().ProbePosition(4, score));
    EXPECT_EQ(score, -5);
    engine().ClearPositionTable();
    EXPECT_FALSE(engine().ProbePosition(1, score));
    engine().gameLineTop = -1;
}

TEST_F(ThreatScanTest, NearTheRootOnlyTheCheckStateIsSet) {
    // Black in check from the rook on 4a1.
    setUpSearchPosition("R4a1 K1c1 P3b4\n k4a4 p3b3 p2d4 f");
    engine().searchLimits.depthLimit = 6;
    for (int ply : {0, 1}) {
        SCOPED_TRACE(ply);
        NodeState node{};
        node.side = Black;
        node.ply = static_cast<std::uint8_t>(ply);
        node.limit = 6;
        node.firstDepth = static_cast<std::uint8_t>(ply + 1);
        engine().moveStack[ThreatListStart] = MoveRecord{7, 7, 7, 0, 0, 0, 0, 0};
        EXPECT_EQ(engine().ThreatScan(node, 0), 0);
        EXPECT_EQ(node.checkSquare, parseSquareText("4a1") + 1);
        EXPECT_EQ(engine().moveStack[ThreatListStart].pieceIndex, 7) << "no threat list was built";
    }
    // Deeper, the opponent's captures are listed.
    NodeState node{};
    node.side = Black;
    node.ply = 4;
    node.limit = 6;
    node.firstDepth = 5;
    const int m = engine().ThreatScan(node, 0);
    EXPECT_NE(engine().moveStack[ThreatListStart].pieceIndex, 7);
    EXPECT_GT(m, 24990) << "the rook can take the king";
    EXPECT_EQ(node.flaggedThreat, 1);
}

TEST(MoveList, RootListHoldsOnlyLegalMovesAndEndsWithTheEndRecord) {
    setUpSearchPosition("R4a1 K1c1 P3b4\n k4a4 p3b3 p2d4 f");
    NodeState node{};
    node.side = Black;
    node.ply = 0;
    node.limit = 3;
    node.firstDepth = node.thisDepth = 1;
    node.checkSquare = static_cast<std::uint8_t>(parseSquareText("4a1") + 1);
    int top = 0;
    std::int32_t slot = 0;
    MoveRecord* list = engine().BuildMoveList(node, 0, top, 4, Black, nullptr, slot);
    ASSERT_GT(node.moveCount, 0);
    EXPECT_EQ(top, node.moveCount + 1);
    EXPECT_EQ(list[node.moveCount].to, EndOfList);
    EXPECT_EQ(list[node.moveCount].pieceIndex, EndRecordPiece);
    for (int k = 0; k < node.moveCount; ++k) {
        const PieceRecord& piece = engine().pieceTable[Black][list[k].pieceIndex];
        EXPECT_TRUE(isLegalMove(piece.square, list[k].to))
            << squareText(piece.square) << "-" << squareText(list[k].to);
        if (k > 0) {
            EXPECT_GE(list[k - 1].sortScore, list[k].sortScore);
        }
    }
    EXPECT_CONSISTENT();
}

TEST(ReplayList, RoundTripsEveryRecordIncludingDepthSixOfPieceFour) {
    // An entry's first byte is depth << 4 | piece; depth 6 of piece 4 is the byte 100, which
    // must not end the list.
    setUpSearchPosition("");
    NodeState node{};
    node.ply = 1;
    node.side = Black;
    node.thisDepth = 6;
    MoveRecord records[4] = {};
    const std::uint8_t pieces[] = {4, 9, 12};
    const std::uint8_t depths[] = {6, 3, 1};
    for (int k = 0; k < 3; ++k) {
        records[k].pieceIndex = pieces[k];
        records[k].to = static_cast<std::uint8_t>(40 + k);
        records[k].searchedDepth = depths[k];
    }
    records[3] = EndRecord;
    node.moveList = records;
    node.moveCount = 3;
    engine().StoreReplayList(node, 5);

    int top = 100;
    std::int32_t slot = 5;
    MoveRecord* replayed = engine().BuildMoveList(node, 0, top, 7, Black, nullptr, slot);
    ASSERT_EQ(node.moveCount, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(replayed[k].pieceIndex, pieces[k]);
        EXPECT_EQ(replayed[k].to, 40 + k);
        EXPECT_EQ(replayed[k].searchedDepth, depths[k]);
    }
    EXPECT_EQ(replayed[3].to, EndOfList);
}

TEST(ReplayList, SlotZeroWritesNothingOverTheStoredLists) {
    setUpSearchPosition("");
    std::uint8_t before[64];
    std::memcpy(before, engine().searchBuffer, sizeof before);
    NodeState node{};
    node.ply = 1;
    MoveRecord records[9] = {};
    for (int k = 0; k < 8; ++k) records[k].to = static_cast<std::uint8_t>(k);
    records[8] = EndRecord;
    node.moveList = records;
    node.moveCount = 8;
    engine().StoreReplayList(node, 0);
    EXPECT_EQ(std::memcmp(before, engine().searchBuffer, sizeof before), 0);
}

} // namespace
} // namespace trivane

// Played moves: the history entries, take-back restoring the position, and the display
// snapshot (picture codes, captured pieces, position text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/history.h"
#include "board/legality.h"
#include "game/flags.h"
#include "game/notation.h"
#include "game/outlets.h"
#include "game/playmove.h"
#include "game/positions.h"
#include "game/snapshot.h"
#include "search/limits.h"
#include "support/consistency.h"
#include "support/engine_state.h"
#include "support/moves.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

// What the outlets were asked to show.
std::vector<std::string> messages;
int redraws = 0;

class History : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        messages.clear();
        redraws = 0;
        Outlets outlets;
        outlets.showMessage = [](void*, const char* text) { messages.emplace_back(text); };
        outlets.redrawBoardImages = [](void*) { ++redraws; };
        engine().setOutlets(outlets);
    }
    void TearDown() override {
        engine().setOutlets(Outlets{});
        EngineStateTest::TearDown();
    }

    // White to move unless the text says otherwise (the reader only ever switches to Black).
    static void setUp(const char* text) {
        engine().sideToMove = White;
        setUpPosition(text);
    }

    static void play(const char* from, const char* to) {
        PieceRecord* piece = engine().pieceOn(squareOf(from));
        ASSERT_NE(piece, nullptr) << from;
        playMove(*piece, squareOf(to));
    }
};

struct TakeBackCase {
    const char* name;
    const char* position;
    std::vector<std::pair<const char*, const char*>> moves;
    std::uint8_t firstEntry[3]; // the history entry of the first move
};

void PrintTo(const TakeBackCase& c, std::ostream* out) {
    *out << c.name;
}

class TakeBack : public History, public ::testing::WithParamInterface<TakeBackCase> {};

// Playing the moves and taking them all back restores every record, mark, total and kind set;
// the history entry of the first move packs mover, capture, from, mode, to and promotion.
TEST_P(TakeBack, RestoresThePositionExactly) {
    const TakeBackCase& c = GetParam();
    setUp(c.position);
    const PositionCopy start = savePosition();
    const std::uint8_t firstSide = engine().sideToMove;

    for (const auto& [from, to] : c.moves) {
        play(from, to);
        EXPECT_CONSISTENT();
    }
    ASSERT_EQ(engine().historyCount, static_cast<int>(c.moves.size()));
    EXPECT_EQ(engine().historyFirstSide, firstSide);
    EXPECT_EQ(engine().moveHistory[0].bytes[0], c.firstEntry[0]);
    EXPECT_EQ(engine().moveHistory[0].bytes[1], c.firstEntry[1]);
    EXPECT_EQ(engine().moveHistory[0].bytes[2], c.firstEntry[2]);
    const auto& [lastFrom, lastTo] = c.moves.back();
    EXPECT_EQ(engine().recentMoves[RecentMoveCount - 1].to, squareOf(lastTo));

    for (std::size_t n = 0; n < c.moves.size(); ++n) {
        engine().takeBackMove();
        EXPECT_CONSISTENT();
    }
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(describeDifferences(start, savePosition()), "");
    EXPECT_EQ(engine().shownMoveFrom, squareOf(c.moves.front().second));
    EXPECT_EQ(engine().shownMoveTo, squareOf(c.moves.front().first));
    EXPECT_EQ(engine().recentMoves[RecentMoveCount - 1].moverIndex, NoOccupant);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "");
}

// Square numbers: 1d1 12, 3d1 44, 4a3 50, 4a4 51, 4b4 55, 3a4 35, 2a4 19, 4b4 55, 3b2 37.
INSTANTIATE_TEST_SUITE_P(
    Moves, TakeBack,
    ::testing::Values(
        // Rook 1 in frontal mode takes knight 1: mode 1 in bits 6..7 of the from-byte.
        TakeBackCase{"CaptureByFrontalRook",
                     "K1a1 _R1d1\n k4d4 n3d1",
                     {{"1d1", "3d1"}},
                     {0x11, 12 | 1 << 6, 44 | 128}},
        TakeBackCase{"Promotion", "K1a1 P4a3\n k1d4", {{"4a3", "4a4"}}, {0x01, 50, 51 | 64}},
        // Pawn 1 takes rook 1 (side mode) and promotes.
        TakeBackCase{"PromotionCapturingSideModeRook",
                     "K1a1 P4a3\n k1d4 |r4b4",
                     {{"4a3", "4b4"}},
                     {0x11, 50, 55 | 64 | 128}},
        // Black's straight-down move raises lowPawnCount; taking it back lowers it again.
        TakeBackCase{"SpecialMove", "K1a1\n k4d4 p3a4 f", {{"3a4", "2a4"}}, {0x01, 35, 19}},
        // Black moves first, so the second entry is White's.
        TakeBackCase{"BlackThenWhite",
                     "K1a1 N1b1\n k4d4 n4b4 f",
                     {{"4b4", "3b2"}, {"1b1", "1c3"}},
                     {0x01, 55, 37}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(History, SpecialMoveTakeBackKeepsItsCount) {
    setUp("K1a1\n k4d4 p3a4 f");
    play("3a4", "2a4");
    EXPECT_EQ(engine().sideTotals[Black].lowPawnCount, 1);
    EXPECT_EQ(engine().specialMovesMade, 1);
    engine().takeBackMove();
    EXPECT_EQ(engine().sideTotals[Black].lowPawnCount, 0);
    EXPECT_EQ(engine().specialMovesMade, 1);
}

TEST_F(History, EmptyHistoryRefusesTakeBack) {
    setUp("K1a1 N1b1\n k4d4");
    play("1b1", "1c3");
    engine().takeBackMove();
    ASSERT_EQ(engine().historyCount, 0);

    const PositionCopy before = savePosition();
    messages.clear();
    redraws = 0;
    engine().takeBackMove();
    EXPECT_EQ(messages, std::vector<std::string>{"Cannot take any more moves back."});
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(describeDifferences(before, savePosition()), "");
    PoppedMove move;
    EXPECT_FALSE(engine().popHistory(move));
}

TEST_F(History, TakeBackRefreshesTheCheckingSquare) {
    // The rook's move to 4a4 checks the king on 4d4; after the take-back it no longer does.
    setUp("K1a1 R1a4\n k4d4");
    play("1a4", "4a4");
    engine().checkingSquare = static_cast<std::uint8_t>(engine().findCheckingPiece());
    ASSERT_EQ(engine().checkingSquare, squareOf("4a4"));
    engine().takeBackMove();
    EXPECT_EQ(engine().previousCheckingSquare, squareOf("4a4"));
    EXPECT_EQ(engine().checkingSquare, NoSquare);
}

TEST_F(History, SnapshotPictureCodes) {
    setUp(builtInPuzzles[6].position); // mate in 1: rooks and a queen in non-zero modes
    struct Case {
        const char* square;
        std::uint8_t code;
    };
    for (const Case& c :
         {Case{"1d4", 3 | 16}, Case{"4d4", 6 | 32 | 64}, Case{"4d1", 3 | 16 | 64},
          Case{"4a4", 3 | 64}, Case{"4a2", 7 | 64}, Case{"4b1", 2 | 64}, Case{"1b1", 6},
          Case{"1c1", 1}, Case{"1b2", 0}, Case{"4b4", 1 | 64}, Case{"1a3", 255}}) {
        SCOPED_TRACE(c.square);
        EXPECT_EQ(engine().pictureBoard[squareOf(c.square)], c.code);
    }
    EXPECT_GT(redraws, 0);
}

struct CapturedCase {
    const char* name;
    const char* position;
    std::vector<std::pair<const char*, const char*>> moves;
    std::vector<std::uint8_t> expected; // capturedList up to and including 255
};

void PrintTo(const CapturedCase& c, std::ostream* out) {
    *out << c.name;
}

class CapturedList : public History, public ::testing::WithParamInterface<CapturedCase> {};

TEST_P(CapturedList, MostValuableFirstKnightsBeforeBishops) {
    const CapturedCase& c = GetParam();
    setUp(c.position);
    for (const auto& [from, to] : c.moves) play(from, to);
    engine().refreshDisplaySnapshot();
    const std::vector<std::uint8_t> listed(engine().capturedList.begin(),
                                           engine().capturedList.begin() + c.expected.size());
    EXPECT_EQ(listed, c.expected);
}

// The full armies less the pieces named; the set-up creates missing pieces as captured.
INSTANTIATE_TEST_SUITE_P(
    Orders, CapturedList,
    ::testing::Values(
        CapturedCase{"NothingCaptured", KnightsInsidePosition, {}, {255}},
        // The bishop is taken in play: its slot comes before the two knights the set-up added.
        CapturedCase{"TwoKnightsBeforeTheBishop",
                     "B1a2 B1d2 Q1b1 R1a1 R1d1 K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
                     " b4d3 b4a3 n1c3 n4b3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 "
                     "p3d4 f",
                     {{"1c3", "1a2"}},
                     {7, 7, 2, 255}},
        // White's missing rook comes first in slot order, Black's missing queen is worth more.
        CapturedCase{"AcrossBothSides",
                     "B1d2 B1a2 N1c2 N1b2 Q1b1 R1a1 K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
                     " b4d3 b4a3 n4c3 n4b3 r4a4 r4d4 k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4",
                     {},
                     {6 | 64, 3, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(History, SnapshotFollowsThePlayedMove) {
    setUp("K1a1 N1b1\n k4d4");
    play("1b1", "1c3");
    engine().refreshDisplaySnapshot();
    EXPECT_EQ(engine().pictureBoard[squareOf("1b1")], 255);
    EXPECT_EQ(engine().pictureBoard[squareOf("1c3")], 7);
    EXPECT_NE(std::string(engine().currentPositionText).find("N1c3"), std::string::npos)
        << engine().currentPositionText;
    // The legal targets were rebuilt for the knight's new square.
    EXPECT_EQ(engine().pieceOn(squareOf("1c3"))->shownSquare, squareOf("1c3"));
    EXPECT_EQ(engine().collectPieceTargets(squareOf("1b1"), true, false, nullptr), 0);
}

} // namespace
} // namespace trivane

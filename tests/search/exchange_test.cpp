// Exchange values of captures and the threat tests of the selective move builder.
#include <gtest/gtest.h>

#include "board/position.h"
#include "game/settings.h"
#include "search/exchange.h"
#include "search/limits.h"
#include "search/records.h"
#include "search/threats.h"
#include "support/consistency.h"
#include "support/engine_state.h"
#include "support/moves.h"
#include "support/search_helpers.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

// The check and cover tests read the play depth from the search limits, which the fixture
// puts back.
class CheckAndCoverTest : public EngineStateTest {};

int gainOf(const char* attacker, const char* target, int ply = 0) {
    PieceRecord& A = pieceAt(attacker);
    return engine().ExchangeGain(A.side, squareOf(target), A, ply);
}

struct ExchangeCase {
    const char* name;
    const char* position;
    const char* attacker;
    const char* target;
    int expected;
};

// White rook 1a1 against a Black knight on 1a3; a Black rook on 3a3 guards 1a3 down the
// level axis in the second case.
const ExchangeCase exchangeCases[] = {
    {"free capture wins the whole victim", "R1a1 K4d1\n k4a4 n1a3", "1a1", "1a3", 600},
    {"single attacker loses itself to the defender", "R1a1 K4d1\n k4a4 n1a3 r3a3", "1a1", "1a3",
     600 - 1000},
    {"king capture", "R1a1 K4d1\n k1a3", "1a1", "1a3", KingCaptureGain},
    {"knight takes a pawn-defended rook that the queen also attacks",
     "N2c3 Q4a2 K1d4\n r2a2 p2b3 k3d4", "2c3", "2a2", 400},
};

TEST(ExchangeGain, ValuesCapturesAfterTheLikelyRecaptures) {
    for (const ExchangeCase& c : exchangeCases) {
        SCOPED_TRACE(c.name);
        setUpSearchPosition(c.position);
        EXPECT_EQ(gainOf(c.attacker, c.target), c.expected);
        // The evaluation moves only the attacker's square field and puts it back.
        EXPECT_EQ(pieceAt(c.attacker).square, squareOf(c.attacker));
        EXPECT_CONSISTENT();
    }
}

TEST(ExchangeGain, CheapFlagMarksAVictimWorthMoreThan160AboveTheAttacker) {
    setUpSearchPosition("N2c3 Q4a2 K1d4\n r2a2 p2b3 k3d4");
    std::uint8_t cheap = 0;
    PieceRecord& knight = pieceAt("2c3");
    engine().ExchangeGain(White, squareOf("2a2"), knight, 0, &cheap);
    EXPECT_EQ(cheap, 1);
    PieceRecord& queen = pieceAt("4a2");
    engine().ExchangeGain(White, squareOf("2a2"), queen, 0, &cheap);
    EXPECT_EQ(cheap, 0);
}

TEST(ExchangeGain, RememberedRefutationCutsTheGainOfAFreeCapture) {
    // The Black bishop on 4d4 is remembered to have refuted the rook's move to 1a3 by taking
    // it there; the bishop is worth less than the rook, so the threat is 1000 - 600.
    setUpSearchPosition("R1a1 K4d1\n k4a4 n1a3 b4d4");
    PieceRecord& rook = pieceAt("1a1");
    const PieceRecord& bishop = pieceAt("4d4");
    rook.replyTable[squareOf("1a3")] = encodeReply(bishop.index, squareOf("4d4"), squareOf("1a3"));
    // Before ply 2 the reply table is not consulted.
    EXPECT_EQ(gainOf("1a1", "1a3", 1), 600);
    // 600 for the knight, then the remembered 400 lost: the capture still gains 200.
    EXPECT_EQ(gainOf("1a1", "1a3", 2), 200);
    // At plies 4 and 5 the second band is read first, then the first band.
    EXPECT_EQ(gainOf("1a1", "1a3", 4), 200);
    // A replier that has left its square refutes nothing any more.
    rook.replyTable[squareOf("1a3")] = encodeReply(bishop.index, squareOf("4c3"), squareOf("1a3"));
    EXPECT_EQ(gainOf("1a1", "1a3", 2), 600);
}

TEST(CheapestAttacker, FindsTheLowestValueAndNoneOffTheBoard) {
    setUpSearchPosition("N2c3 Q4a2 K1d4\n r2a2 p2b3 k3d4");
    PieceRecord* attacker = engine().CheapestAttacker(Black, squareOf("2a2"));
    ASSERT_NE(attacker, nullptr);
    EXPECT_EQ(attacker->letter, 'N');
    EXPECT_EQ(engine().CheapestAttacker(Black, NoSquare), nullptr);
    EXPECT_EQ(engine().CheapestAttacker(White, squareOf("1a1")), nullptr);
}

TEST(KingBox, BoxesEveryKindWhenTheKingHasNoSafeFlight) {
    // The Black king on 4d4 is stalemated by the queen on 1c1 and the king on 3d3.
    setUpSearchPosition("Q1c1 K3d3\n k4d4 f");
    const KingBoxResult box = engine().KingBox(White);
    EXPECT_EQ(box.kingSquare, squareOf("4d4"));
    EXPECT_EQ(box.flightSet, box.kingSet);
    EXPECT_EQ(box.boxDiagonal + box.boxKnight + box.boxPawn + box.boxLine + box.boxRow, 5);
    // The White king in the open has flights: only the line and row flags can be set.
    const KingBoxResult open = engine().KingBox(Black);
    EXPECT_GT(open.flightSet.count(), 1);
    EXPECT_EQ(open.boxDiagonal + open.boxKnight + open.boxPawn, 0);
}

TEST_F(CheckAndCoverTest, QueenCheckBesideAKingWithFewMovesIsABoxEvenWithFlights) {
    // The Black king on 4a4 has the safe flights 3a4 and 4a3, so no box flag is set; the
    // queen's check from 4b3 beside it (guarded by the bishop) counts because the king has
    // fewer than 4 moves.
    setUpSearchPosition("Q2b3 B2d3 K1d1\n k4a4 n3b4 n4b4");
    PieceRecord& queen = pieceAt("2b3");
    const PieceRecord& king = pieceAt("4a4");
    ASSERT_LT(king.mobility, 4);
    const KingBoxResult box = engine().KingBox(White);
    NodeState node{};
    // depthLimit 0 turns the tests off altogether; the play depth of level 11 is 6.
    engine().searchLimits.depthLimit = 6;
    ASSERT_EQ(box.boxLine + box.boxRow + box.boxDiagonal, 0);
    EXPECT_EQ(engine().CheckAndCover(queen, squareOf("4b3"), 1, node, box).givesCheck, 1);
    // The same check from a square the king could take safely is none.
    setUpSearchPosition("Q2b3 K1d1\n k4a4 n3b4 n4b4");
    EXPECT_EQ(engine()
                  .CheckAndCover(pieceAt("2b3"), squareOf("4b3"), 1, node, engine().KingBox(White))
                  .givesCheck,
              0);
    engine().searchLimits.depthLimit = 0;
    for (int k = 0; queen.targets[k] != EndOfList; ++k)
        EXPECT_EQ(engine().CheckAndCover(queen, queen.targets[k], 1, node, box).givesCheck, 0);
}

TEST(EvasionTest, KingMayNotStepBackAlongTheCheckingLine) {
    // The rook on 4a1 checks the Black king on 4a4 along the row axis; 4a3 is attacked and
    // 3a4 lies off the line.
    setUpSearchPosition("R4a1 K1c1\n k4a4 p3b3 f");
    NodeState node{};
    node.checkSquare = static_cast<std::uint8_t>(squareOf("4a1") + 1);
    PieceRecord& king = pieceAt("4a4");
    EXPECT_FALSE(engine().EvasionTest(king, squareOf("4a3"), node));
    EXPECT_TRUE(engine().EvasionTest(king, squareOf("3a4"), node));
    // A pawn of the checked side cannot block a check it does not stand between.
    PieceRecord& pawn = pieceAt("3b3");
    EXPECT_FALSE(engine().EvasionTest(pawn, squareOf("2b3"), node));
}

TEST(EvasionTest, APieceBlocksOnlyBetweenTheCheckerAndTheKing) {
    // The rook on 4a1 checks the king on 4a4 through 4a2 and 4a3; the bishop on 4b4 can step
    // onto 4a3 or off the line. One set of paths serves every move of the list.
    setUpSearchPosition("R4a1 K1c1\n k4a4 b4b4 p3b3 f");
    NodeState node{};
    node.checkSquare = static_cast<std::uint8_t>(squareOf("4a1") + 1);
    PieceRecord& bishop = pieceAt("4b4");
    CheckPaths paths;
    EXPECT_TRUE(engine().EvasionTest(bishop, squareOf("4a3"), node, paths));
    EXPECT_TRUE(paths.known);
    EXPECT_FALSE(engine().EvasionTest(bishop, squareOf("4c3"), node, paths));
    EXPECT_FALSE(engine().EvasionTest(bishop, squareOf("3c3"), node, paths));
    EXPECT_TRUE(engine().EvasionTest(bishop, squareOf("4a3"), node));
    EXPECT_CONSISTENT();
}

} // namespace
} // namespace trivane

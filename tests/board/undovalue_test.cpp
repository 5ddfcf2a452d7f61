// A Black pawn that has just gone straight down is worth less, also after moves made and
// taken back around it; and what the move counts count of moves made and taken back.
#include <gtest/gtest.h>

#include "board/legality.h"
#include "board/makemove.h"
#include "piece_lines.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

// A Black pawn that went straight down is worth less for the rest of the line. When it moves
// on and is moved back, it must be worth what it was before, as after any undo; the search
// also moves a piece on from one target to the next before it takes it back.
TEST(UndoValue, PawnMovedBackAfterItsStraightDownMoveKeepsItsValue) {
    const struct {
        const char* note;
        bool movesOnBeforeBack;
    } cases[] = {{"moved and moved back", false}, {"moved on twice, then back", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        // Phase 3: the straight-down pawn loses the protection bonus, 24.
        setUpPosition("K1a1 Q1d1\n k3a1 q4a4 p3c4");
        PieceRecord& pawn = pieceAt("3c4");
        const RuledMove down = engine().makeRuledMove(pawn, squareOf("2c4"), RecordOnLine);
        const int lowered = pawn.value;
        ASSERT_EQ(lowered, pawnSquareValue[squareOf("2c4")] - 24 + 15); // advance index 5
        const RuledMove reply =
            engine().makeRuledMove(pieceAt("1d1"), squareOf("1d2"), RecordOnLine);
        const PositionCopy before = savePosition();

        if (c.movesOnBeforeBack) {
            const int from = pawn.square;
            engine().makeMove(pawn, squareOf("2c3"), RecordOnLine, from, NotPromoted);
            --engine().gameLineTop;
            engine().makeMove(pawn, squareOf("2c2"), RecordOnLine, from, NotPromoted);
            engine().makeMove(pawn, from, RecordNothing, EndOfList, NotPromoted);
            --engine().gameLineTop;
        } else {
            engine().undoRuledMove(engine().makeRuledMove(pawn, squareOf("2c3"), RecordOnLine));
        }
        EXPECT_EQ(pawn.value, lowered);
        EXPECT_EQ(describeDifferences(before, savePosition()), "");
        EXPECT_CONSISTENT();

        engine().undoRuledMove(reply);
        engine().undoRuledMove(down);
        EXPECT_CONSISTENT();
    }
}

// The search may move a piece on from one target to the next without taking it back; a pawn
// that goes straight down that way has still just made the straight-down move.
TEST(UndoValue, StraightDownMoveReachedFromAnotherTargetLowersTheValueAlike) {
    setUpPosition("K1a1 Q1d1\n k3a1 q4a4 p3c4 f");
    PieceRecord& pawn = pieceAt("3c4");
    const int from = pawn.square;
    const RuledMove direct = engine().makeRuledMove(pawn, squareOf("2c4"), RecordOnLine);
    const int lowered = pawn.value;
    engine().undoRuledMove(direct);
    const PositionCopy before = savePosition();

    engine().makeMove(pawn, squareOf("3c3"), RecordOnLine, from, NotPromoted);
    --engine().gameLineTop;
    engine().makeMove(pawn, squareOf("2c4"), RecordOnLine, from, NotPromoted);
    EXPECT_EQ(pawn.value, lowered);
    engine().makeMove(pawn, from, RecordNothing, EndOfList, NotPromoted);
    --engine().gameLineTop;
    EXPECT_EQ(describeDifferences(before, savePosition()), "");
    EXPECT_CONSISTENT();
}

// The node count counts every makeMove; the positions entered only the moves forward. A capture
// taken back is three makeMoves (the move, the move back, the captured piece put back) and one
// position entered; a trial move for legality enters its position too.
TEST(MoveCounts, APositionEnteredIsAMoveForwardNotATakeBackOrAPiecePutBack) {
    setUpPosition("R1a1 K1d1\n k4d4 n1a3");
    const std::int32_t nodesBefore = engine().makeMoveCount;
    const std::int64_t positionsBefore = engine().positionsEntered;
    engine().undoRuledMove(engine().makeRuledMove(pieceAt("1a1"), squareOf("1a3"), RecordOnLine));
    EXPECT_EQ(engine().makeMoveCount - nodesBefore, 3);
    EXPECT_EQ(engine().positionsEntered - positionsBefore, 1);
    EXPECT_TRUE(engine().moveLeavesKingSafe(pieceAt("1a1"), squareOf("1a2")));
    EXPECT_EQ(engine().makeMoveCount - nodesBefore, 5);
    EXPECT_EQ(engine().positionsEntered - positionsBefore, 2);
    EXPECT_CONSISTENT();
}

} // namespace
} // namespace trivane

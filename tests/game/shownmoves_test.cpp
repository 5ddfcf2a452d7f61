// The half-moves the display snapshot publishes for the move list: their texts, marks and the
// position after each, also for the moves of an opened record that a set-up plays at once.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "game/gamerecord.h"
#include "game/positions.h"
#include "gamethread_fixture.h"
#include "tests/support/engine.h"

namespace trivane::testing {
namespace {

constexpr const char* PawnsPosition = "K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
                                      " k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4";

Square at(const char* text) {
    return static_cast<Square>(parseSquareText(text));
}

class ShownMovesTest : public GameThreadTest {};

TEST_F(ShownMovesTest, RecordMovesAreShownEachWithItsOwnPositionAndMarks) {
    // A longer game first: its shown moves must not stand in for the record's.
    startGame(PawnsPosition, true, true);
    enterMove("2a2", "2a3");
    enterMove("3b3", "3b2");
    enterMove("2d2", "2d3");
    enterMove("3c3", "3c2");
    ASSERT_TRUE(awaitWaiting());
    engine().setPendingRecordMoves(
        {{at("2b2"), at("1b2")}, {at("3a4"), at("2a4")}, {at("2c2"), at("2c3")}});
    startGame(PawnsPosition, true, true);
    ASSERT_TRUE(awaitWaiting());
    {
        std::lock_guard lock(engine().displayMutex);
        ASSERT_EQ(engine().shownHalfMoveCount, 3);
        EXPECT_EQ(engine().shownFirstSide, White);
        EXPECT_STREQ(engine().shownMoves[0].text, "2b2-1b2");
        EXPECT_EQ(engine().shownMoves[0].marks, ShownPawnCastling);
        EXPECT_EQ(engine().shownMoves[1].marks, ShownSpecialMove);
        EXPECT_EQ(engine().shownMoves[2].marks, 0);
        // After the castling the pawn stands on 1b2 and Black's pawn is still on 3a4.
        EXPECT_NE(engine().shownMoves[0].pictureBoard[at("1b2")], NoPicture);
        EXPECT_EQ(engine().shownMoves[0].pictureBoard[at("2b2")], NoPicture);
        EXPECT_NE(engine().shownMoves[0].pictureBoard[at("3a4")], NoPicture);
        EXPECT_EQ(engine().shownMoves[1].pictureBoard[at("3a4")], NoPicture);
        EXPECT_EQ(engine().shownMoves[2].pictureBoard, engine().pictureBoard);
        EXPECT_EQ(engine().shownMoves[2].from, at("2c2"));
        EXPECT_EQ(engine().shownMoves[2].to, at("2c3"));
    }
    requestWhileWaiting(engine().takeBackRequest);
    ASSERT_TRUE(awaitWaiting());
    std::lock_guard lock(engine().displayMutex);
    EXPECT_EQ(engine().shownHalfMoveCount, 2);
    EXPECT_STREQ(engine().shownMoves[1].text, "3a4-2a4");
}

TEST_F(ShownMovesTest, TheMatingMoveIsMarkedCheckmate) {
    startGame(builtInPuzzles[6].position, true, true);
    enterMove("2b2", "2b3");
    ASSERT_TRUE(awaitWaiting());
    std::lock_guard lock(engine().displayMutex);
    ASSERT_EQ(engine().shownHalfMoveCount, 1);
    EXPECT_EQ(engine().shownMoves[0].marks & (ShownCheck | ShownCheckmate), ShownCheckmate);
    EXPECT_LT(engine().shownMoves[0].checking, SquareCount);
}

} // namespace
} // namespace trivane::testing

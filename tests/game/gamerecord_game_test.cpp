// Game records and the game thread: the record of a running game holds its start and its moves,
// and a game opened from a record goes on after the record's moves, with take-backs into them.
#include <gtest/gtest.h>

#include <string>

#include "game/gamerecord.h"
#include "gamethread_fixture.h"
#include "tests/support/engine.h"

namespace trivane::testing {
namespace {

constexpr const char* PawnsPosition = "K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
                                      " k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4";

RecordedMove move(const char* from, const char* to) {
    return {static_cast<Square>(parseSquareText(from)), static_cast<Square>(parseSquareText(to))};
}

class GameRecordGameTest : public GameThreadTest {};

TEST_F(GameRecordGameTest, TheRecordOfARunningGameReplaysToItsPosition) {
    startGame(PawnsPosition, true, true);
    enterMove("2b2", "1b2");
    enterMove("3a4", "2a4");
    ASSERT_TRUE(awaitWaiting());
    const GameRecord record = engine().recordOfCurrentGame();
    const std::string shown = positionText();
    EXPECT_EQ(record.moves, (std::vector<RecordedMove>{move("2b2", "1b2"), move("3a4", "2a4")}));
    EXPECT_TRUE(record.whiteHuman && record.blackHuman);
    EXPECT_EQ(record.firstMover, White);
    EXPECT_EQ(record.result, RecordResult::Unfinished);
    engine().stopGameThread();

    GameRecord read;
    ReplayOutcome outcome;
    const auto error = engine().loadGameRecord(writeGameRecord(record), read, &outcome);
    ASSERT_FALSE(error) << error->text();
    EXPECT_EQ(outcome.positionText, shown);
}

TEST_F(GameRecordGameTest, AnOpenedRecordGoesOnAfterItsMovesAndTakesThemBack) {
    const std::vector<RecordedMove> moves = {move("2b2", "1b2"), move("3b3", "4b3"),
                                             move("2c2", "2c3")};
    GameRecord record;
    record.whiteHuman = record.blackHuman = true;
    record.position = PawnsPosition;
    record.moves = moves;
    ReplayOutcome outcome, oneBack;
    ASSERT_FALSE(engine().replayGameRecord(record, &outcome));
    const std::string written = writeGameRecord(record);
    record.moves.pop_back();
    ASSERT_FALSE(engine().replayGameRecord(record, &oneBack));

    engine().setPendingRecordMoves(moves);
    startGame(PawnsPosition, true, true);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 3);
    EXPECT_EQ(engine().sideToMove, Black);
    EXPECT_EQ(positionText(), outcome.positionText);
    // Its record starts where the opened record starts.
    EXPECT_EQ(writeGameRecord(engine().recordOfCurrentGame()), written);
    requestWhileWaiting(engine().takeBackRequest);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(positionText(), oneBack.positionText);

    // The moves were the opened game's only: the next game starts from its position alone.
    startGame(PawnsPosition, true, true);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
}

} // namespace
} // namespace trivane::testing

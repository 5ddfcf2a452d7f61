// The game thread: set-up, the end of a game, draws, take-back and the requests of the Move
// menu, driven through the shared flags as the window drives them.
#include "gamethread_fixture.h"

#include "game/flags.h"
#include "game/frontend.h"
#include "search/limits.h"
#include "search/root.h"
#include "tests/support/engine.h"

namespace trivane::testing {
namespace {

constexpr const char* StoppedSuffix = ".  Stopped, select Move/Continue";

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// --- The end of a game ---------------------------------------------------------------------

struct EndCase {
    const char* name;
    const char* position;
    const char* status;
    bool mated;
    bool gameOver;
    std::uint8_t drawCode;
    const char* message;
};

const EndCase endCases[] = {
    {"white mated", "K1a1\n q1b1 k1c1", WhiteMatedText, true, true, DrawNone, MatedMessage},
    {"black mated", "Q1b1 K1c1\n k1a1 f", BlackMatedText, true, true, DrawNone, MatedMessage},
    {"white stalemated", "K1a1\n q2b2 k1d4", WhiteStalematedText, false, true, DrawNone, nullptr},
    {"black stalemated", "Q2b2 K1d4\n k1a1 f", BlackStalematedText, false, true, DrawNone, nullptr},
    {"king against king", "K1c1\n k4b4", NoMateDrawText, false, false, DrawNoMate, DrawMessage},
    {"king and bishop against king", "B1d2 K1c1\n k4b4", NoMateDrawText, false, false, DrawNoMate,
     DrawMessage},
};

TEST_F(GameThreadTest, EndedGameShowsItsTextAndWaits) {
    for (const EndCase& c : endCases) {
        SCOPED_TRACE(c.name);
        outletRecord().clear();
        startGame(c.position, true, true);
        ASSERT_TRUE(awaitWaiting());
        EXPECT_EQ(lastStatus(), c.status);
        EXPECT_EQ(engine().checkmated != 0, c.mated);
        EXPECT_EQ(engine().gameOver != 0, c.gameOver);
        EXPECT_EQ(engine().drawCode, c.drawCode);
        EXPECT_EQ(engine().historyCount, 0);
        if (c.message) {
            EXPECT_TRUE(contains(outletRecord().copy(outletRecord().messages), c.message));
        }
        // A request other than a take-back finishes the game thread.
        engine().setFlag(engine().computerMoveRequest, 1);
        EXPECT_TRUE(awaitFinished());
        EXPECT_EQ(engine().quitRequest, 0);
    }
}

TEST_F(GameThreadTest, BackupMoveResumesAGameTheHumanWon) {
    startGame("Q1c4 K1a3\n k1a1", true, false);
    ASSERT_TRUE(awaitWaiting());
    const std::string start = positionText();
    enterMove("1c4", "1c1");
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(lastStatus(), BlackMatedText);
    EXPECT_EQ(engine().historyCount, 1);

    // Ended on the computer's turn against a human: one half-move goes back.
    requestWhileWaiting(engine().takeBackRequest);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(engine().sideToMove, White);
    EXPECT_EQ(engine().gameOver, 0);
    EXPECT_EQ(positionText(), start);
    EXPECT_TRUE(lastStatus().starts_with("White's (your) move"));
}

// --- Take-back -----------------------------------------------------------------------------

TEST_F(GameThreadTest, BackupMoveAgainstTheComputerTakesBackTwoHalfMoves) {
    startGame("", true, false);
    ASSERT_TRUE(awaitWaiting());
    const std::string start = positionText();

    enterMove("2b2", "2b3");
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 2);
    const std::string afterOnePair = positionText();
    enterMove("2c2", "2c3");
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 4);

    requestWhileWaiting(engine().takeBackRequest);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 2);
    EXPECT_EQ(engine().sideToMove, White);
    EXPECT_EQ(positionText(), afterOnePair);

    requestWhileWaiting(engine().takeBackRequest);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(engine().sideToMove, White);
    EXPECT_EQ(positionText(), start);

    // At move 0 the request is dropped: nothing is taken back and nothing is said about it.
    outletRecord().clear();
    requestWhileWaiting(engine().takeBackRequest);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(engine().sideToMove, White);
    EXPECT_EQ(positionText(), start);
    EXPECT_FALSE(
        contains(outletRecord().copy(outletRecord().messages), "Cannot take any more moves back."));
}

// The entered squares are the front end's and the last move shown is the game's: playing and
// taking back a move changes the second pair only.
TEST_F(GameThreadTest, TheGameShowsItsMovesWithoutWritingTheEnteredSquares) {
    startGame("", true, true);
    enterMove("2b2", "2b3");
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().shownMoveFrom, parseSquareText("2b2"));
    EXPECT_EQ(engine().shownMoveTo, parseSquareText("2b3"));
    // What the front end wrote stays, whatever the game does meanwhile.
    engine().enteredFrom = static_cast<std::uint8_t>(parseSquareText("3a3"));
    engine().enteredTo = NoSquare;
    requestWhileWaiting(engine().takeBackRequest);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(engine().shownMoveFrom, parseSquareText("2b3"));
    EXPECT_EQ(engine().shownMoveTo, parseSquareText("2b2"));
    EXPECT_EQ(engine().enteredFrom, parseSquareText("3a3"));
    EXPECT_EQ(engine().enteredTo, NoSquare);
}

// A front end's commands through the door: the state, a click's information, a move entered
// and a take-back, in value types only.
TEST_F(GameThreadTest, TheDoorEntersAMoveAndTakesItBack) {
    startGame("", true, true);
    ASSERT_TRUE(awaitWaiting());
    EntryState state = entryState();
    EXPECT_TRUE(state.gameRunning);
    EXPECT_TRUE(state.waitingForHuman);
    EXPECT_FALSE(state.gameEnded);
    EXPECT_EQ(state.sideToMove, White);
    EXPECT_TRUE(state.whiteHuman && state.blackHuman);

    const Square from = parseSquareText("2b2"), to = parseSquareText("2b3");
    const PieceInfo pawn = pieceInfo(from);
    EXPECT_EQ(pawn.code, 'P');
    EXPECT_TRUE(pawn.hasTarget(to));
    EXPECT_FALSE(pawn.hasTarget(parseSquareText("4b4")));
    EXPECT_EQ(pieceInfo(parseSquareText("2b3")).code, TargetsNoPiece);
    EXPECT_EQ(pieceInfo(parseSquareText("3a3")).code, 'p'); // the side not to move

    trivane::enterMove(from, to);
    ASSERT_TRUE(engine().waitForFlags(Patience, [] { return entryState().entryStage != 2; }));
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(entryState().sideToMove, Black);
    EXPECT_NE(shownPositionText().find("P2b3"), std::string::npos);

    request(Request::TakeBack);
    EXPECT_TRUE(engine().waitForFlags(Patience, [] { return !requestPending(Request::TakeBack); }));
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(entryState().sideToMove, White);

    request(Request::Stop);
    EXPECT_TRUE(entryState().stopped);
    EXPECT_TRUE(requestPending(Request::Stop));
    request(Request::Continue);
    EXPECT_FALSE(entryState().stopped);
}

// The display snapshot through the door: one copy holds the position, the shown moves and the
// marks of the move shown, a played move's and then a take-back's.
TEST_F(GameThreadTest, TheDisplaySnapshotFollowsAMoveAndItsTakeBack) {
    startGame("", true, true);
    ASSERT_TRUE(awaitWaiting());
    const DisplaySnapshot start = displaySnapshot();
    EXPECT_EQ(start.positionText, shownPositionText());
    EXPECT_EQ(start.halfMoveCount, 0);
    EXPECT_TRUE(start.moves.empty());
    EXPECT_EQ(start.lastMoveFrom, OffBoardShown);
    EXPECT_EQ(start.sideToMove, White);

    // The front end's stage: a selection goes in as 1, anything else drops it; a move goes in
    // only through enterMove.
    setEntryStage(1);
    EXPECT_EQ(entryState().entryStage, 1);
    setEntryStage(2);
    EXPECT_EQ(entryState().entryStage, 0);

    const int from = squareOfName("2b2"), to = squareOfName("2B3");
    ASSERT_EQ(squareName(from), "2b2");
    ASSERT_EQ(squareName(to), "2b3");
    EXPECT_EQ(squareOfName("2b"), -1);
    trivane::enterMove(static_cast<Square>(from), static_cast<Square>(to));
    ASSERT_TRUE(waitForGame(Patience, [] { return entryState().entryStage != 2; }));
    ASSERT_TRUE(awaitWaiting());
    const DisplaySnapshot played = displaySnapshot();
    EXPECT_EQ(played.halfMoveCount, 1);
    ASSERT_EQ(played.moves.size(), 1u);
    EXPECT_STREQ(played.moves[0].text, "2b2-2b3");
    EXPECT_EQ(played.moves[0].pictureBoard, played.pictureBoard);
    EXPECT_EQ(played.firstSide, White);
    EXPECT_EQ(played.sideToMove, Black);
    EXPECT_EQ(played.lastMoveFrom, from);
    EXPECT_EQ(played.lastMoveTo, to);
    EXPECT_EQ(played.startPositionText, start.startPositionText);
    EXPECT_NE(played.positionText, start.positionText);
    EXPECT_NE(played.pictureBoard, start.pictureBoard);

    request(Request::TakeBack);
    EXPECT_TRUE(waitForGame(Patience, [] { return !requestPending(Request::TakeBack); }));
    ASSERT_TRUE(awaitWaiting());
    const DisplaySnapshot back = displaySnapshot();
    EXPECT_EQ(back.halfMoveCount, 0);
    EXPECT_TRUE(back.moves.empty());
    EXPECT_EQ(back.positionText, start.positionText);
    EXPECT_EQ(back.pictureBoard, start.pictureBoard);
    // The marks show the piece going back.
    EXPECT_EQ(back.lastMoveFrom, to);
    EXPECT_EQ(back.lastMoveTo, from);
}

TEST_F(GameThreadTest, BackupMoveWithTwoHumansTakesBackOneHalfMove) {
    startGame("", true, true);
    enterMove("2b2", "2b3");
    enterMove("3a3", "3a2");
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 2);

    requestWhileWaiting(engine().takeBackRequest);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(engine().sideToMove, Black);

    requestWhileWaiting(engine().takeBackRequest);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(engine().sideToMove, White);
}

TEST_F(GameThreadTest, BackupMoveToTheStartLetsAComputerThatMovedFirstMoveAgain) {
    startGame("", false, true);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(engine().sideToMove, Black);

    requestWhileWaiting(engine().takeBackRequest);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(standIn().started, 2);
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(engine().sideToMove, Black);
}

// --- Requests of the Move menu -------------------------------------------------------------

TEST_F(GameThreadTest, StopPausesAfterTheCurrentMoveAndContinueResumes) {
    standIn().blocking = true;
    startGame("", false, false);
    awaitSearchStarted(1);
    engine().setFlag(engine().stopRequest, 1);
    engine().setFlag(standIn().release, 1);

    // The search under way finishes and its move is played; the next turn waits.
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(engine().sideToMove, Black);
    EXPECT_TRUE(endsWith(lastStatus().substr(0, lastStatus().find("  [score")), StoppedSuffix))
        << lastStatus();

    requestWhileWaiting(engine().computerMoveRequest);
    awaitSearchStarted(2);
    EXPECT_EQ(engine().stopRequest, 0);
    engine().setFlag(engine().stopRequest, 1); // pause again after this move, so the test can look
    engine().setFlag(standIn().release, 1);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 2);
    EXPECT_EQ(engine().sideToMove, White);
}

std::size_t movesPlayed() {
    return outletRecord().copy(outletRecord().moves).size();
}

bool statusShowsStop() {
    return outletRecord().lastStatus().find(StoppedSuffix) != std::string::npos;
}

// Stop holds the computer only: the human's move is played, the computer's turn waits until
// Continue (the stop cleared), and Continue on the human's turn leaves the turn to the human.
TEST_F(GameThreadTest, StopLetsTheHumanMoveAndContinueOnlyFreesTheComputer) {
    startGame("", true, false);
    ASSERT_TRUE(awaitWaiting());
    engine().setFlag(engine().stopRequest, 1);
    enterMove("2b2", "2b3");
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(engine().sideToMove, Black);
    EXPECT_EQ(standIn().started, 0);
    EXPECT_NE(lastStatus().find(StoppedSuffix), std::string::npos) << lastStatus();

    engine().setFlag(engine().stopRequest, 0);
    ASSERT_TRUE(engine().waitForFlags(Patience, [] { return movesPlayed() == 2; }));
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 2);
    EXPECT_EQ(standIn().started, 1);
    EXPECT_EQ(engine().sideToMove, White);

    // The status line follows both requests while the human's turn waits.
    engine().setFlag(engine().stopRequest, 1);
    ASSERT_TRUE(engine().waitForFlags(Patience, [] { return statusShowsStop(); }));
    engine().setFlag(engine().stopRequest, 0);
    ASSERT_TRUE(engine().waitForFlags(Patience, [] { return !statusShowsStop(); }));
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 2);
    EXPECT_EQ(engine().sideToMove, White);
    EXPECT_EQ(standIn().started, 1);
}

// A players setting that gives the waiting side to the computer makes it move.
TEST_F(GameThreadTest, GivingTheSideToMoveToTheComputerMakesItMove) {
    startGame("", true, false);
    ASSERT_TRUE(awaitWaiting());
    writeSetting(playersSetting, "White Computer   Black human");
    ASSERT_TRUE(engine().waitForFlags(Patience, [] { return movesPlayed() == 1; }));
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(standIn().started, 1);
    EXPECT_EQ(engine().sideToMove, Black);
}

// Records a status text and, at the first status line of Black's turn, asks for a stop: the
// request then comes after that turn's status line and before its wait.
void stopRightAfterBlacksStatus(void* context, const char* text) {
    static bool stopped = false;
    recordStatus(context, text);
    if (text[0] == '\0') stopped = false; // the fixture's start-up request: a new test
    if (!stopped && std::string(text).starts_with("Black's")) {
        stopped = true;
        engine().setFlag(engine().stopRequest, 1);
    }
}

TEST_F(GameThreadTest, StopRightAfterTheTurnsStatusLineStillShowsInIt) {
    Outlets outlets;
    outlets.showStatusText = stopRightAfterBlacksStatus;
    outlets.showMessage = recordMessage;
    outlets.movePlayed = recordMove;
    engine().setOutlets(outlets);
    engine().showStatusText("");
    startGame("", false, false);

    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(engine().sideToMove, Black);
    EXPECT_NE(lastStatus().find(StoppedSuffix), std::string::npos) << lastStatus();
}

TEST_F(GameThreadTest, StopThenMoveNowDropsTheMoveAndKeepsTheSideToMove) {
    standIn().blocking = true;
    startGame("", false, false);
    awaitSearchStarted(1);
    engine().setFlag(engine().stopRequest, 1);
    engine().setFlag(engine().moveNowRequest, 1);

    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(engine().sideToMove, White);
    EXPECT_TRUE(outletRecord().copy(outletRecord().moves).empty());
    EXPECT_NE(lastStatus().find(StoppedSuffix), std::string::npos) << lastStatus();

    requestWhileWaiting(engine().computerMoveRequest);
    awaitSearchStarted(2);
    engine().setFlag(engine().stopRequest, 1);
    engine().setFlag(standIn().release, 1);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(engine().sideToMove, Black);
}

TEST_F(GameThreadTest, ComputerDoMovePlaysForTheHuman) {
    startGame("", true, false);
    ASSERT_TRUE(awaitWaiting());
    requestWhileWaiting(engine().computerMoveRequest);

    // The computer moved for White, then answered for Black; White waits again.
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(standIn().started, 2);
    EXPECT_EQ(engine().historyCount, 2);
    EXPECT_EQ(engine().historyFirstSide, White);
    EXPECT_EQ(engine().sideToMove, White);
}

TEST_F(GameThreadTest, NewGameEndsTheRunningGameAndSetsUpAgain) {
    startGame("", true, true);
    ASSERT_TRUE(awaitWaiting());
    const std::string start = positionText();
    enterMove("2b2", "2b3");
    ASSERT_TRUE(awaitWaiting());
    ASSERT_EQ(engine().historyCount, 1);

    startGame("", true, true);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(engine().sideToMove, White);
    EXPECT_EQ(positionText(), start);
    EXPECT_EQ(engine().quitRequest, 0);
}

TEST_F(GameThreadTest, QuitDuringASearchEndsTheThread) {
    standIn().blocking = true;
    startGame("", false, false);
    awaitSearchStarted(1);
    engine().stopGameThread();
    EXPECT_EQ(engine().threadFinished, 1);
    EXPECT_EQ(engine().quitRequest, 0);
    EXPECT_EQ(engine().historyCount, 0);
}

TEST_F(GameThreadTest, EnteredMoveThatIsNotLegalIsNotPlayed) {
    startGame("", true, true);
    enterMove("2b2", "4b4"); // not a destination of the pawn
    enterMove("2b3", "2b4"); // no piece there
    enterMove("3a3", "3a2"); // a piece of the side not to move
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(engine().sideToMove, White);
    enterMove("2b2", "2b3");
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(engine().sideToMove, Black);
}

// --- Draws by the computers' streaks and the move limit ------------------------------------

TEST_F(GameThreadTest, SixteenZeroScoresEndTheGameAndANewGameStillStarts) {
    standIn().score = 0;
    startGame("", false, false);
    ASSERT_TRUE(awaitFinished());
    EXPECT_EQ(lastStatus(), ZeroScoreDrawText);
    EXPECT_EQ(engine().historyCount, 15); // the sixteenth move is not played
    EXPECT_EQ(engine().quitRequest, 0);

    // A game that ended by itself must not leave the next one a quit request.
    startGame("", true, false);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(engine().threadFinished, 0);
}

TEST_F(GameThreadTest, RepeatedPositionsBetweenComputersAreADraw) {
    standIn().repetition = true;
    startGame("", false, false);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(lastStatus(), RepetitionDrawText);
    EXPECT_EQ(engine().drawCode, DrawRepetition);
    EXPECT_EQ(engine().historyCount, 5);
    EXPECT_TRUE(contains(outletRecord().copy(outletRecord().messages), DrawMessage));
}

TEST_F(GameThreadTest, TheThousandthHalfMoveIsNotPlayed) {
    standIn().kingsOnly = true;
    startGame("P2a2 K1d1\n p3d3 k4a4", false, false);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyCount, MoveLimit - 1);
    EXPECT_EQ(engine().drawCode, DrawMoveCount);
    EXPECT_EQ(lastStatus(), MoveCountDrawText);

    engine().setFlag(engine().computerMoveRequest, 1);
    ASSERT_TRUE(awaitFinished());
    EXPECT_EQ(lastStatus(), MoveLimitEndText);
}

// --- With the real search -------------------------------------------------------------------

TEST_F(GameThreadTest, ComputerFindsTheMateInOne) {
    // One queen move mates; two others stalemate.
    engine().rootSearchRoutine = standardRootSearch;
    startGame("Q2d2 K1a3\n k1a1", false, true, 6);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(outletRecord().copy(outletRecord().moves), std::vector<std::string>{"2d2-2d1"});
    EXPECT_EQ(lastStatus(), BlackMatedText);
    EXPECT_EQ(engine().checkmated, 1);
}

TEST_F(GameThreadTest, QuitDuringARealSearchEndsTheThread) {
    engine().rootSearchRoutine = standardRootSearch;
    startGame("", false, false, 11);
    const bool searching = engine().waitForFlags(Patience, [] {
        return outletRecord().lastStatus().find("(computer's)") != std::string::npos;
    });
    ASSERT_TRUE(searching);
    engine().stopGameThread();
    EXPECT_EQ(engine().threadFinished, 1);
    EXPECT_EQ(engine().quitRequest, 0);
}

} // namespace
} // namespace trivane::testing

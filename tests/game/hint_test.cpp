// The hint: searched on a second engine during the human's wait, equal to the move Computer Do
// Move plays from there, and leaving the game (its noise among the rest) as it was.
#include "gamethread_fixture.h"

#include "game/frontend.h"
#include "game/hint.h"
#include "search/root.h"
#include "support/consistency.h"
#include "tests/support/engine.h"

namespace trivane::testing {
namespace {

void notifyHint(void*, int, int) {
    engine().notifyFlagChanged();
}

class HintTest : public GameThreadTest {
protected:
    void SetUp() override {
        GameThreadTest::SetUp();
        engine().rootSearchRoutine = standardRootSearch;
        Outlets outlets;
        outlets.showStatusText = recordStatus;
        outlets.showMessage = recordMessage;
        outlets.movePlayed = recordMove;
        outlets.hintReady = notifyHint;
        engine().setOutlets(outlets);
    }

    // Asks for a hint while the game waits and returns it once found, as "2b2-2b3".
    static std::string askHint() {
        EXPECT_TRUE(awaitWaiting());
        request(Request::Hint);
        const bool found = engine().waitForFlags(Patience, [] {
            return (!requestPending(Request::Hint) && shownHint().from != NoSquare) ||
                   engine().threadFinished;
        });
        EXPECT_TRUE(found) << "no hint came";
        const HintMove hint = shownHint();
        if (hint.from == NoSquare) return {};
        // squareText answers in one buffer: each square is copied before the next is asked.
        std::string text = squareText(hint.from);
        text += '-';
        text += squareText(hint.to);
        return text;
    }

    // Waits until the game thread searches a hint.
    static void awaitHintSearch() {
        const bool started = engine().waitForFlags(
            Patience, [] { return engine().hintSearching() || engine().threadFinished; });
        ASSERT_TRUE(started) << "no hint search started";
    }

    static std::vector<std::string> playedMoves() {
        return outletRecord().copy(outletRecord().moves);
    }
};

struct HintCase {
    const char* position; // empty: the initial position
    int level;
};

TEST_F(HintTest, TheHintIsTheMoveComputerDoMovePlays) {
    const HintCase cases[] = {{"", 2}, {"", 7}, {"Q2d2 K1a3\n k1a1", 6}, {"", 1}};
    for (const HintCase& c : cases) {
        SCOPED_TRACE(std::string("level ") + std::to_string(c.level) + " " + c.position);
        outletRecord().clear();
        startGame(c.position, true, false, c.level);
        ASSERT_TRUE(awaitWaiting());
        const std::string before = positionText();
        const PositionCopy beforeCopy = savePosition();
        const std::string hint = askHint();
        ASSERT_FALSE(hint.empty());
        // The search made and took back its moves: the position is the game's again.
        EXPECT_EQ(positionText(), before);
        EXPECT_EQ(describeDifferences(beforeCopy, savePosition()), "");
        EXPECT_EQ(engine().historyCount, 0);
        EXPECT_EQ(engine().sideToMove, White);
        EXPECT_TRUE(engine().waitingForHuman);

        requestWhileWaiting(engine().computerMoveRequest);
        ASSERT_TRUE(awaitWaiting());
        ASSERT_FALSE(playedMoves().empty());
        EXPECT_EQ(playedMoves().front(), hint);
        // The hint went when its position did.
        EXPECT_EQ(shownHint().from, NoSquare);
        engine().stopGameThread();
    }
}

TEST_F(HintTest, HintsAtEveryTurnLeaveTheComputersMovesAsTheyWere) {
    // The human plays its first legal move each turn; the computer answers at a level whose
    // noise and reply tables a stray hint would change.
    const auto play = [this](int level, bool withHints) {
        outletRecord().clear();
        startGame("", true, false, level);
        for (int turn = 0; turn < 6; ++turn) {
            if (withHints) {
                EXPECT_FALSE(askHint().empty());
            }
            enterFirstLegalMove();
            if (!awaitWaiting()) break;
        }
        engine().stopGameThread();
        return playedMoves();
    };
    for (const int level : {2, 7}) {
        SCOPED_TRACE(level);
        const std::vector<std::string> without = play(level, false);
        const std::vector<std::string> with = play(level, true);
        EXPECT_EQ(without.size(), 12u);
        EXPECT_EQ(with, without);
    }
}

TEST_F(HintTest, ACancelledHintLeavesTheGameUnchanged) {
    // A deep search with no time limit: only the cancel ends it.
    startGame("", true, true, 11);
    ASSERT_TRUE(awaitWaiting());
    const std::string before = positionText();
    request(Request::Hint);
    awaitHintSearch();
    // The search runs on a copy of the game: the game's own position and counts stay still.
    const std::int32_t gameNodes = engine().makeMoveCount;
    ASSERT_TRUE(engine().waitForFlags(
        Patience, [] { return engine().hintEngine->searchProgressAtoms.nodes.load() > 1000; }));
    EXPECT_EQ(engine().makeMoveCount, gameNodes);
    EXPECT_EQ(positionText(), before);
    request(Request::CancelHint);
    ASSERT_TRUE(engine().waitForFlags(Patience, [] { return !engine().hintSearching(); }));
    EXPECT_EQ(shownHint().from, NoSquare);
    EXPECT_TRUE(awaitWaiting());
    EXPECT_EQ(positionText(), before);
    EXPECT_EQ(engine().historyCount, 0);
    EXPECT_EQ(engine().moveNowRequest, 0);

    // A move entered during a hint's search ends it and is played, a stop notwithstanding.
    // The move is looked up before the search moves pieces about.
    Square from = NoSquare, to = NoSquare;
    for (const PieceRecord& piece : engine().pieceTable[White])
        if (piece.value != 0 && !piece.offBoard && piece.legalTargets[0] < SquareCount &&
            from == NoSquare) {
            from = piece.square;
            to = piece.legalTargets[0];
        }
    ASSERT_NE(from, NoSquare);
    engine().setFlag(engine().stopRequest, 1);
    request(Request::Hint);
    awaitHintSearch();
    trivane::enterMove(from, to); // as the window enters it
    ASSERT_TRUE(engine().waitForFlags(
        Patience, [] { return !playedMoves().empty() || engine().threadFinished; }));
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(playedMoves().size(), 1u);
    EXPECT_EQ(engine().historyCount, 1);
    EXPECT_EQ(engine().sideToMove, Black);
    EXPECT_EQ(shownHint().from, NoSquare);
}

} // namespace
} // namespace trivane::testing

#include "game/gamethread.h"
#include "game/game.h"

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "board/generators.h"
#include "board/legality.h"
#include "board/log.h"
#include "board/makemove.h"
#include "board/position.h"
#include "game/flags.h"
#include "game/hint.h"
#include "game/outlets.h"
#include "game/playmove.h"
#include "game/settings.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/evaluate.h"
#include "search/limits.h"
#include "search/positiontable.h"
#include "search/records.h"

namespace trivane {

namespace {

using namespace std::chrono_literals;

// How long a waiting loop sleeps between looks at its flags (a flag change ends it early).
constexpr auto PollInterval = 1000ms;

// The zero-score streak ends the game when it passes this many computer moves.
constexpr int ZeroScoreStreakLimit = 15;
// The repetition streak gives a draw between computers when it passes this many.
constexpr int RepetitionStreakLimit = 4;

} // namespace

void Game::diagnostic(const char* text) {
    debugPrintf("%s %ld \n", text, static_cast<long>(makeMoveCount));
}

bool Game::isHuman(int side) {
    return (side == White ? whiteIsHuman : blackIsHuman) != 0;
}

void Game::flipSideToMove() {
    sideToMove = static_cast<std::uint8_t>(sideToMove ^ 1);
}

namespace {

bool isSquare(Square square) {
    return (square & 128) == 0 && square < SquareCount;
}

// Number of real destinations in a piece's legal targets (pawn capture squares without an
// enemy carry bit 6 and are not moves).
int legalMoveCount(const PieceRecord& piece) {
    int count = 0;
    for (int k = 0; k < TargetCapacity && piece.legalTargets[k] < LegalCodeFirst; ++k)
        if (!(piece.legalTargets[k] & LegalCaptureSquareFlag)) ++count;
    return count;
}

bool isLegalDestination(const PieceRecord& piece, Square to) {
    for (int k = 0; k < TargetCapacity && piece.legalTargets[k] < LegalCodeFirst; ++k)
        if (piece.legalTargets[k] == to) return true;
    return false;
}

const char* drawText(std::uint8_t code) {
    if (code <= DrawNoMate) return NoMateDrawText;
    if (code <= 11) return MoveCountDrawText;
    return RepetitionDrawText;
}

} // namespace

// Steps 18 to 20 of a pass: play the chosen move (unless something says not to), then the turn
// reset and the flip of the side to move.
PassEnd Game::playMove(TurnLoop& loop) {
    // 18. Play the chosen move unless a stop interrupted the search, it was a single take-back or
    // the game is over.
    const bool interrupted = moveNowRequest && stopRequest;
    bool dropped = interrupted;
    const bool play = !loop.noMove && isSquare(loop.moveFrom) && isSquare(loop.moveTo) &&
                      !interrupted && !(loop.tookBack && loop.singleTakeBack) && !gameOver;
    if (play) {
        const Square from = loop.moveFrom;
        const Square to = loop.moveTo;
        PieceRecord* piece = pieceOn(from);
        if (piece == nullptr || piece->side != sideToMove) {
            diagnostic("Internal err: no piece of the side to move on the from-square");
            if (!loop.moveEnteredByHuman) return PassEnd::leaveLoop;
            dropped = true;
        } else if (loop.moveEnteredByHuman && !isLegalDestination(*piece, to)) {
            // The entry offers only legal moves; anything else is dropped and asked for again.
            diagnostic("Internal err: entered move is not legal");
            dropped = true;
        } else if (piece->letter == 'K' && !isSquareSafe(piece->side, to)) {
            // Refused before it is recorded, so the history never holds a move not made.
            diagnostic("Internal err: king moved onto an attacked square");
            return PassEnd::leaveLoop;
        } else {
            shownMoveFrom = from;
            shownMoveTo = to;
            const bool pawn = piece->letter == 'P';
            playTurnMove(*piece, to, !loop.moveEnteredByHuman);
            announceMovePlayed(from, to);
            if (pawn && piece->letter == 'Q') {
                promotionToShow =
                    piece->side == White ? WhitePromotedMessage : BlackPromotedMessage;
                showMessage(promotionToShow);
            }
        }
    }

    // 19. A dropped move leaves the same side to move once the flip below has run.
    if (dropped) flipSideToMove();

    // 20. The derived state for the next side, then the flip.
    refreshDerivedState();
    flipSideToMove();
    return PassEnd::nextPass;
}

// Step 16 of a pass: the computer chooses its move. leaveLoop when the game ends here.
PassEnd Game::chooseComputerMove(TurnLoop& loop) {
    // 16.1 to 16.3 The move searched as every caller searches it: deadline, position table,
    // ply-1 reply, move-now request and noise, then the root search.
    computerMoveRequest = 0;
    const RootSearchResult result = thinkOnce(searchLimits, std::nullopt, rootSearchRoutine).root;
    loop.noMove = result.outTerminal;
    if (quitRequest) return PassEnd::leaveLoop;
    // 16.4 A repeated position lengthens the repetition streak.
    loop.repetitionStreak = result.outRepetition ? loop.repetitionStreak + 1 : 0;
    // 16.5 The best line of the last root pass.
    const LineRecord& line = rootBest;
    // 16.6 Too many zero scores in a row end the game as a draw.
    if (line.score == 0) {
        if (++loop.zeroScoreStreak > ZeroScoreStreakLimit) {
            showStatusText(ZeroScoreDrawText);
            return PassEnd::leaveLoop;
        }
    } else {
        loop.zeroScoreStreak = 0;
    }
    // 16.7 The chosen move is the first of that line.
    loop.moveFrom = line.moves[0].from;
    loop.moveTo = line.moves[0].to;
    loop.moveEnteredByHuman = false;
    return PassEnd::nextPass;
}

// One pass of the turn loop: one half-move.
PassEnd Game::runPass(TurnLoop& loop) {
    // 1. The settings for this half-move.
    readGameSettings(false);

    // 2. A move-now request left from the last search must not drop this half-move's move.
    rootWorst = sideToMove == White ? -NoMoveScore : NoMoveScore;
    moveNowRequest = 0;

    // 4. The check state of the side to move.
    previousCheckingSquare = checkingSquare;
    checkingSquare = static_cast<std::uint8_t>(findCheckingPiece());

    // 5. Its legal targets.
    buildLegalTargets();

    // 6. No result yet.
    gameOver = 0;
    checkmated = 0;
    drawCode = DrawNone;

    // 7. No legal move: checkmate or stalemate.
    if (!sideHasLegalMove()) {
        gameOver = 1;
        const char* text;
        if (checkingSquare < NoSquare) {
            checkmated = 1;
            text = sideToMove == White ? WhiteMatedText : BlackMatedText;
        } else {
            text = sideToMove == White ? WhiteStalematedText : BlackStalematedText;
        }
        showStatusText(text);
        refreshDisplaySnapshot();
    }

    // 8. Neither side can mate.
    if (Evaluate() == 0 && insufficientMaterial) drawCode = DrawNoMate;
    // 9. Too many moves.
    if (historyCount + 1 >= MoveLimit) drawCode = DrawMoveCount;
    // 10. Two computers cycling.
    if (loop.repetitionStreak > RepetitionStreakLimit && !whiteIsHuman && !blackIsHuman)
        drawCode = DrawRepetition;
    // 11. A draw is told.
    if (drawCode != DrawNone) showStatusText(drawText(drawCode));

    // 12. An ended game waits for a take-back, which resumes play, or for anything else,
    // which finishes it.
    if (gameOver || drawCode != DrawNone) {
        refreshDisplaySnapshot();
        HumanMove entered;
        loop.tookBack = awaitHumanMove(true, entered);
        if (!loop.tookBack) return PassEnd::leaveLoop;
        loop.moveFrom = entered.from;
        loop.moveTo = entered.to;
        loop.singleTakeBack = entered.singleTakeBack;
        loop.moveEnteredByHuman = true;
        gameOver = 1;
        loop.noMove = false;
        if (!computerMoveRequest) return playMove(loop);
    }

    // 13. The status line and the pictures of the position to move.
    computerMoveRequest = 0;
    updateTurnStatus();
    refreshDisplaySnapshot();
    loop.tookBack = false;

    // 14. A human to move, or a stop: wait for the move entry.
    if (isHuman(sideToMove) || stopRequest) {
        HumanMove entered;
        loop.tookBack = awaitHumanMove(false, entered);
        loop.moveFrom = entered.from;
        loop.moveTo = entered.to;
        loop.singleTakeBack = entered.singleTakeBack;
        loop.moveEnteredByHuman = true;
        // Computer Do Move ends a stop as it moves; Continue has cleared it already. A stop
        // lasts through the human's own moves.
        if (stopRequest && computerMoveRequest) {
            stopRequest = 0;
            updateTurnStatus();
        }
        if (quitRequest) return PassEnd::leaveLoop;
        loop.noMove = false;
    }

    // 15, 16, 17. The computer moves when asked to or when it is its turn.
    const bool computerMoves = computerMoveRequest || !(isHuman(sideToMove) || loop.tookBack);
    if (computerMoves && chooseComputerMove(loop) == PassEnd::leaveLoop) return PassEnd::leaveLoop;

    // 18 to 20. Play the move.
    return playMove(loop);
}

// Step 3 of awaitHumanMove: take back one or two half-moves when asked. True when it did.
bool Game::takeBackRequested(bool singleMode) {
    if (!takeBackRequest || historyCount <= 0) return false;
    takeBackMove();
    if (historyCount > 0 && !singleMode) {
        takeBackMove();
        updateTurnStatus();
    }
    // Back at the start: the side that made the first move; the flip at the end of the pass
    // undoes the extra flip of single mode.
    if (historyCount == 0)
        sideToMove =
            static_cast<std::uint8_t>(singleMode ? historyFirstSide ^ 1 : historyFirstSide);
    updateTurnStatus();
    return true;
}

void Game::gameThreadMain() {
    threadFinished = 0;
    runGame();
    setFlag(threadFinished, 1);
}

void Game::runGame() {
    TurnLoop loop;

    // 1. No check, no move, no streaks.
    checkingSquare = NoSquare;
    previousCheckingSquare = NoSquare;
    loop.moveFrom = NoSquare;
    loop.moveTo = NoSquare;
    loop.repetitionStreak = 0;
    loop.zeroScoreStreak = 0;
    promotionToShow = nullptr;

    // 2. The settings as the game starts.
    readGameSettings(true);

    // 3. The set-up.
    if (setUpGame() != 0 || quitRequest) return;

    // 4. The turn loop, one pass per half-move.
    while (historyCount < MoveLimit)
        if (runPass(loop) == PassEnd::leaveLoop) break;

    // 5. The move limit ends the game.
    if (historyCount + 1 >= MoveLimit) showStatusText(MoveLimitEndText);
    quitRequest = 0;
}

bool Game::sideHasLegalMove() {
    for (const PieceRecord& piece : pieceTable[sideToMove]) {
        if (piece.offBoard || piece.value == 0) continue;
        if (legalMoveCount(piece) > 0) return true;
    }
    return false;
}

bool Game::awaitHumanMove(bool gameEnded, HumanMove& move) {
    // 1. No move yet.
    move = HumanMove{};
    bool tookBack = false;

    // 2. One half-move is taken back at a time when two humans play, or when the game ended on a
    // computer's move.
    const bool ended = gameEnded || drawCode != DrawNone;
    const bool singleMode = (whiteIsHuman && blackIsHuman) ||
                            (ended && !isHuman(sideToMove) && isHuman(sideToMove ^ 1));

    for (;;) {
        // 3. A take-back when asked.
        if (takeBackRequested(singleMode)) tookBack = true;

        // 4. The flips make up for the flip at the end of the pass.
        if (tookBack) {
            if (singleMode) {
                move.singleTakeBack = true;
                break;
            }
            if (ended) {
                flipSideToMove();
                break;
            }
            if (!isHuman(sideToMove) && historyCount == 0) {
                flipSideToMove();
                break;
            }
        }

        // 5. Wait for the entry; a take-back asked during the wait goes round again.
        waitForMoveEntry(ended, move.from, move.to);
        if (!takeBackRequest) break;
    }

    // 6. The wait ends the draw and the take-back request.
    drawCode = DrawNone;
    takeBackRequest = 0;
    return tookBack;
}

void Game::waitForMoveEntry(bool gameEnded, Square& from, Square& to) {
    // 1. No targets shown and no square entered.
    {
        std::lock_guard lock(displayMutex);
        targetCount = 0;
    }
    takeBackRequest = 0;

    // 2. An ended game says so instead; a promotion is told once, in place of the instructions.
    if (isHuman(sideToMove) && !gameEnded) {
        if (promotionToShow != nullptr)
            showMessage(promotionToShow);
        else
            showInstructions();
    }
    promotionToShow = nullptr;

    // 3. Stalemate is a draw too.
    if (checkmated)
        showMessage(MatedMessage);
    else if (gameEnded)
        showMessage(DrawMessage);

    // The status line follows Stop, Continue and a change of players in a running game at
    // once, also when they came after it was composed.
    const auto interrupted = [this] {
        return quitRequest || takeBackRequest || computerMoveRequest;
    };
    bool humanShown = isHuman(sideToMove);
    const auto followRequests = [&] {
        if (gameEnded || interrupted()) return;
        readGameSettings(false);
        const bool stopShown = currentStatusText().find(StoppedStatusPiece) != std::string::npos;
        if ((stopRequest != 0) != stopShown || isHuman(sideToMove) != humanShown) {
            humanShown = isHuman(sideToMove);
            updateTurnStatus();
        }
    };
    followRequests();

    // 4. Waiting is announced only once the entry state is clear, so that a move entered as
    // soon as the wait is seen cannot be wiped out; a hint is asked for during the wait only.
    entryStage = 0;
    hintRequest = 0;
    setFlag(waitingForHuman, 1);
    announceWaitChanged();

    // 5. In a running game the wait also ends when the side to move is the computer's and it
    // is not stopped: after Continue, or when the players setting has given it the side.
    for (;;) {
        if (entryStage >= 2) break;
        if (!gameEnded && !isHuman(sideToMove) && !stopRequest) break;
        if (interrupted()) break;
        // A hint asked for starts on its own engine; this thread goes on waiting.
        runHintRequest(gameEnded);
        if (entryStage >= 2 || interrupted()) break;
        const bool stopped = stopRequest != 0;
        waitForFlags(PollInterval, [&] {
            return interrupted() || entryStage >= 2 || (stopRequest != 0) != stopped || hintRequest;
        });
        followRequests();
    }
    // A Continue that came between the first look and the loop ends the wait at once: the
    // status line still has to drop its "Stopped".
    followRequests();

    // 6. The entered squares; none when a request ended the wait.
    const bool entered = entryStage >= 2;
    from = entered ? enteredFrom.load() : NoSquare;
    to = entered ? enteredTo.load() : NoSquare;
    // Whatever ended the wait, the hint belongs to the position before it.
    cancelHint();
    endHintSearch();
    setFlag(waitingForHuman, 0);
    announceWaitChanged();
}

// --- Starting and ending game threads -----------------------------------------------------

void Game::runStep(void (*step)(void* context)) {
    if (step != nullptr) step(startSteps.context);
}

// Waits in poll steps until the running game thread has ended, then joins it.
void Game::awaitThreadEnd() {
    while (!threadFinished) waitForFlags(PollInterval, [this] { return threadFinished != 0; });
    if (gameThread.joinable()) gameThread.join();
}

void Game::setGameStartSteps(const GameStartSteps& steps) {
    std::lock_guard lock(threadMutex);
    startSteps = steps;
}

void Game::startGameThread(bool stopRunningGame) {
    std::lock_guard lock(threadMutex);
    // 1. The front end shows that it waits.
    runStep(startSteps.beginWait);

    // 2. A thread still running is always stopped: two game threads would share one position.
    if (stopRunningGame || !threadFinished) setFlag(quitRequest, 1);
    awaitThreadEnd();
    // No game runs now; a request left over from a game that ended on its own must not end
    // the new game during its set-up.
    quitRequest = 0;

    // 3. The front end empties its pictures.
    runStep(startSteps.clearPictures);

    // 4. No set-up yet, no last move shown.
    setUpFinished = 0;
    shownMoveFrom = OffBoardShown;
    shownMoveTo = OffBoardShown;

    // 5. threadFinished is cleared here as well as by the thread, so that step 6 cannot see
    // the value the previous thread left.
    threadFinished = 0;
    gameThread = std::thread(&Game::gameThreadMain, this);

    // 6. A set-up that fails ends the thread without finishing the set-up.
    while (!setUpFinished && !threadFinished)
        waitForFlags(PollInterval, [this] { return setUpFinished || threadFinished; });

    // 7. The front end draws the pieces and stops waiting.
    runStep(startSteps.drawPieces);
    runStep(startSteps.endWait);
}

void Game::stopGameThread() {
    std::lock_guard lock(threadMutex);
    if (!gameThread.joinable()) return;
    setFlag(quitRequest, 1);
    awaitThreadEnd();
    quitRequest = 0;
}

Game::~Game() {
    stopGameThread();
    endHintSearch();
    ReleasePositionTable();
}

} // namespace trivane

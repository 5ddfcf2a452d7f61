#include "game/frontend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "board/geometry.h"
#include "board/log.h"
#include "board/position.h"
#include "game/flags.h"
#include "game/gamerecord.h"
#include "game/gamethread.h"
#include "game/hint.h"
#include "game/notation.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/positions.h"
#include "game/settings.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/positiontable.h"
#include "search/progress.h"

namespace trivane {

std::optional<std::string> setPendingPosition(const std::string& text, int sideToMoveIfUnmarked) {
    if (text.empty()) {
        pendingPositionText[0] = '\0';
        return std::nullopt;
    }
    if (auto error = validatePositionText(text, sideToMoveIfUnmarked)) return error;
    if (text.size() >= PendingPositionCapacity) return "the position text is too long";
    std::memcpy(pendingPositionText, text.c_str(), text.size() + 1);
    return std::nullopt;
}

void setGameNoiseSeed(std::int32_t seed) {
    gameNoiseSeed = seed;
}

void setDemonstrationPacing(bool paced) {
    demonstrationPacing = paced;
}

void setGameKind(GameKind kind, bool humanPlaysBlack) {
    demonstrationGame = kind == GameKind::Demonstration ? 1 : 0;
    puzzleGame = kind == GameKind::Puzzle ? 1 : 0;
    puzzleHumanIsBlack = kind == GameKind::Puzzle && humanPlaysBlack ? 1 : 0;
}

GameKind gameKind() {
    if (demonstrationGame) return GameKind::Demonstration;
    return puzzleGame ? GameKind::Puzzle : GameKind::Normal;
}

void startGame() {
    startGameThread(true);
}

void stopGame() {
    stopGameThread();
}

EntryState entryState() {
    EntryState state;
    state.gameRunning = !threadFinished;
    state.waitingForHuman = waitingForHuman != 0;
    state.gameEnded = gameOver || checkmated || drawCode != 0;
    state.checkmated = checkmated != 0;
    state.drawn = drawCode != DrawNone;
    state.sideToMove = sideToMove;
    state.whiteHuman = whiteIsHuman != 0;
    state.blackHuman = blackIsHuman != 0;
    state.entryStage = entryStage;
    state.stopped = stopRequest != 0;
    return state;
}

namespace {

Flag& flagOf(Request what) {
    switch (what) {
    case Request::Stop:
    case Request::Continue:
        return stopRequest;
    case Request::MoveNow:
        return moveNowRequest;
    case Request::TakeBack:
        return takeBackRequest;
    case Request::ComputerMove:
    case Request::Hint:
    case Request::CancelHint:
        break;
    }
    return computerMoveRequest;
}

} // namespace

void request(Request what) {
    if (what == Request::Hint) {
        requestHint();
        return;
    }
    // A hint's search holds the game thread; whatever else is asked ends it first.
    cancelHint();
    if (what == Request::CancelHint) return;
    setFlag(flagOf(what), what == Request::Continue ? 0 : 1);
}

bool requestPending(Request what) {
    if (what == Request::Hint) return hintRequest != 0 || hintSearching();
    if (what == Request::CancelHint) return false;
    const bool raised = flagOf(what) != 0;
    return what == Request::Continue ? !raised : raised;
}

void setEntryStage(int stage) {
    // The game's stage 2 is reached only through enterMove.
    setFlag(entryStage, stage == 1 ? 1 : 0);
}

bool waitForGame(std::chrono::milliseconds timeout, const std::function<bool()>& ready) {
    return waitForFlags(timeout, ready);
}

void wakeGameWaits() {
    notifyFlagChanged();
}

void enterMove(Square from, Square to) {
    cancelHint();
    // The destination goes in before the stage: the game thread takes the move at stage 2.
    enteredFrom = from;
    enteredTo = to;
    setFlag(entryStage, 2);
}

bool PieceInfo::hasTarget(Square square) const {
    return std::find(targets, targets + targetCount, square) != targets + targetCount;
}

PieceInfo pieceInfo(Square square) {
    PieceInfo info;
    PieceTargetsInfo details;
    std::lock_guard lock(displayMutex);
    info.code = collectPieceTargets(square, true, false, &details);
    info.displayLetter = details.displayLetter;
    info.castlingHint = details.castlingHint;
    info.targetCount = std::min<int>(targetCount, SquareCount);
    std::copy(targetList, targetList + info.targetCount, info.targets);
    return info;
}

DisplaySnapshot displaySnapshot() {
    DisplaySnapshot shown;
    std::lock_guard lock(displayMutex);
    shown.pictureBoard = pictureBoard;
    shown.capturedList = capturedList;
    shown.positionText = currentPositionText;
    shown.startPositionText = startPositionText;
    shown.halfMoveCount = shownHalfMoveCount;
    shown.sideToMove = shownSideToMove;
    shown.firstSide = shownFirstSide;
    shown.checkingSquare = shownCheckingSquare;
    shown.pinningSquares = pinningSquares;
    shown.lastMoveFrom = shownMoveFrom;
    shown.lastMoveTo = shownMoveTo;
    shown.hint = HintMove{hintFrom, hintTo};
    shown.moves.assign(shownMoves, shownMoves + std::clamp(shownHalfMoveCount, 0, HistoryCapacity));
    return shown;
}

std::string shownPositionText() {
    std::lock_guard lock(displayMutex);
    return currentPositionText;
}

SearchProgress searchProgress() {
    SearchProgress progress;
    if (hintSearching()) return progress;
    progress.thinking = searchProgressAtoms.thinking.load(std::memory_order_relaxed) != 0;
    progress.depth = searchProgressAtoms.depth.load(std::memory_order_relaxed);
    progress.bestFrom = searchProgressAtoms.bestFrom.load(std::memory_order_relaxed);
    progress.bestTo = searchProgressAtoms.bestTo.load(std::memory_order_relaxed);
    progress.nodes = searchProgressAtoms.nodes.load(std::memory_order_relaxed);
    return progress;
}

HintMove shownHint() {
    std::lock_guard lock(displayMutex);
    return HintMove{hintFrom, hintTo};
}

std::string squareName(int square) {
    // squareText answers in one buffer; the copy is the caller's.
    return squareText(square);
}

int squareOfName(std::string_view name) {
    const std::string text(name);
    return parseSquareText(text.c_str());
}

const std::array<BuiltInPuzzle, BuiltInPuzzleCount>& builtInPuzzleList() {
    static const std::array<BuiltInPuzzle, BuiltInPuzzleCount> list = [] {
        std::array<BuiltInPuzzle, BuiltInPuzzleCount> puzzles{};
        std::copy(std::begin(builtInPuzzles), std::end(builtInPuzzles), puzzles.begin());
        return puzzles;
    }();
    return list;
}

void setEngineLogHook(void (*hook)(void* context, const char* text), void* context) {
    setLogHook(hook, context);
}

void releaseEngineTables() {
    // The search may still use the table; only a finished game lets go of it.
    if (!threadFinished) return;
    ReleasePositionTable();
}

} // namespace trivane

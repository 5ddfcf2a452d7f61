#include "game/frontend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "board/log.h"
#include "game/hint.h"
#include "game/setup.h"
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

EntryState entryState() {
    EntryState state;
    state.gameRunning = !threadFinished;
    state.waitingForHuman = waitingForHuman != 0;
    state.gameEnded = gameOver || checkmated || drawCode != 0;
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

void releaseEngineTables() {
    // The search may still use the table; only a finished game lets go of it.
    if (!threadFinished) return;
    ReleasePositionTable();
}

} // namespace trivane

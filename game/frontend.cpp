#include "game/frontend.h"
#include "game/game.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "board/log.h"
#include "game/hint.h"
#include "game/setup.h"
#include "search/positiontable.h"
#include "search/progress.h"

namespace trivane {

namespace {

// The one game behind the door, made at first use and kept to the end of the program.
Game& game() {
    static const std::unique_ptr<Game> theGame = std::make_unique<Game>();
    return *theGame;
}

} // namespace

Game& frontEndGame() {
    return game();
}

GameSettings gameSettings() {
    return game().gameSettings();
}

void setGameSettings(const GameSettings& settings) {
    game().setGameSettings(settings);
}

GameSettingsTexts gameSettingsTexts() {
    return game().gameSettingsTexts();
}

void setGameSettingsTexts(const GameSettingsTexts& texts) {
    game().setGameSettingsTexts(texts);
}

std::optional<std::string> setPendingPosition(const std::string& text, int sideToMoveIfUnmarked) {
    return game().setPendingPosition(text, sideToMoveIfUnmarked);
}

void setGameNoiseSeed(std::int32_t seed) {
    game().gameNoiseSeed = seed;
}

EntryState entryState() {
    EntryState state;
    state.gameRunning = !game().threadFinished;
    state.waitingForHuman = game().waitingForHuman != 0;
    state.gameEnded = game().gameOver || game().checkmated || game().drawCode != 0;
    state.sideToMove = game().sideToMove;
    state.whiteHuman = game().whiteIsHuman != 0;
    state.blackHuman = game().blackIsHuman != 0;
    state.entryStage = game().entryStage;
    state.stopped = game().stopRequest != 0;
    return state;
}

namespace {

Flag& flagOf(Request what) {
    switch (what) {
    case Request::Stop:
    case Request::Continue:
        return game().stopRequest;
    case Request::MoveNow:
        return game().moveNowRequest;
    case Request::TakeBack:
        return game().takeBackRequest;
    case Request::ComputerMove:
    case Request::Hint:
    case Request::CancelHint:
        break;
    }
    return game().computerMoveRequest;
}

} // namespace

void request(Request what) {
    if (what == Request::Hint) {
        game().requestHint();
        return;
    }
    // Whatever else is asked may change the position the hint is for: it ends the hint.
    game().cancelHint();
    if (what == Request::CancelHint) return;
    game().setFlag(flagOf(what), what == Request::Continue ? 0 : 1);
}

bool requestPending(Request what) {
    if (what == Request::Hint) return game().hintRequest != 0 || game().hintSearching();
    if (what == Request::CancelHint) return false;
    const bool raised = flagOf(what) != 0;
    return what == Request::Continue ? !raised : raised;
}

void enterMove(Square from, Square to) {
    game().cancelHint();
    // The destination goes in before the stage: the game thread takes the move at stage 2.
    game().enteredFrom = from;
    game().enteredTo = to;
    game().setFlag(game().entryStage, 2);
}

bool PieceInfo::hasTarget(Square square) const {
    return std::find(targets, targets + targetCount, square) != targets + targetCount;
}

PieceInfo pieceInfo(Square square) {
    PieceInfo info;
    PieceTargetsInfo details;
    std::lock_guard lock(game().displayMutex);
    info.code = game().collectPieceTargets(square, true, false, &details);
    info.displayLetter = details.displayLetter;
    info.castlingHint = details.castlingHint;
    info.targetCount = std::min<int>(game().targetCount, SquareCount);
    std::copy(game().targetList, game().targetList + info.targetCount, info.targets);
    return info;
}

std::string shownPositionText() {
    std::lock_guard lock(game().displayMutex);
    return game().currentPositionText;
}

SearchProgress searchProgress() {
    // The hint searches on its own engine: these are the computer's own searches only.
    SearchProgress progress;
    progress.thinking = game().searchProgressAtoms.thinking.load(std::memory_order_relaxed) != 0;
    progress.depth = game().searchProgressAtoms.depth.load(std::memory_order_relaxed);
    progress.bestFrom = game().searchProgressAtoms.bestFrom.load(std::memory_order_relaxed);
    progress.bestTo = game().searchProgressAtoms.bestTo.load(std::memory_order_relaxed);
    progress.nodes = game().searchProgressAtoms.nodes.load(std::memory_order_relaxed);
    return progress;
}

HintMove shownHint() {
    std::lock_guard lock(game().displayMutex);
    return HintMove{game().hintFrom, game().hintTo};
}

void releaseEngineTables() {
    // The search may still use the table; only a finished game lets go of it.
    if (!game().threadFinished) return;
    game().ReleasePositionTable();
}

} // namespace trivane

/*
 * Passes a front end's calls on to the single Game object, which holds all the state. Settings,
 * texts and record calls go straight to its methods. Requests and move entry travel as flags,
 * raised through setFlag so that a waiting game thread wakes and looks at them. In the other
 * direction, what the board shows is copied out under displayMutex, while the entry state and
 * search progress are read field by field without it.
 */
#include "game/frontend.h"
#include "game/game.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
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

namespace {

// The one game behind the door, made at first use and kept to the end of the program.
Game& game() {
    // C++ runs this initialisation once even when two threads make the first call together, so
    // both get the same game.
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

void setOutlets(const Outlets& outlets) {
    game().setOutlets(outlets);
}

void setGameStartSteps(const GameStartSteps& steps) {
    game().setGameStartSteps(steps);
}

void showStatusText(const char* text) {
    game().showStatusText(text);
}

std::string currentStatusText() {
    return game().currentStatusText();
}

void ignoreNextStatusText() {
    game().ignoreNextStatusText();
}

std::optional<RecordError> loadGameRecord(const std::string& text, GameRecord& record,
                                          ReplayOutcome* outcome) {
    return game().loadGameRecord(text, record, outcome);
}

void setPendingRecordMoves(const std::vector<RecordedMove>& moves) {
    game().setPendingRecordMoves(moves);
}

GameRecord recordOfCurrentGame() {
    return game().recordOfCurrentGame();
}

void setGameNoiseSeed(std::int32_t seed) {
    game().gameNoiseSeed = seed;
}

void setDemonstrationPacing(bool paced) {
    game().demonstrationPacing = paced;
}

// Writes all three values each time, so nothing of the previous kind is left over. humanPlaysBlack
// counts for a puzzle only: with GameKind::Normal and true, puzzleHumanIsBlack still becomes 0.
void setGameKind(GameKind kind, bool humanPlaysBlack) {
    game().demonstrationGame = kind == GameKind::Demonstration ? 1 : 0;
    game().puzzleGame = kind == GameKind::Puzzle ? 1 : 0;
    game().puzzleHumanIsBlack = kind == GameKind::Puzzle && humanPlaysBlack ? 1 : 0;
}

GameKind gameKind() {
    if (game().demonstrationGame) return GameKind::Demonstration;
    return game().puzzleGame ? GameKind::Puzzle : GameKind::Normal;
}

void startGame() {
    game().startGameThread(true);
}

void stopGame() {
    game().stopGameThread();
}

EntryState entryState() {
    EntryState state;
    state.gameRunning = !game().threadFinished;
    state.waitingForHuman = game().waitingForHuman != 0;
    // Checkmate or a draw code is enough without gameOver, so a mated position reports both
    // gameEnded and checkmated.
    state.gameEnded = game().gameOver || game().checkmated || game().drawCode != 0;
    state.checkmated = game().checkmated != 0;
    state.drawn = game().drawCode != DrawNone;
    state.sideToMove = game().sideToMove;
    state.whiteHuman = game().whiteIsHuman != 0;
    state.blackHuman = game().blackIsHuman != 0;
    state.entryStage = game().entryStage;
    state.stopped = game().stopRequest != 0;
    return state;
}

namespace {

// Stop and Continue share one flag, which request sets to 1 or 0. Hint and CancelHint have no flag
// here: request and requestPending deal with both before they call this, and must go on doing so,
// or a hint would count as a ComputerMove.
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
        // Leaves before the cancelHint below, which would otherwise end the hint just asked for.
        game().requestHint();
        return;
    }
    // Whatever else is asked may change the position the hint is for: it ends the hint.
    game().cancelHint();
    if (what == Request::CancelHint) return;
    game().setFlag(flagOf(what), what == Request::Continue ? 0 : 1);
}

bool requestPending(Request what) {
    // A hint is pending in both its phases: while the request is raised and while its search runs.
    if (what == Request::Hint) return game().hintRequest != 0 || game().hintSearching();
    if (what == Request::CancelHint) return false;
    const bool raised = flagOf(what) != 0;
    // Continue reads the stop flag the other way round, so it counts as pending whenever no stop
    // is raised.
    return what == Request::Continue ? !raised : raised;
}

// Any stage but 1 is stored as 0, so a call with 2 drops the selection instead of entering a move.
void setEntryStage(int stage) {
    // The game's stage 2 is reached only through enterMove.
    game().setFlag(game().entryStage, stage == 1 ? 1 : 0);
}

// The condition runs with wakeMutex held. It must not call anything that raises a flag, such as
// request, setEntryStage or wakeGameWaits, because those lock the same mutex.
bool waitForGame(std::chrono::milliseconds timeout, const std::function<bool()>& ready) {
    return game().waitForFlags(timeout, ready);
}

// A wake only makes each wait test its condition again; one that is still false goes back to sleep
// for the rest of its timeout. The caller therefore changes its own state first and calls this
// afterwards.
void wakeGameWaits() {
    game().notifyFlagChanged();
}

void enterMove(Square from, Square to) {
    game().cancelHint();
    // The destination goes in before the stage: the game thread takes the move at stage 2.
    game().enteredFrom = from;
    game().enteredTo = to;
    // This atomic store also publishes the two squares written before it: a thread that reads
    // stage 2 is sure to see them.
    game().setFlag(game().entryStage, 2);
}

// Searches only the first targetCount entries. The unused ones hold 0, which is a square number
// too and would give a false match.
bool PieceInfo::hasTarget(Square square) const {
    return std::find(targets, targets + targetCount, square) != targets + targetCount;
}

// collectPieceTargets leaves the destinations in the game's own targetCount and targetList, so the
// lock has to cover both the call and the copy; otherwise a call for another square could replace
// the list in between.
PieceInfo pieceInfo(Square square) {
    PieceInfo info;
    PieceTargetsInfo details;
    std::lock_guard lock(game().displayMutex);
    info.code = game().collectPieceTargets(square, true, false, &details);
    info.displayLetter = details.displayLetter;
    info.castlingHint = details.castlingHint;
    // Cut to SquareCount, the size of info.targets, so the copy below cannot run past its end.
    info.targetCount = std::min<int>(game().targetCount, SquareCount);
    std::copy(game().targetList, game().targetList + info.targetCount, info.targets);
    return info;
}

// One lock spans all the copies, so the board, texts, hint and move list belong to the same
// moment. A new shown field has to be copied inside it as well.
DisplaySnapshot displaySnapshot() {
    Game& g = game();
    DisplaySnapshot shown;
    std::lock_guard lock(g.displayMutex);
    shown.pictureBoard = g.pictureBoard;
    shown.capturedList = g.capturedList;
    shown.positionText = g.currentPositionText;
    shown.startPositionText = g.startPositionText;
    shown.halfMoveCount = g.shownHalfMoveCount;
    shown.sideToMove = g.shownSideToMove;
    shown.firstSide = g.shownFirstSide;
    shown.checkingSquare = g.shownCheckingSquare;
    shown.pinningSquares = g.pinningSquares;
    shown.lastMoveFrom = g.shownMoveFrom;
    shown.lastMoveTo = g.shownMoveTo;
    shown.hint = HintMove{g.hintFrom, g.hintTo};
    // The clamp keeps the copy inside shownMoves, whereas halfMoveCount above is passed on
    // unclamped; code that walks the moves should go by the vector's size.
    shown.moves.assign(g.shownMoves,
                       g.shownMoves + std::clamp(g.shownHalfMoveCount, 0, HistoryCapacity));
    return shown;
}

std::string shownPositionText() {
    std::lock_guard lock(game().displayMutex);
    return game().currentPositionText;
}

SearchProgress searchProgress() {
    // The hint searches on its own engine: these are the computer's own searches only.
    SearchProgress progress;
    // Relaxed loads keep each value whole but do not tie them together: the depth, the best move's
    // two squares and the node count may come from slightly different moments.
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

std::string squareName(int square) {
    // squareText answers in one buffer; the copy is the caller's.
    return squareText(square);
}

int squareOfName(std::string_view name) {
    // A string_view need not end in a zero character, which c_str() guarantees for the parser.
    const std::string text(name);
    return parseSquareText(text.c_str());
}

const std::array<BuiltInPuzzle, BuiltInPuzzleCount>& builtInPuzzleList() {
    static const std::array<BuiltInPuzzle, BuiltInPuzzleCount> list = [] {
        std::array<BuiltInPuzzle, BuiltInPuzzleCount> puzzles{};
        // The copy checks no bounds: builtInPuzzles may hold at most BuiltInPuzzleCount entries.
        // With fewer, the remaining ones would keep null pointers.
        std::copy(std::begin(builtInPuzzles), std::end(builtInPuzzles), puzzles.begin());
        return puzzles;
    }();
    return list;
}

void setEngineLogHook(void (*hook)(void* context, const char* text), void* context) {
    setLogHook(hook, context);
}

// Call stopGame first: while the game thread is still running, this returns with the tables kept.
void releaseEngineTables() {
    // The search may still use the table; only a finished game lets go of it.
    if (!game().threadFinished) return;
    game().ReleasePositionTable();
}

} // namespace trivane

// One game as one object: a search with the game's flags, move entry, hint, pending position,
// pacing, modes, set-up values, display snapshot, settings, outlets and the game thread, with
// the game routines that run them. Games are independent of each other.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "game/flags.h"
#include "game/gamerecord.h"
#include "game/gamesettings.h"
#include "game/gamethread.h"
#include "game/hint.h"
#include "game/notation.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/perft.h"
#include "game/playmove.h"
#include "game/positioncheck.h"
#include "game/positions.h"
#include "game/settings.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/search.h"

namespace trivane {

// The values runGame keeps from pass to pass.
struct TurnLoop {
    int repetitionStreak = 0;
    int zeroScoreStreak = 0;
    Square moveFrom = NoSquare;
    Square moveTo = NoSquare;
    bool moveEnteredByHuman = false;
    bool noMove = false;
    bool tookBack = false;
    bool singleTakeBack = false;
};

// How a pass ends: on to the next half-move, or out of the loop (the game is over).
enum class PassEnd { nextPass, leaveLoop };

class Game : public Search {
public:
    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // --- game/flags.cpp ------------------------------------------------------
    Flag takeBackRequest{0};

    Flag stopRequest{0};

    Flag computerMoveRequest{0};

    Flag entryStage{0}; // 0 nothing selected, 1 piece selected, 2 move entered

    // The squares of the move being entered: the front end writes them, the game thread reads
    // them once entryStage is 2.
    Flag enteredFrom{65};

    Flag enteredTo{65};

    // The last move shown (its marks on the board): the game thread writes them when it plays or
    // takes back a move; OffBoardShown (65) when there is none.
    Flag shownMoveFrom{65};

    Flag shownMoveTo{65};

    Flag waitingForHuman{0};

    Flag gameOver{0};

    Flag checkmated{0};

    Flag drawCode{0}; // 0 none, 1 insufficient material, 2 too many moves, 21 cycling

    Flag setUpFinished{0};

    Flag threadFinished{1}; // no game thread is running (initially 1)

    Flag whiteIsHuman{1};

    Flag blackIsHuman{0};

    std::mutex wakeMutex;

    std::condition_variable wakeUp;

    unsigned wakeGeneration = 0;

    // Wakes every thread waiting in waitForFlagChange or waitForFlags.
    void notifyFlagChanged();

    // Stores a value into a flag, then wakes every waiting loop.
    void setFlag(Flag& flag, std::uint8_t value);

    // Waits at most `timeout`, ending early when notifyFlagChanged is called.
    void waitForFlagChange(std::chrono::milliseconds timeout);

    // Waits at most `timeout` for `ready` to hold; returns its last value. `ready` is tested under
    // the wake lock, so a flag written and notified after a test that failed still ends the wait.
    bool waitForFlags(std::chrono::milliseconds timeout, const std::function<bool()>& ready);

    // --- game/gamerecord.cpp -------------------------------------------------
    RecordResult judgePosition();

    std::mutex pendingMovesMutex;

    std::vector<RecordedMove> pendingMoves;

    std::size_t playRecordMoves(const std::vector<RecordedMove>& moves, std::string& reason);

    // Sets the record's position up on the one position and plays every move as the game thread
    // does, refusing a move that is not legal there or comes after the end of the game, and a
    // result the final position contradicts. The players' flags and the special-move limit become
    // the record's. No game thread may run meanwhile.
    std::optional<RecordError> replayGameRecord(const GameRecord& record, ReplayOutcome* outcome);

    // readGameRecord, then replayGameRecord.
    std::optional<RecordError> loadGameRecord(const std::string& text, GameRecord& record,
                                              ReplayOutcome* outcome);

    // Makes the next set-up play `moves` after the position, as the game thread plays moves, so
    // that a game opened from a record goes on from its last move and take-backs reach back to its
    // start. A window opens a record by stopping the game, loadGameRecord (which names the refused
    // line), the record's settings and setPendingPosition, then this and startGameThread. The
    // set-up stops at a move that is not legal. User-interface thread, before startGameThread.
    void setPendingRecordMoves(const std::vector<RecordedMove>& moves);

    // Plays the pending record moves on the one position and forgets them; the game set-up calls
    // it.
    void playPendingRecordMoves();

    // The record of the game on the one position: the initial position of its set-up, the played
    // moves of the history, the players, level and special-move limit it plays with, and the result
    // its status line announces. Only while the game thread waits for a move or after it has ended.
    GameRecord recordOfCurrentGame();

    // --- game/gamethread.cpp -------------------------------------------------
    // The root search the turn loop calls for a computer move. Tests may put a stand-in here;
    // the program always uses runRootSearch.
    RootSearchFunction rootSearchRoutine = standardRootSearch;

    // The text of the last promotion, until the next wait for a human shows it in place of the
    // instructions; nullptr when there is none to tell.
    const char* promotionToShow = nullptr;

    void diagnostic(const char* text);

    bool isHuman(int side);

    void flipSideToMove();

    PassEnd playMove(TurnLoop& loop);

    PassEnd chooseComputerMove(TurnLoop& loop);

    PassEnd runPass(TurnLoop& loop);

    bool takeBackRequested(bool singleMode);

    // The thread procedure: clears threadFinished, runs the game, sets threadFinished.
    void gameThreadMain();

    // The game itself: set-up and the turn loop, one pass per half-move.
    void runGame();

    // True when some piece of the side to move has a legal move (legal targets must be built).
    bool sideHasLegalMove();

    // Waits for the human's move, taking back one or two half-moves on request; true when it
    // took moves back.
    bool awaitHumanMove(bool gameEnded, HumanMove& move);

    // Waits until a move is entered or a request ends the wait; gives the entered squares. In a
    // game not ended the wait also ends once the side to move is the computer's and not stopped.
    void waitForMoveEntry(bool gameEnded, Square& from, Square& to);

    std::mutex threadMutex;

    std::thread gameThread;

    GameStartSteps startSteps;

    void runStep(void (*step)(void* context));

    void awaitThreadEnd();

    // Installs the user-interface steps of startGameThread.
    void setGameStartSteps(const GameStartSteps& steps);

    // Ends the running game thread (a thread still running is ended even without stopRunningGame),
    // starts a new one and returns once its set-up has finished or failed. User-interface thread
    // only, holding neither displayMutex nor a picture lock: the set-up redraws the pictures.
    void startGameThread(bool stopRunningGame);

    // Asks the running game thread to quit and waits until it has ended; the program calls it
    // before it exits.
    void stopGameThread();

    // --- game/hint.cpp -------------------------------------------------------
    // Raised by the front end (request(Request::Hint)); the game thread takes it up in the wait.
    Flag hintRequest{0};

    // The hint found, under displayMutex; NoSquare when none is shown.
    Square hintFrom = NoSquare;

    Square hintTo = NoSquare;

    // Orders a cancel against the start and end of a hint search, so that the request that
    // stops the search reaches it only while it runs. Taken before displayMutex.
    std::mutex hintMutex;

    bool cancelled = false;

    Flag searching{0};

    // The second engine: a copy of this game's search taken when a hint begins, so that the
    // hint's search changes nothing of the game; obtained at the first hint.
    std::unique_ptr<Search> hintEngine;

    // The hint's search runs on its own thread while this one goes on waiting.
    std::thread hintThread;

    void clearShownHint();

    bool humanSide(int side);

    // Asks for a hint at the next look of the waiting game thread. Any thread.
    void requestHint();

    // Ends a running hint search at once, drops a hint asked for and not yet begun, and takes the
    // shown hint away. Any thread.
    void cancelHint();

    // True while a hint is searched. Any thread.
    bool hintSearching();

    // Game thread, in the human's wait: when a hint was asked for and the human is to move in a
    // game not ended, starts its search on the second engine as Computer Do Move would search
    // (the level's depth, no time limit) and returns at once.
    void runHintRequest(bool gameEnded);

    // The hint's thread: searches, then publishes the move in hintFrom/hintTo and the hintReady
    // outlet, unless it was cancelled meanwhile.
    void searchHint(const SearchLimits& limits);

    // Game thread: cancels the hint's search and waits until its thread has ended.
    void endHintSearch();

    // --- game/notation.cpp ---------------------------------------------------
    char pendingPositionText[PendingPositionCapacity] = {};

    // Checks a position text with validatePositionText and, when it passes, makes it the text
    // the next game sets up from; an empty text means the initial position of the settings.
    // Returns the reason when it refuses the text. Between games.
    std::optional<std::string> setPendingPosition(const std::string& text,
                                                  int sideToMoveIfUnmarked);

    // Fills the piece records of both sides from a text the program wrote itself (or a standard
    // or built-in position). Upper-cases the text in place.
    void parsePositionText(char* text);

    // Reads one token position of a line for record `index` of `side`; returns the new cursor.
    char* parsePieceToken(char* cursor, int side, int index);

    // Fills the records after the present pieces with the side's missing pieces, as captured.
    void fillCapturedPieces(int side);

    // Writes the current position into currentPositionText and returns it.
    const char* formatPositionText();

    // --- game/outlets.cpp ----------------------------------------------------
    std::mutex outletMutex;

    Outlets current;

    std::mutex statusMutex;

    char statusBuffer[StatusTextCapacity];

    std::atomic<bool> statusStarted{false};

    Outlets snapshot();

    // Replaces the outlet table; may be called before any game thread runs.
    void setOutlets(const Outlets& outlets);

    // Shows a text in the view's message area. Any thread.
    void showMessage(const char* text);

    // Copies a text into the status buffer and shows it in the first pane of the status bar. Any
    // thread. The very first call after program start is ignored: the bar keeps its start-up text.
    void showStatusText(const char* text);

    // Redraws the board and captured-pieces pictures and invalidates the view. Any thread.
    void redrawBoardImages();

    // Shows the move-entry instructions when the view is free to show them. Any thread.
    void showInstructions();

    // Shows a failure in a message box. Any thread.
    void showErrorBox(const char* text, const char* caption);

    // Tells the front end that a move was played. Game thread.
    void announceMovePlayed(int from, int to);

    // Tells the front end that a hint was found. Game thread.
    void announceHint(int from, int to);

    // Tells the front end that the wait for a move has begun or ended. Game thread.
    void announceWaitChanged();

    // The text of the status buffer: what the status bar shows now.
    std::string currentStatusText();

    // Makes the next showStatusText call count as the first one after program start again.
    void ignoreNextStatusText();

    // --- game/pacing.cpp -----------------------------------------------------
    // When false, the pacing never waits between computer-only refreshes.
    bool demonstrationPacing = true;

    void flagsWait(std::chrono::milliseconds timeout);

    PacingClock pacingClock = realPacingClock();

    std::int64_t wholeSeconds();

    // Whole second of the previous refresh; far enough back that the first never waits.
    std::int64_t previousRefreshSecond = -PacingSeconds;

    // The steady clock and the flags' wait: what the program uses.
    PacingClock realPacingClock();

    // Replaces the pacing clock; the real one until then. Call it while no game thread runs.
    void setPacingClock(const PacingClock& clock);

    // Waits until the pacing lets the next refresh go (at once when a human plays, the pacing is
    // off, or a quit is requested), then counts this refresh as the latest.
    void paceDemonstration();

    // Lets the next refresh go without waiting: a new game's first picture does not wait for the
    // pacing of the game before it.
    void restartDemonstrationPacing();

    // --- game/perft.cpp ------------------------------------------------------
    // Lists the legal moves of sideToMove in piece and target order by the legality test's own
    // trial (make the move, test the own king, take it back); returns their number.
    int collectLegalMoves(LegalMove* moves);

    // Lists the destinations of sideToMove's pieces that buildLegalTargets left in legalTargets,
    // in the same order; returns their number.
    int listLegalTargets(LegalMove* moves);

    // Number of move sequences of `depth` moves from the current position, sideToMove first.
    // depth must stay within the game line (GameLineCapacity).
    std::int64_t perft(int depth);

    // --- game/playmove.cpp ---------------------------------------------------
    PlayedMoveNote playedNotes[HistoryCapacity];

    std::uint8_t marksBefore(PieceRecord& piece, int to);

    // Plays a move as the turn loop plays it: the history entry, the piece's rules (promotion,
    // mode after the move), then makeMove with RecordPlayed. `byComputer` marks the computer's
    // moves in the move list.
    void playTurnMove(PieceRecord& piece, int to, bool byComputer = false);

    // The note of history entry `index` (below historyCount). Game thread.
    const PlayedMoveNote& playedMoveNote(int index);

    // Takes back the last played move (game thread): the position, the last-move marks, the
    // checking square and the display snapshot.
    void takeBackMove();

    // --- game/settings.cpp ---------------------------------------------------
    // Game modes set by the commands; they override the settings. The user-interface thread
    // writes them between games, while an ending game thread may still read them.
    std::atomic<std::uint8_t> demonstrationGame{0};

    std::atomic<std::uint8_t> puzzleGame{0};

    std::atomic<std::uint8_t> puzzleHumanIsBlack{0};

    // Cores of each side's searches in place of the settings' (0: the settings'), so that a
    // match can set all cores against one; written before the game thread starts.
    std::uint8_t threadsBySide[SideCount] = {0, 0};

    // Held while the record is written or copied: a dialog on the user-interface thread may store
    // new settings while the game thread reads them.
    std::mutex settingsMutex;

    GameSettings currentSettings;

    GameSettings gameSettings();

    void setGameSettings(const GameSettings& settings);

    GameSettingsTexts gameSettingsTexts();

    void setGameSettingsTexts(const GameSettingsTexts& texts);

    // Makes the defaults (GameSettings{}) the settings.
    void resetGameSettings();

    // Turns the settings into the engine's values (the players, the special-move limit and the
    // search's limits in searchLimits): at game start (first) also the side that moves first and
    // the initial position. Reads a copy of the record taken under the settings lock.
    void readGameSettings(bool first);

    // The parts of the turn status line of the current position and settings.
    TurnStatusParts currentTurnStatusParts();

    // Composes the turn status line into `text` (TurnStatusCapacity characters).
    void formatTurnStatus(char* text);

    // Composes the turn status line and shows it in the status bar.
    void updateTurnStatus();

    // --- game/setup.cpp ------------------------------------------------------
    // The seed every set-up gives noiseSeed: 0 (the program's choice) lets each game seed itself
    // from the clock; a fixed value makes computer games repeatable.
    std::int32_t gameNoiseSeed = 0;

    // Standard position choice read at game start: 1 knights inside, 0 bishops inside.
    std::uint8_t knightsInside = 1;

    TableAllocation positionTableAllocation = standardTableAllocation;

    bool tablesAllocated = false;

    // Allocates the engine tables on the first call; 0 on success, 1 out of memory.
    int allocateEngineTables();

    // Sets the game up from pendingPositionText, or the standard position of the knights-inside
    // setting; 0 when the game is ready.
    int setUpGame();

    // The turn reset after set-up and after every half-move.
    void refreshDerivedState();

    // --- game/snapshot.cpp ---------------------------------------------------
    std::array<std::uint8_t, SquareCount> pictureBoard = [] {
        std::array<std::uint8_t, SquareCount> empty;
        empty.fill(NoPicture);
        return empty;
    }(); // picture code or NoPicture

    std::array<std::uint8_t, CapturedListCapacity> capturedList = [] {
        std::array<std::uint8_t, CapturedListCapacity> empty;
        empty.fill(NoPicture);
        return empty;
    }(); // ended by NoPicture

    char currentPositionText[PositionTextCapacity];

    // The position text of the game's set-up, before its first move; kept for the game's record.
    char startPositionText[PositionTextCapacity];

    int shownHalfMoveCount = 0; // half-moves played since the game was set up

    int shownSideToMove = White; // the side to move in the shown position

    Square shownCheckingSquare =
        NoSquare; // the piece giving check to the side to move, or NoSquare

    // For the square of a pinned piece, the square of the piece that pins it to its king (the side
    // not in check only); NoSquare for every other square.
    std::array<Square, SquareCount> pinningSquares = [] {
        std::array<Square, SquareCount> none;
        none.fill(NoSquare);
        return none;
    }();

    std::mutex displayMutex;

    // The half-moves shown so far, shownHalfMoveCount of them, under displayMutex; the first was
    // made by shownFirstSide.
    ShownMove shownMoves[HistoryCapacity];

    int shownFirstSide = White;

    // The user interface's list of highlighted destinations; accumulating selections may
    // collect up to every square.
    std::uint8_t targetList[SquareCount];

    std::uint8_t targetCount;

    // The pieces as the view is shown them (letters, modes, shown squares and legal targets),
    // copied under displayMutex: the search changes the live records while it tries moves, so a
    // click reads only this copy.
    LegalTargetTables shownTables;

    // The lists buildLegalTargets works out before it copies them in.
    LegalTargetTables tables{};

    void publishNewMoves(Square checking);

    Square pinnerOf(PieceRecord& piece, const std::uint8_t* legal);

    // Rebuilds every piece's legal targets and publishes them, with the shown squares, letters and
    // modes, for the user interface under displayMutex.
    void buildLegalTargets();

    // The picture codes of the position now: every square's piece and the captured pieces, most
    // valuable first, ended by NoPicture.
    void buildPictureCodes(std::array<std::uint8_t, SquareCount>& board,
                           std::array<std::uint8_t, CapturedListCapacity>& captured);

    // Waits for the demonstration pacing, rebuilds pictureBoard, capturedList and
    // currentPositionText, has the view redraw, then rebuilds the legal targets.
    void refreshDisplaySnapshot();

    // The user interface's view of the piece shown on a square: a PieceTargetsCode, 1 (the piece
    // can move, without `collect`) or its letter, upper case for the side to move, with the
    // destinations in targetList (added to it with `accumulate`). It reads the display copies, so
    // the caller holds displayMutex around the call.
    int collectPieceTargets(int square, bool collect, bool accumulate, PieceTargetsInfo* info);
};

// The game behind the door (game/frontend.h), made at its first use: the one that the window
// and trivane-cli play, and that trivane-cli's other commands and the tests work on directly.
Game& frontEndGame();

} // namespace trivane

// Everything a front end (the desktop window, trivane-cli play) needs from the game: starting
// and stopping games, the request flags, the move entry, the outlets, the display snapshot,
// the piece information of a click, the settings, the pending position and the search
// progress. A front end includes this header and no other header of the engine.
//
// A move is entered by writing enteredFrom, then enteredTo, then setFlag(entryStage, 2): the
// game thread takes the move once it sees stage 2 and never writes those two; the last move
// shown is the game's (shownMoveFrom, shownMoveTo). Requests (stopRequest, moveNowRequest,
// takeBackRequest, computerMoveRequest, quitRequest) are raised with setFlag, which wakes the
// game thread's waits; a hint (request(Request::Hint)) is searched in the human's wait and
// shown in the snapshot's hint squares. The display snapshot and collectPieceTargets are read under
// displayMutex; the settings go in and out as one GameSettings record (game/gamesettings.h
// turns it into the option lists' texts and back).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/pieces.h"      // squareText and parseSquareText
#include "board/types.h"       // Square, sides, picture codes
#include "game/flags.h"        // Flag, setFlag, waitForFlags and the shared flags
#include "game/game.h"         // the Game behind the door, while the window still reads it
#include "game/gamerecord.h"   // game records: writer, reader, replay, the current game's record
#include "game/gamesettings.h" // GameSettings and its texts
#include "game/gamethread.h"   // startGameThread, stopGameThread, GameStartSteps, the texts
#include "game/notation.h"     // validatePositionText
#include "game/outlets.h"      // Outlets, setOutlets, currentStatusText
#include "game/pacing.h"       // demonstrationPacing
#include "game/positions.h"    // the built-in puzzles
#include "game/settings.h"     // the game modes
#include "game/snapshot.h"     // the display snapshot, displayMutex, collectPieceTargets
#include "game/translatable.h" // QT_TRANSLATE_NOOP, the contexts of the marked texts

namespace trivane {

// The one game the door works on, for the front-end code that still reads its state by name.
Game& frontEndGame();

// A copy of the settings, taken under the settings lock. Any thread.
GameSettings gameSettings();

// Stores the settings under the settings lock; the game thread reads them at its next
// half-move. Any thread.
void setGameSettings(const GameSettings& settings);

// The same as the option lists' texts, for front ends that show and keep texts: the settings'
// entries, and the settings that texts give as the engine reads them (readSettingsTexts).
GameSettingsTexts gameSettingsTexts();
void setGameSettingsTexts(const GameSettingsTexts& texts);

// Checks a position text with validatePositionText and, when it passes, makes it the text the
// next game sets up from; an empty text means the initial position of the settings.
// `sideToMoveIfUnmarked` is the side that moves when the text carries no `f` (the who-moves-
// first setting's side). Returns the reason when it refuses the text.
std::optional<std::string> setPendingPosition(const std::string& text, int sideToMoveIfUnmarked);

// The seed of the next game's root-move noise; 0 seeds it from the clock at its first
// computer move. Between games.
void setGameNoiseSeed(std::int32_t seed);

// The game as a front end's commands need it, read at one moment. Any thread.
struct EntryState {
    bool gameRunning = false;     // a game thread runs
    bool waitingForHuman = false; // it waits for a move entry (or for what ends the wait)
    bool gameEnded = false;       // checkmate, stalemate or a draw
    int sideToMove = White;
    bool whiteHuman = true;
    bool blackHuman = false;
    int entryStage = 0;   // 0 nothing selected, 1 piece selected, 2 move entered, not yet taken
    bool stopped = false; // a stop holds the computer
};
EntryState entryState();

// What a front end asks of the running game.
// Hint asks the waiting game thread for the move the computer would choose for the human;
// CancelHint ends its search and takes the shown hint away.
enum class Request : std::uint8_t {
    Stop,
    Continue,
    MoveNow,
    TakeBack,
    ComputerMove,
    Hint,
    CancelHint
};

// Raises a request (Continue takes the stop away) and wakes the game thread; every request but
// Hint cancels a hint. Any thread.
void request(Request what);

// True until the game thread has taken up a TakeBack or ComputerMove request (it clears it
// before it waits again); a Stop holds until Continue, a MoveNow until the search ends, a Hint
// until its search ends.
bool requestPending(Request what);

// Enters from-to as two clicks do: the game thread takes it at its wait (entryStage goes from
// 2 back to 0); it cancels a hint. The caller checks the move with pieceInfo first.
void enterMove(Square from, Square to);

// What a click on a square shows: collectPieceTargets' code or letter and its destinations,
// read under the display lock.
struct PieceInfo {
    int code = TargetsNoPiece; // a PieceTargetsCode, or the piece's letter (upper case for the
                               // side to move)
    char displayLetter = 0;
    bool castlingHint = false;
    int targetCount = 0;
    Square targets[SquareCount] = {};
    bool hasTarget(Square square) const;
};
PieceInfo pieceInfo(Square square);

// The shown position's text, copied under the display lock. Any thread.
std::string shownPositionText();

// What the search publishes for a status bar while the computer thinks.
struct SearchProgress {
    bool thinking = false;                         // a root search is running
    int depth = 0;                                 // depth of the root pass under way
    Square bestFrom = NoSquare, bestTo = NoSquare; // best root move so far, NoSquare for none
    std::uint64_t nodes = 0;                       // nodes searched in this root search
};

// The search's progress as last published; a hint's search is not the computer thinking and
// shows as no search. Any thread.
SearchProgress searchProgress();

// The hint shown: its squares, NoSquare for none. Read under the display lock. Any thread.
struct HintMove {
    Square from = NoSquare;
    Square to = NoSquare;
};
HintMove shownHint();

// Gives back the engine tables obtained at the first set-up, at program end. Does nothing
// while a game thread runs; a later game obtains them again.
void releaseEngineTables();

} // namespace trivane

// The game thread: one worker thread per game that sets the game up and runs the turn loop,
// and startGameThread, the only way a game starts.
#pragma once

#include <cstdint>

#include "board/types.h"
#include "game/frontend.h" // GameStartSteps, the messages of an ended game
#include "search/think.h"

namespace trivane {

// The thread procedure: clears threadFinished, runs the game, sets threadFinished.
void gameThreadMain();

// The game itself: set-up and the turn loop, one pass per half-move.
void runGame();

// True when some piece of the side to move has a legal move (legal targets must be built).
bool sideHasLegalMove();

// What awaitHumanMove hands back besides whether it took moves back.
struct HumanMove {
    Square from = NoSquare;
    Square to = NoSquare;
    bool singleTakeBack = false; // exactly one half-move was taken back
};

// Waits for the human's move, taking back one or two half-moves on request; true when it
// took moves back.
bool awaitHumanMove(bool gameEnded, HumanMove& move);

// Waits until a move is entered or a request ends the wait; gives the entered squares. In a
// game not ended the wait also ends once the side to move is the computer's and not stopped.
void waitForMoveEntry(bool gameEnded, Square& from, Square& to);

// Ends the running game thread (a thread still running is ended even without stopRunningGame),
// starts a new one and returns once its set-up has finished or failed. User-interface thread only,
// holding neither displayMutex nor a picture lock: the set-up redraws the pictures.
void startGameThread(bool stopRunningGame);

// Asks the running game thread to quit and waits until it has ended; the program calls it
// before it exits.
void stopGameThread();

// The root search the turn loop calls for a computer move. Tests may put a stand-in here;
// the program always uses runRootSearch.
extern RootSearchFunction rootSearchRoutine;

// The end-of-game and draw texts of the status line.
inline constexpr const char* WhiteMatedText = QT_TRANSLATE_NOOP("Game", "Checkmate, Black wins");
inline constexpr const char* BlackMatedText = QT_TRANSLATE_NOOP("Game", "Checkmate, WHITE wins");
inline constexpr const char* WhiteStalematedText =
    QT_TRANSLATE_NOOP("Game", "Stalemate (draw), because White cannot move");
inline constexpr const char* BlackStalematedText =
    QT_TRANSLATE_NOOP("Game", "Stalemate (draw), because Black cannot move");
inline constexpr const char* NoMateDrawText =
    QT_TRANSLATE_NOOP("Game", " Draw, because neither side can checkmate the other");
inline constexpr const char* MoveCountDrawText =
    QT_TRANSLATE_NOOP("Game", " Draw, because too many moves -- probably  cycling ");
inline constexpr const char* RepetitionDrawText =
    QT_TRANSLATE_NOOP("Game", " Draw, because it is cycling (the same moves) ");
inline constexpr const char* ZeroScoreDrawText =
    QT_TRANSLATE_NOOP("Game", " Draw, because cycling");
inline constexpr const char* MoveLimitEndText =
    QT_TRANSLATE_NOOP("Game", "Draw because too many moves, probably cycling");
inline constexpr const char* WhitePromotedMessage =
    QT_TRANSLATE_NOOP("Game", "White's pawn reached the last row and became a queen.");
inline constexpr const char* BlackPromotedMessage =
    QT_TRANSLATE_NOOP("Game", "Black's pawn reached the last row and became a queen.");

// Draw codes.
inline constexpr std::uint8_t DrawNone = 0;
inline constexpr std::uint8_t DrawNoMate = 1;
inline constexpr std::uint8_t DrawMoveCount = 2;
inline constexpr std::uint8_t DrawRepetition = 21;

} // namespace trivane

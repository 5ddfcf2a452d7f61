// The game thread: one worker thread per game that sets the game up and runs the turn loop,
// and startGameThread, the only way a game starts.
#pragma once

#include <cstdint>

#include "board/types.h"
#include "game/frontend.h" // GameStartSteps, the messages of an ended game
#include "search/think.h"

namespace trivane {

// What awaitHumanMove hands back besides whether it took moves back.
struct HumanMove {
    Square from = NoSquare;
    Square to = NoSquare;
    bool singleTakeBack = false; // exactly one half-move was taken back
};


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

// The game settings: the record the front ends set, the values the game thread reads from it
// before every half-move, the game modes that override them, and the turn status line.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "game/gamesettings.h"
#include "game/translatable.h"

namespace trivane {

// The play levels and what they give.
inline constexpr int PuzzlePlayLevel = 10;
inline constexpr int DemonstrationPlayLevel = 9;
inline constexpr int DemonstrationDepthLimit = 4;
inline constexpr int DemonstrationTimeLimit = 9;
inline constexpr int MaxDepthLimit = 7;

// The turn status line texts.
inline constexpr int TurnStatusCapacity = 300;

// The pieces of the turn status line, each a marked text of context "Game".
inline constexpr const char* CheckStatusPiece = QT_TRANSLATE_NOOP("Game", "Check, ");
inline constexpr const char* WhiteStatusPiece = QT_TRANSLATE_NOOP("Game", "White's ");
inline constexpr const char* BlackStatusPiece = QT_TRANSLATE_NOOP("Game", "Black's ");
inline constexpr const char* HumanStatusPiece = QT_TRANSLATE_NOOP("Game", "(your) ");
inline constexpr const char* ComputerStatusPiece = QT_TRANSLATE_NOOP("Game", "(computer's) ");
inline constexpr const char* MoveStatusPiece = QT_TRANSLATE_NOOP("Game", "move ");
inline constexpr const char* StoppedStatusPiece =
    QT_TRANSLATE_NOOP("Game", ".  Stopped, select Move/Continue");
// The score at the end of the line; ScoreValueFormat is where the value stands in it.
inline constexpr const char* ScoreStatusFormat = QT_TRANSLATE_NOOP("Game", "  [score %8.2f]");
inline constexpr const char* ScoreValueFormat = "%8.2f";

// A score (in the evaluation's units, 200 to a pawn) as the status line shows it: in pawns to
// two places by ScoreValueFormat, and 0.00 for what rounds to zero, never "-0.00".
std::string scoreValueText(std::int32_t score);

// A turn status line taken apart: its pieces in order, then the score value as
// ScoreValueFormat writes it, so that a front end can translate each piece on its own.
struct TurnStatusParts {
    static constexpr int Capacity = 5;
    const char* pieces[Capacity] = {}; // the piece constants above
    int count = 0;                     // pieces used
    std::string score;                 // "    1.25"
};

// Takes a text that formatTurnStatus composed apart again; false for any other text.
bool splitTurnStatus(const char* text, TurnStatusParts& parts);

} // namespace trivane

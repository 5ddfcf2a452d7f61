// The game settings: the record the front ends set, the values the game thread reads from it
// before every half-move, the game modes that override them, and the turn status line.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "game/frontend.h" // GameSettings, the pieces of the status line

namespace trivane {

// Makes the defaults (GameSettings{}) the settings.
void resetGameSettings();

// Game modes set by the commands; they override the settings. The user-interface thread
// writes them between games, while an ending game thread may still read them.
extern std::atomic<std::uint8_t> demonstrationGame;
extern std::atomic<std::uint8_t> puzzleGame;
extern std::atomic<std::uint8_t> puzzleHumanIsBlack;

// The play levels and what they give.
inline constexpr int PuzzlePlayLevel = 10;
inline constexpr int DemonstrationPlayLevel = 9;
inline constexpr int DemonstrationDepthLimit = 4;
inline constexpr int DemonstrationTimeLimit = 9;
inline constexpr int MaxDepthLimit = 7;

// Turns the settings into the engine's values (the players, the special-move limit and the
// search's limits in searchLimits): at game start (first) also the side that moves first and
// the initial position. Reads a copy of the record taken under the settings lock.
void readGameSettings(bool first);

// The turn status line texts.
inline constexpr int TurnStatusCapacity = 300;

// A score (in the evaluation's units, 200 to a pawn) as the status line shows it: in pawns to
// two places by ScoreValueFormat, and 0.00 for what rounds to zero, never "-0.00".
std::string scoreValueText(std::int32_t score);

// The parts of the turn status line of the current position and settings.
TurnStatusParts currentTurnStatusParts();

// Composes the turn status line into `text` (TurnStatusCapacity characters).
void formatTurnStatus(char* text);

// Composes the turn status line and shows it in the status bar.
void updateTurnStatus();

} // namespace trivane

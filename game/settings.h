// The game settings: the record the front ends set, the values the game thread reads from it
// before every half-move, the game modes that override them, and the turn status line.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "game/frontend.h" // GameSettings, the pieces of the status line

namespace trivane {

// The play levels and what they give.
inline constexpr int PuzzlePlayLevel = 10;
inline constexpr int DemonstrationPlayLevel = 9;
inline constexpr int DemonstrationDepthLimit = 4;
inline constexpr int DemonstrationTimeLimit = 9;
inline constexpr int MaxDepthLimit = 7;

// The turn status line texts.
inline constexpr int TurnStatusCapacity = 300;

// A score (in the evaluation's units, 200 to a pawn) as the status line shows it: in pawns to
// two places by ScoreValueFormat, and 0.00 for what rounds to zero, never "-0.00".
std::string scoreValueText(std::int32_t score);


} // namespace trivane

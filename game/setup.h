// Setting a game up: the engine tables, the position from a position text and the derived
// per-turn state.
#pragma once

#include <cstdint>

#include "game/translatable.h"

namespace trivane {

// Allocates the engine tables on the first call; 0 on success, 1 out of memory.
int allocateEngineTables();

// Obtains the position table for allocateEngineTables; tests may put a failing one here.
using TableAllocation = bool (*)();
extern TableAllocation positionTableAllocation;

// Sets the game up from pendingPositionText, or the standard position of the knights-inside
// setting; 0 when the game is ready.
int setUpGame();

// The turn reset after set-up and after every half-move.
void refreshDerivedState();

// The seed every set-up gives noiseSeed: 0 (the program's choice) lets each game seed itself
// from the clock; a fixed value makes computer games repeatable.
extern std::int32_t gameNoiseSeed;

// What the player is told when the engine tables cannot be allocated.
inline constexpr const char* OutOfMemoryText =
    QT_TRANSLATE_NOOP("Game", "You do not have enough memory to run this program");
inline constexpr const char* OutOfMemoryCaption =
    QT_TRANSLATE_NOOP("Game", "Program Initialization Error");

// Standard position choice read at game start: 1 knights inside, 0 bishops inside.
extern std::uint8_t knightsInside;

} // namespace trivane

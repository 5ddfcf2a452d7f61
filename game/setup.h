// Setting a game up: the engine tables, the position from a position text and the derived
// per-turn state.
#pragma once

#include <cstdint>

namespace trivane {

// Allocates the engine tables on the first call; 0 on success, 1 out of memory.
int allocateEngineTables();

// Sets the game up from pendingPositionText, or the standard position of the knights-inside
// setting; 0 when the game is ready.
int setUpGame();

// The turn reset after set-up and after every half-move.
void refreshDerivedState();

// Random noise seed of the game; 0 makes the first computer move seed it from the clock.
extern std::int32_t noiseSeed;

// Standard position choice read at game start: 1 knights inside, 0 bishops inside.
extern std::uint8_t knightsInside;

} // namespace trivane

// Setting a game up: the engine tables, the position from a position text and the derived
// per-turn state.
#pragma once

#include <cstdint>

#include "game/translatable.h"

namespace trivane {

// Obtains the position table for allocateEngineTables; tests may put a failing one here.
class Search;
using TableAllocation = bool (*)(Search& search);

// The search's own AllocatePositionTable as a TableAllocation.
bool standardTableAllocation(Search& search);

// What the player is told when the engine tables cannot be allocated.
inline constexpr const char* OutOfMemoryText =
    QT_TRANSLATE_NOOP("Game", "You do not have enough memory to run this program");
inline constexpr const char* OutOfMemoryCaption =
    QT_TRANSLATE_NOOP("Game", "Program Initialization Error");

} // namespace trivane

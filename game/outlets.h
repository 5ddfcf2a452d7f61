// Outlets from the engine to whatever shows the game: the message area, the status line, the
// redraw of the board pictures, the move-entry instructions and error boxes. The program fills
// the table at start-up; until then (and in the command-line tool unless it sets its own) they
// do nothing.
#pragma once

#include <string>

#include "game/frontend.h" // Outlets, setOutlets, the status buffer

namespace trivane {


} // namespace trivane

// Outlets from the engine to whatever shows the game: the message area, the status line, the
// redraw of the board pictures, the move-entry instructions and error boxes. The program fills
// the table at start-up; until then (and in the command-line tool unless it sets its own) they
// do nothing.
#pragma once

#include <string>

#include "game/frontend.h" // Outlets, setOutlets, the status buffer

namespace trivane {

// Shows a text in the view's message area. Any thread.
void showMessage(const char* text);
// Redraws the board and captured-pieces pictures and invalidates the view. Any thread.
void redrawBoardImages();
// Shows the move-entry instructions when the view is free to show them. Any thread.
void showInstructions();
// Shows a failure in a message box. Any thread.
void showErrorBox(const char* text, const char* caption);
// Tells the front end that a move was played. Game thread.
void announceMovePlayed(int from, int to);
// Tells the front end that a hint was found. Game thread.
void announceHint(int from, int to);

} // namespace trivane

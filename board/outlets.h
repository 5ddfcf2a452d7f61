// Outlets from the engine to whatever shows the game: the message area, the status line and
// the redraw of the board pictures. The program fills the table at start-up; until then (and
// in the command-line tool unless it sets its own) they do nothing.
#pragma once

namespace trivane {

struct Outlets {
    void (*showMessage)(const char* text) = nullptr;
    void (*showStatusText)(const char* text) = nullptr;
    void (*redrawBoardImages)() = nullptr;
};

// Replaces the outlet table; may be called before any game thread runs.
void setOutlets(const Outlets& outlets);

// Shows a text in the view's message area. Any thread.
void showMessage(const char* text);
// Shows a text in the first pane of the status bar. Any thread.
void showStatusText(const char* text);
// Redraws the board and captured-pieces pictures and invalidates the view. Any thread.
void redrawBoardImages();

}  // namespace trivane

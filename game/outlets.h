// Outlets from the engine to whatever shows the game: the message area, the status line, the
// redraw of the board pictures, the move-entry instructions and error boxes. The program fills
// the table at start-up; until then (and in the command-line tool unless it sets its own) they
// do nothing.
#pragma once

#include <string>

namespace trivane {

// Each outlet gets the table's context first: the front end's object that shows the game.
struct Outlets {
    void* context = nullptr;
    void (*showMessage)(void* context, const char* text) = nullptr;
    void (*showStatusText)(void* context, const char* text) = nullptr;
    void (*redrawBoardImages)(void* context) = nullptr;
    // The instructions (or the demonstration text) in the message area, unless the view is
    // still showing a piece illustration.
    void (*showInstructions)(void* context) = nullptr;
    // A message box with a caption, for failures that stop a game from starting.
    void (*showErrorBox)(void* context, const char* text, const char* caption) = nullptr;
    // A move the game thread has just played (after makeMove), on the game thread.
    void (*movePlayed)(void* context, int from, int to) = nullptr;
    // A hint has been found and published (hintFrom, hintTo), on the game thread.
    void (*hintReady)(void* context, int from, int to) = nullptr;
};

// Capacity of the status buffer; longer texts are cut.
inline constexpr int StatusTextCapacity = 300;

} // namespace trivane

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

// Replaces the outlet table; may be called before any game thread runs.
void setOutlets(const Outlets& outlets);

// Shows a text in the view's message area. Any thread.
void showMessage(const char* text);
// Copies a text into the status buffer and shows it in the first pane of the status bar. Any
// thread. The very first call after program start is ignored: the bar keeps its start-up text.
void showStatusText(const char* text);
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

// Capacity of the status buffer; longer texts are cut.
inline constexpr int StatusTextCapacity = 300;

// The text of the status buffer: what the status bar shows now.
std::string currentStatusText();

// Makes the next showStatusText call count as the first one after program start again.
void ignoreNextStatusText();

} // namespace trivane

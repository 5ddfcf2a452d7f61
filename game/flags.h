// Flags shared by the game thread and the user-interface thread. Each has one writing side at
// a time; the other side polls it. Writers of a flag that a waiting loop polls also call
// notifyFlagChanged() so that the wait ends at once.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include "search/limits.h" // quitRequest and moveNowRequest, which the search obeys

namespace trivane {

using Flag = std::atomic<std::uint8_t>;

extern Flag takeBackRequest;
extern Flag stopRequest;
extern Flag computerMoveRequest;
extern Flag entryStage; // 0 nothing selected, 1 piece selected, 2 move entered
// The squares of the move being entered: the front end writes them, the game thread reads
// them once entryStage is 2.
extern Flag enteredFrom;
extern Flag enteredTo;
// The last move shown (its marks on the board): the game thread writes them when it plays or
// takes back a move; OffBoardShown (65) when there is none.
extern Flag shownMoveFrom;
extern Flag shownMoveTo;
extern Flag waitingForHuman;
extern Flag gameOver;
extern Flag checkmated;
extern Flag drawCode; // 0 none, 1 insufficient material, 2 too many moves, 21 cycling
extern Flag setUpFinished;
extern Flag threadFinished; // no game thread is running (initially 1)
extern Flag whiteIsHuman;
extern Flag blackIsHuman;

// Wakes every thread waiting in waitForFlagChange or waitForFlags.
void notifyFlagChanged();

// Stores a value into a flag, then wakes every waiting loop.
void setFlag(Flag& flag, std::uint8_t value);

// Waits at most `timeout`, ending early when notifyFlagChanged is called.
void waitForFlagChange(std::chrono::milliseconds timeout);

// Waits at most `timeout` for `ready` to hold; returns its last value. `ready` is tested under
// the wake lock, so a flag written and notified after a test that failed still ends the wait.
bool waitForFlags(std::chrono::milliseconds timeout, const std::function<bool()>& ready);

} // namespace trivane

// Played moves: the move history, take-back, and the display snapshot rebuilt after every
// played move, take-back and set-up.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "board/position.h"

namespace trivane {

// What popHistory unpacks from the newest history entry.
struct PoppedMove {
    PieceRecord* mover = nullptr;
    int from = 0;
    int to = 0;
    std::uint8_t mode = 0;
    bool promoted = false;
    PieceRecord* captured = nullptr; // nullptr when nothing was captured
};

// Appends a history entry for a move about to be played.
void recordHistory(PieceRecord& piece, int from, int to);

// Removes the newest entry; false when the history is empty.
bool popHistory(PoppedMove& move);

// Takes back the last played move (game thread).
void takeBackMove();

// Rebuilds pictureBoard, capturedList and currentPositionText, has the view redraw, then
// rebuilds the legal targets.
void refreshDisplaySnapshot();

// When false, refreshDisplaySnapshot never waits between computer-only refreshes.
extern bool demonstrationPacing;

// Lets the next refreshDisplaySnapshot go without waiting: a new game's first picture does not
// wait for the pacing of the game before it.
void restartDemonstrationPacing();

// The display snapshot, read by the user-interface thread under displayMutex.
inline constexpr int PositionTextCapacity = 300;
inline constexpr int CapturedListCapacity = 33;
extern std::array<std::uint8_t, SquareCount> pictureBoard;          // PictureCode or 255
extern std::array<std::uint8_t, CapturedListCapacity> capturedList; // ended by 255
extern char currentPositionText[PositionTextCapacity];
extern std::mutex displayMutex;

// The PictureCode of a piece: sprite kind, +16 frontal / +32 side mode, +64 Black.
std::uint8_t pictureCodeFor(const PieceRecord& piece, bool withMode);

} // namespace trivane

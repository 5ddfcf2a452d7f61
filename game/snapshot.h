// The display snapshot: what the user interface shows of the game, rebuilt after every played
// move, take-back and set-up and read by the user-interface thread under displayMutex; and the
// information about a clicked square that the move entry reads from it.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "board/position.h"
#include "game/frontend.h" // the shown moves, the piece information codes

namespace trivane {

// The display snapshot, read by the user-interface thread under displayMutex.
extern std::array<std::uint8_t, SquareCount> pictureBoard;          // picture code or NoPicture
extern std::array<std::uint8_t, CapturedListCapacity> capturedList; // ended by NoPicture
extern char currentPositionText[PositionTextCapacity];
// The position text of the game's set-up, before its first move; kept for the game's record.
extern char startPositionText[PositionTextCapacity];
extern int shownHalfMoveCount;     // half-moves played since the game was set up
extern int shownSideToMove;        // the side to move in the shown position
extern Square shownCheckingSquare; // the piece giving check to the side to move, or NoSquare
// For the square of a pinned piece, the square of the piece that pins it to its king (the side
// not in check only); NoSquare for every other square.
extern std::array<Square, SquareCount> pinningSquares;
extern std::mutex displayMutex;

// The half-moves shown so far, shownHalfMoveCount of them, under displayMutex; the first was
// made by shownFirstSide.
extern ShownMove shownMoves[HistoryCapacity];
extern int shownFirstSide;

// The picture code of a piece: sprite kind, the mode markers (withMode), the Black bit.
std::uint8_t pictureCodeFor(const PieceRecord& piece, bool withMode);

// The picture codes of the position now: every square's piece and the captured pieces, most
// valuable first, ended by NoPicture.
void buildPictureCodes(std::array<std::uint8_t, SquareCount>& board,
                       std::array<std::uint8_t, CapturedListCapacity>& captured);

// Rebuilds every piece's legal targets and publishes them, with the shown squares, letters and
// modes, for the user interface under displayMutex.
void buildLegalTargets();

// Waits for the demonstration pacing, rebuilds pictureBoard, capturedList and
// currentPositionText, has the view redraw, then rebuilds the legal targets.
void refreshDisplaySnapshot();

// The user interface's list of highlighted destinations; accumulating selections may
// collect up to every square.
extern std::uint8_t targetList[SquareCount];
extern std::uint8_t targetCount;

// Result of collectPieceTargets besides its code.
struct PieceTargetsInfo {
    char displayLetter = 0; // letter with the mode folded in, lower case for Black
    bool castlingHint = false;
};

// The user interface's view of the piece shown on a square: a PieceTargetsCode, 1 (the piece
// can move, without `collect`) or its letter, upper case for the side to move, with the
// destinations in targetList (added to it with `accumulate`). It reads the display copies, so
// the caller holds displayMutex around the call.
int collectPieceTargets(int square, bool collect, bool accumulate, PieceTargetsInfo* info);

} // namespace trivane

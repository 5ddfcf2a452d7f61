// Played moves: the move history the turn loop records and take-back unpacks.
#pragma once

#include <cstdint>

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

// The squares of history entry `index` (0 the first played move, below historyCount).
void historySquares(int index, int& from, int& to);

} // namespace trivane

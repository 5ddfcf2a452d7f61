// Played moves: the move history the turn loop records and take-back unpacks.
#pragma once

#include <cstdint>

#include "board/pieces.h"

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

} // namespace trivane

// Legal moves of the side to move and perft: the number of move sequences of a given length,
// for checking the move rules.
#pragma once

#include <cstdint>

#include "board/pieces.h"

namespace trivane {

// One move: the mover's square and its destination.
struct LegalMove {
    std::uint8_t from;
    std::uint8_t to;
};

// A side has at most 16 pieces with at most 33 targets each.
inline constexpr int LegalMoveCapacity = PiecesPerSide * (TargetCapacity - 1);

} // namespace trivane

// Making moves and undoing them on the one position, the line of moves from the search root
// and the repetition test.
#pragma once

#include <cstdint>

#include "board/pieces.h"

namespace trivane {

// A move made by its piece's rules, with what taking it back needs.
struct RuledMove {
    PieceRecord* piece;
    std::uint8_t from;
    std::uint8_t modeBefore;
    std::uint8_t specialMovesBefore;
    PromotedFlag promoted;
    int result; // makeMove's result
};

} // namespace trivane

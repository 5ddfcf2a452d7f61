// The display snapshot: what the user interface shows of the game, rebuilt after every played
// move, take-back and set-up and read by the user-interface thread under displayMutex; and the
// information about a clicked square that the move entry reads from it.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "board/pieces.h"
#include "game/frontend.h" // the shown moves, the piece information codes

namespace trivane {

// The picture code of a piece: sprite kind, the mode markers (withMode), the Black bit.
std::uint8_t pictureCodeFor(const PieceRecord& piece, bool withMode);

// Result of collectPieceTargets besides its code.
struct PieceTargetsInfo {
    char displayLetter = 0; // letter with the mode folded in, lower case for Black
    bool castlingHint = false;
};

} // namespace trivane

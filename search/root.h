// The root of a computer move: the root call of the search, the play levels' noise, the time
// limit's deadline and the move chosen.
#pragma once

#include <cstdint>

#include "board/types.h"

namespace trivane {

// What the turn loop learns from a root search besides rootBest.
struct RootSearchResult {
    bool outTerminal;           // the root had no move list to search: no move is played
    bool outRepetition;         // some root move searched repeated the position four plies back
    std::int32_t rootScore = 0; // the score of the root's line (mated or stalemate at a root
                                // without moves)
};

// The noise of one square for a play level, from the generator's new state and the base noise.
std::int32_t LevelNoise(int level, std::int32_t seed, std::int32_t baseNoise);

// The generator step: seed * 32767 (wrapping) shifted right by 3, 5789 instead of 0.
std::int32_t NextNoiseSeed(std::int32_t seed);

} // namespace trivane

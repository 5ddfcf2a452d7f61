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

// The root call for sideToMove at depthLimit. rootBound is Evaluate() + 3800 for White,
// - 3800 for Black. The move to play is rootBest.moves[0] afterwards; when the search was
// stopped before any root move was offered it is the first move of the root list.
RootSearchResult runRootSearch(std::int32_t rootBound);

// The root bound of the side to move: Evaluate() + 3800 for White, - 3800 for Black.
std::int32_t RootBound();

// The per-move steps of the turn loop before the root call: the move's start taken from the
// clock (and its deadline when a time limit is on), the position table cleared, ply1Reply and
// earlyIteration set, moveNowRequest cleared and the noise refilled.
void PrepareRootSearch();

// State of the noise generator; set-up gives it the game's seed, 0 makes the first computer
// move seed it from the clock.
extern std::int32_t noiseSeed;

// Refills rootNoise from noiseSeed by the play level (seeding it from the clock when 0).
void RefillNoise();

// The noise of one square for a play level, from the generator's new state and the base noise.
std::int32_t LevelNoise(int level, std::int32_t seed, std::int32_t baseNoise);

// The generator step: seed * 32767 (wrapping) shifted right by 3, 5789 instead of 0.
std::int32_t NextNoiseSeed(std::int32_t seed);

} // namespace trivane

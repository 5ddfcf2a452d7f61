// One computer move, the one way every caller asks for it: the turn loop, trivane-cli's search
// and bench, the benchmarks and the tests.
#pragma once

#include <cstdint>
#include <optional>

#include "board/types.h"
#include "search/limits.h"
#include "search/root.h"

namespace trivane {

// The root search that thinkOnce calls; the game's tests put a stand-in in its place.
class Search;
using RootSearchFunction = RootSearchResult (*)(Search& search, std::int32_t rootBound);

// The search's own root search, runRootSearch, as a RootSearchFunction.
RootSearchResult standardRootSearch(Search& search, std::int32_t rootBound);

// What one computer move found and cost.
struct ThinkResult {
    RootSearchResult root;  // terminal, repetition and the root line's own score
    Square from = NoSquare; // rootBest.moves[0]; no move when root.outTerminal
    Square to = NoSquare;
    std::int32_t score = 0;     // rootBest.score
    std::int64_t nodes = 0;     // makeMove calls over the root search
    std::int64_t positions = 0; // positions entered over the root search (positionsEntered)
    double seconds = 0;         // steady-clock time of the root search
};

} // namespace trivane

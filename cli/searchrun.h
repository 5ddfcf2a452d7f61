// One computer move searched the way the turn loop searches it, with its measurements; shared
// by the search and bench commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace trivane::cli {

// What one search played and cost.
struct SearchRun {
    bool terminal = false; // the root had no move: checkmate or stalemate
    int from = 0;
    int to = 0;
    std::int32_t score = 0;     // rootBest's; for a root without moves, its mate or stalemate score
    std::int64_t nodes = 0;     // makeMoveCount difference over the root call
    std::int64_t positions = 0; // positionsEntered difference over the root call
    double seconds = 0;
};

// Sets the level, time limit and searches at once through the settings, the seed (when given)
// and runs one turn-loop search on the position set up before.
SearchRun runOneSearch(int level, int timeLimit, std::optional<long> seed, int threads = 1);

// "FROM-TO" of a search's move, or "none".
std::string moveText(const SearchRun& run);

// Nodes per second, 0 when no time was measured.
double nodesPerSecond(std::int64_t nodes, double seconds);

} // namespace trivane::cli

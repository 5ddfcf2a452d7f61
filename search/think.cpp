/*
 * Stores the limits and seed in the Search object, prepares the root, times one root search, then
 * gathers its cost and the move left in rootBest.
 */
#include "search/think.h"
#include "search/search.h"

#include <chrono>

#include "board/position.h"
#include "search/records.h"

namespace trivane {

ThinkResult Search::thinkOnce(const SearchLimits& limits, std::optional<std::int32_t> seed,
                              RootSearchFunction root) {
    searchLimits = limits;
    // Without a seed, noiseSeed keeps its earlier value.
    if (seed) noiseSeed = *seed;
    PrepareRootSearch();
    const std::int32_t rootBound = RootBound();

    ThinkResult result;
    // The counters are not reset here, so the cost is a difference: 1000 before and 1450 after
    // gives 450 nodes.
    const std::int32_t nodesBefore = makeMoveCount;
    const std::int64_t positionsBefore = positionsEntered;
    const auto start = std::chrono::steady_clock::now();
    // All cores search the root together; a stand-in root search runs as it is given.
    if (searchLimits.threads > 1 && root == standardRootSearch)
        result.root = runRootSearchOnCores(rootBound, searchLimits.threads);
    else
        result.root = root(*this, rootBound);
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.nodes = static_cast<std::int64_t>(makeMoveCount) - nodesBefore;
    result.positions = positionsEntered - positionsBefore;
    result.from = rootBest.moves[0].from;
    result.to = rootBest.moves[0].to;
    result.score = rootBest.score;
    return result;
}

// thinkOnce compares its root argument with this function's address; a wrapper around it would not
// be spread over several cores.
RootSearchResult standardRootSearch(Search& search, std::int32_t rootBound) {
    return search.runRootSearch(rootBound);
}

} // namespace trivane

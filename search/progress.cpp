#include "search/progress.h"

#include "board/position.h"

namespace trivane {

SearchProgressAtoms searchProgressAtoms;

namespace {

// makeMoveCount when the root search began; the node count is what it has counted since.
std::int32_t nodesAtStart = 0;

constexpr auto relaxed = std::memory_order_relaxed;

std::uint64_t nodesSinceStart() {
    return static_cast<std::uint32_t>(makeMoveCount - nodesAtStart);
}

} // namespace

void publishSearchStart() {
    nodesAtStart = makeMoveCount;
    searchProgressAtoms.depth.store(0, relaxed);
    searchProgressAtoms.bestFrom.store(NoSquare, relaxed);
    searchProgressAtoms.bestTo.store(NoSquare, relaxed);
    searchProgressAtoms.nodes.store(0, relaxed);
    searchProgressAtoms.thinking.store(1, relaxed);
}

void publishSearchEnd(Square bestFrom, Square bestTo) {
    publishBestRootMove(bestFrom, bestTo);
    publishNodes();
    searchProgressAtoms.thinking.store(0, relaxed);
}

void publishRootPass(int depth) {
    searchProgressAtoms.depth.store(static_cast<std::uint8_t>(depth), relaxed);
}

void publishBestRootMove(Square from, Square to) {
    const bool move = from < SquareCount && to < SquareCount;
    searchProgressAtoms.bestFrom.store(move ? from : NoSquare, relaxed);
    searchProgressAtoms.bestTo.store(move ? to : NoSquare, relaxed);
}

void publishNodes() {
    searchProgressAtoms.nodes.store(nodesSinceStart(), relaxed);
}

} // namespace trivane

/*
 * Publishes a root search's progress in relaxed atomics: the start call sets the node baseline and
 * resets the fields, and the end call writes final values before clearing the thinking flag.
 * Relaxed stores promise other threads no order between fields.
 */
#include "search/progress.h"
#include "search/search.h"

#include "board/position.h"

namespace trivane {

namespace {

constexpr auto relaxed = std::memory_order_relaxed;

} // namespace

std::uint64_t Search::nodesSinceStart() {
    // Cut to 32 bits before widening, so a wrapped counter still counts right: from 4294967290 to
    // 4 gives 10.
    return static_cast<std::uint32_t>(makeMoveCount - nodesAtStart);
}

void Search::publishSearchStart() {
    nodesAtStart = makeMoveCount;
    searchProgressAtoms.depth.store(0, relaxed);
    searchProgressAtoms.bestFrom.store(NoSquare, relaxed);
    searchProgressAtoms.bestTo.store(NoSquare, relaxed);
    searchProgressAtoms.nodes.store(0, relaxed);
    searchProgressAtoms.thinking.store(1, relaxed);
}

void Search::publishSearchEnd(Square bestFrom, Square bestTo) {
    publishBestRootMove(bestFrom, bestTo);
    publishNodes();
    searchProgressAtoms.thinking.store(0, relaxed);
}

void Search::publishRootPass(int depth) {
    searchProgressAtoms.depth.store(static_cast<std::uint8_t>(depth), relaxed);
}

void Search::publishBestRootMove(Square from, Square to) {
    // One square off the board makes both NoSquare.
    const bool move = from < SquareCount && to < SquareCount;
    searchProgressAtoms.bestFrom.store(move ? from : NoSquare, relaxed);
    searchProgressAtoms.bestTo.store(move ? to : NoSquare, relaxed);
}

void Search::publishNodes() {
    searchProgressAtoms.nodes.store(nodesSinceStart(), relaxed);
}

} // namespace trivane

#include "search/turnstate.h"
#include "search/search.h"

#include <cstring>

#include "board/position.h"
#include "search/root.h"

namespace trivane {

void Search::ResetRootResults() {
    // Kept for a search stopped before the next pass offers a move: rootBest keeps its move.
    if (rootBest.score != rootWorst) earlierPassBest = rootBest;
    rootWorst = sideToMove == White ? -NoMoveScore : NoMoveScore;
    rootBest.score = rootWorst;
    rootBest.lastIndex = -1;
    for (int k = 0; k < GoodPathPlies; ++k) rootBest.moves[k].score = rootWorst;
}

const LineRecord& Search::EarlierPassBest() {
    return earlierPassBest;
}

void Search::ClearGoodPaths() {
    std::memset(goodPaths.pairs, 255, sizeof goodPaths.pairs);
    for (MoveRecord& move : goodPaths.plyMoves) move.pathLength = 255;
}

void Search::ResetLastLine() {
    lastLine.lastIndex = 0;
    for (int k = 0; k < 8; ++k) lastLine.moves[k].to = 255;
}

} // namespace trivane

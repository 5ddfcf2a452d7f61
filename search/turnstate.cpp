#include "search/turnstate.h"
#include "search/search.h"

#include <cstring>
#include <type_traits>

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

namespace {

// One list of fields serves saving and restoring, so that the two cannot drift apart: a saved
// state given as const is put back, a writable one is filled.
template <typename Saved, typename Live>
void copyEach(Saved& saved, Live& live) {
    static_assert(sizeof saved == sizeof live);
    if constexpr (std::is_const_v<Saved>)
        std::memcpy(&live, &saved, sizeof saved);
    else
        std::memcpy(&saved, &live, sizeof saved);
}

} // namespace

template <typename State>
void Search::transfer(State& s) {
    copyEach(s.squares, squareTable);
    copyEach(s.occupancy, occupancy);
    copyEach(s.pieces, pieceTable);
    copyEach(s.totals, sideTotals);
    copyEach(s.kinds, kindSets);
    copyEach(s.kings, kings);
    copyEach(s.checkingSquare, checkingSquare);
    copyEach(s.previousCheckingSquare, previousCheckingSquare);
    copyEach(s.specialMovesMade, specialMovesMade);
    copyEach(s.specialMovesCap, specialMovesCap);
    copyEach(s.gamePhase, gamePhase);
    copyEach(s.pawnProtectionBonus, pawnProtectionBonus);
    copyEach(s.threatFlag, threatFlag);
    copyEach(s.leadCode, leadCode);
    copyEach(s.repetitionFlag, repetitionFlag);
    copyEach(s.halfGap, halfGap);
    copyEach(s.totalMaterial, totalMaterial);
    copyEach(s.makeMoveCount, makeMoveCount);
    copyEach(s.positionsEntered, positionsEntered);
    copyEach(s.recentMoves, recentMoves);
    copyEach(s.gameLine, gameLine);
    copyEach(s.gameLineTop, gameLineTop);
    copyEach(s.limits, searchLimits);
    copyEach(s.searchStart, searchStart);
    copyEach(s.searchDeadline, searchDeadline);
    copyEach(s.noiseSeed, noiseSeed);
    copyEach(s.rootNoise, rootNoise);
    copyEach(s.rootBest, rootBest);
    copyEach(s.lastLine, lastLine);
    copyEach(s.earlierPassBest, earlierPassBest);
    copyEach(s.rootWorst, rootWorst);
    copyEach(s.ply1Best, ply1Best);
    copyEach(s.nextReplaySlot, nextReplaySlot);
    copyEach(s.earlyIteration, earlyIteration);
    copyEach(s.clockCounter, clockCounter);
    copyEach(s.ply1Reply, ply1Reply);
    copyEach(s.goodPaths, goodPaths);
    copyEach(s.moveStack, moveStack);
    copyEach(s.searchBuffer, searchBuffer);
    copyEach(s.nodeSlots, nodeSlots);
}

void Search::SaveSearchState(SavedSearchState& saved) {
    transfer(saved);
}

void Search::RestoreSearchState(const SavedSearchState& saved) {
    transfer(saved);
}

} // namespace trivane

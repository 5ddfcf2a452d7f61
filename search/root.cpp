#include "search/root.h"
#include "search/search.h"

#include <chrono>

#include "board/position.h"
#include "search/evaluate.h"
#include "search/limits.h"
#include "search/positiontable.h"
#include "search/progress.h"
#include "search/records.h"
#include "search/searchnode.h"
#include "search/turnstate.h"

namespace trivane {

namespace {

constexpr std::int32_t RootBoundMargin = 3800;

} // namespace

// The first move of the root list; the list is filtered for legality, so it is playable.
void Search::playFirstRootMove() {
    const MoveRecord& first = moveStack[0];
    if (first.to == EndOfList || first.pieceIndex >= PiecesPerSide) return;
    const PieceRecord& piece = pieceTable[sideToMove][first.pieceIndex];
    rootBest.moves[0].from = piece.square;
    rootBest.moves[0].to = first.to;
    rootBest.moves[0].letter = piece.letter;
    rootBest.moves[0].score = rootBest.score;
}

std::int32_t Search::RootBound() {
    const std::int32_t score = Evaluate();
    return sideToMove == White ? score + RootBoundMargin : score - RootBoundMargin;
}

RootSearchResult Search::runRootSearch(std::int32_t rootBound) {
    std::uint8_t kingLoss = 0, terminal = 0, cut = 0, realCut = 0, repetition = 0;
    rootResultOffered = false;
    publishSearchStart();
    const LineRecord line =
        SearchNode(sideToMove, 0, rootBound, 0, &kingLoss, &terminal, &cut, searchLimits.depthLimit,
                   &realCut, 0, nullptr, 0, rootBound, -rootBound, &repetition);
    // Stopped before any root move was offered: rootBest still holds squares of an earlier
    // search, which must not be played.
    if (!terminal && !rootResultOffered && !quitRequest) playFirstRootMove();
    // Stopped in a deeper pass before it offered a move: rootBest still names the move of the
    // pass before, with the nothing-found score of the pass's start; that pass's result holds.
    if (!terminal && rootResultOffered && rootBest.score == rootWorst) rootBest = EarlierPassBest();
    if (terminal)
        publishSearchEnd(NoSquare, NoSquare);
    else
        publishSearchEnd(rootBest.moves[0].from, rootBest.moves[0].to);
    return RootSearchResult{terminal != 0, repetition != 0, line.score};
}

void Search::PrepareRootSearch() {
    searchStart = readSearchClock();
    if (searchLimits.timeLimitSeconds > 0)
        searchDeadline = DeadlineAfter(searchStart, searchLimits.timeLimitSeconds);
    ClearPositionTable();
    ply1Reply = InitialPly1Reply;
    earlyIteration = 1;
    moveNowRequest = 0;
    RefillNoise();
}

std::int32_t NextNoiseSeed(std::int32_t seed) {
    const std::int32_t product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) * 32767u);
    const std::int32_t next = product >> 3;
    return next == 0 ? 5789 : next;
}

std::int32_t LevelNoise(int level, std::int32_t seed, std::int32_t baseNoise) {
    switch (level) {
    case 1:
        return (seed & 4095) - 2048;
    case 2:
        return (seed & 2047) - 1024;
    case 3:
        return (seed & 1023) - 512;
    case 4:
        return seed % 375 - 188;
    default:
        return baseNoise;
    }
}

void Search::RefillNoise() {
    // 1. A seed of 0 takes one from the clock.
    if (noiseSeed == 0) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(now - seconds).count();
        noiseSeed = static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds.count()) +
                                              1001u * static_cast<std::uint32_t>(millis));
        if (noiseSeed == 0) noiseSeed = 123;
    }
    // 2. The first move of a game gets the larger noise.
    const bool large = historyCount == 0;
    // 3. One noise value per square, by the play level.
    for (int s = 0; s < SquareCount; ++s) {
        noiseSeed = NextNoiseSeed(noiseSeed);
        const std::int32_t base = large ? (noiseSeed & 255) - 128 : (noiseSeed & 31) - 16;
        rootNoise[s] = LevelNoise(searchLimits.playLevel, noiseSeed, base);
    }
}

} // namespace trivane

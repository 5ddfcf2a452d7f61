// The rules engine's costs: making and taking back a move incrementally against regenerating
// every piece, the legal-target lists, the static score and perft throughput.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/game.h"

#include <cstring>
#include <iterator>

#include "board/makemove.h"
#include "board/position.h"
#include "game/notation.h"
#include "game/pacing.h"
#include "game/perft.h"
#include "game/positions.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/evaluate.h"

namespace trivane {
namespace {

// The benchmark's own game, made at first use.
Game& engine() {
    static const std::unique_ptr<Game> game = std::make_unique<Game>();
    return *game;
}

// Positions of the opening, the middle game with modes and a sparse ending.
const char* const benchPositions[] = {
    KnightsInsidePosition,
    BishopsInsidePosition,
    builtInPuzzles[6].position,
    "K1a1 P4b3 _R2c1 |Q1d4 N2b2 B1b2 P2d3\n k4d4 _r3a4 _q4a2 p1c2 p3b4 p2a4 n3d2 f",
    "B1d2 N1c2 K1c1\n k4b4",
};

void setUp(const char* text) {
    engine().demonstrationPacing = false;
    engine().sideToMove = White;
    std::strncpy(engine().pendingPositionText, text, PendingPositionCapacity - 1);
    engine().pendingPositionText[PendingPositionCapacity - 1] = '\0';
    engine().setUpGame();
}

constexpr int BenchPositionCount = static_cast<int>(std::size(benchPositions));

// Time per call of an operation, as a counter.
benchmark::Counter perCall(std::int64_t calls) {
    return benchmark::Counter(static_cast<double>(calls),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every legal move of a position made and taken back as the search does it; items are moves.
void BM_MakeUndoMove(benchmark::State& state) {
    setUp(benchPositions[state.range(0)]);
    LegalMove moves[LegalMoveCapacity];
    const int count = engine().collectLegalMoves(moves);
    PieceRecord* movers[LegalMoveCapacity];
    for (int m = 0; m < count; ++m) movers[m] = engine().pieceOn(moves[m].from);
    std::int64_t made = 0;
    for (auto _ : state) {
        for (int m = 0; m < count; ++m) {
            const RuledMove played = engine().makeRuledMove(*movers[m], moves[m].to, RecordOnLine);
            engine().undoRuledMove(played);
        }
        made += count;
    }
    state.SetItemsProcessed(made);
    state.counters["per_move"] = perCall(made);
}
BENCHMARK(BM_MakeUndoMove)->DenseRange(0, BenchPositionCount - 1);

// A regeneration of every piece: what each move would cost without the incremental update.
void BM_RegenerateAll(benchmark::State& state) {
    setUp(benchPositions[state.range(0)]);
    std::int64_t calls = 0;
    for (auto _ : state) {
        engine().regenerateAll();
        ++calls;
    }
    state.SetItemsProcessed(calls);
    state.counters["per_call"] = perCall(calls);
}
BENCHMARK(BM_RegenerateAll)->DenseRange(0, BenchPositionCount - 1);

void BM_BuildLegalTargets(benchmark::State& state) {
    setUp(benchPositions[state.range(0)]);
    for (auto _ : state) engine().buildLegalTargets();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildLegalTargets)->DenseRange(0, BenchPositionCount - 1);

void BM_Evaluate(benchmark::State& state) {
    setUp(benchPositions[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(engine().Evaluate());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Evaluate)->DenseRange(0, BenchPositionCount - 1);

// perft 4 of the standard position; items are the move sequences counted.
void BM_Perft4(benchmark::State& state) {
    setUp(KnightsInsidePosition);
    std::int64_t leaves = 0;
    for (auto _ : state) {
        const std::int64_t count = engine().perft(4);
        benchmark::DoNotOptimize(count);
        leaves += count;
    }
    state.SetItemsProcessed(leaves);
}
BENCHMARK(BM_Perft4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trivane

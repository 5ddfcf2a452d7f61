// Think time of the computer per play level: one computer move from the standard position and
// from two middle games, over several noise seeds; the median per level is the counter
// "median_s", the mean is the benchmark's own time.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/game.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "board/legality.h"
#include "board/position.h"
#include "game/frontend.h"
#include "game/notation.h"
#include "game/pacing.h"
#include "game/settings.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/limits.h"
#include "search/think.h"

namespace trivane {
namespace {

// The benchmark's own game, made at first use.
Game& engine() {
    static const std::unique_ptr<Game> game = std::make_unique<Game>();
    return *game;
}

const char* const thinkPositions[] = {
    "",
    "B3a1 B1a2 N1c2 N1d3 Q1b1 R1a1 R1d1 K1c3 P1b2 P2b2 P2c2 P3d1 P2a1 P2b1 P2c1 P2d2 \n"
    " b3d2 b4c1 n3c4 n3d3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p2c4 p4c3 p3a4 p3b4 p3c3 p3d4 ",
    "N1c1 B1b4 Q1d3 R3a1 R1d1 K1b1 P1b2 P2b2 P2c2 P2d3 P2a2 P2b1 P2c1 P2d2 \n"
    " n3a4 b4b3 q4c4 _r4a2 r4d4 k4b4 p2b4 p3a2 p3c3 p4c3 p3a3 p3b4 p3c4 p3d3 ",
};
const char* const thinkPositionNames[] = {"standard", "middle game one", "middle game two"};

constexpr int SeedsPerRun = 5;

// One computer move from a fresh game as the turn loop asks for it; returns the seconds it took.
double thinkFrom(const char* position, int level, std::int32_t seed) {
    engine().demonstrationPacing = false;
    engine().sideToMove = White;
    engine().knightsInside = 1;
    engine().gameNoiseSeed = seed;
    std::snprintf(engine().pendingPositionText, PendingPositionCapacity, "%s", position);
    engine().setUpGame();
    GameSettingsTexts settings = engine().gameSettingsTexts();
    settings.level = std::to_string(level);
    engine().setGameSettingsTexts(settings);
    engine().readGameSettings(false);
    engine().checkingSquare = static_cast<std::uint8_t>(engine().findCheckingPiece());
    engine().buildLegalTargets();
    const ThinkResult thought = engine().thinkOnce(engine().searchLimits, std::nullopt);
    benchmark::DoNotOptimize(thought);
    return thought.seconds;
}

void ThinkTime(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const char* position = thinkPositions[state.range(1)];
    std::vector<double> times;
    times.reserve(64);
    std::int64_t nodes = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= SeedsPerRun; ++seed) {
            const std::int32_t before = engine().makeMoveCount;
            const double seconds = thinkFrom(position, level, seed);
            nodes += engine().makeMoveCount - before;
            times.push_back(seconds);
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_s"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.SetLabel(thinkPositionNames[state.range(1)]);
}

BENCHMARK(ThinkTime)
    ->ArgsProduct({{6, 7, 8, 9, 10, 11}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trivane

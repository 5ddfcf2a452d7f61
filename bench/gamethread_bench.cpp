// The delay from a move entered by the player (the second click sets entryStage 2) to the game
// thread playing it, and to the game thread waiting for the next entry (the turn reset, the
// legal targets and the display snapshot included). Two human players shuffle a rook each.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/game.h"

#include <atomic>
#include <chrono>
#include <cstdio>

#include "board/geometry.h"
#include "board/position.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/gamethread.h"
#include "game/notation.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/settings.h"

namespace trivane {
namespace {

// The benchmark's own game, made at first use.
Game& engine() {
    static const std::unique_ptr<Game> game = std::make_unique<Game>();
    return *game;
}

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::atomic<Clock::rep> playedAt{0};

void notePlayed(void*, int, int) {
    playedAt = Clock::now().time_since_epoch().count();
    engine().notifyFlagChanged();
}

// The four moves of the shuffle, White and Black in turn; after them the position repeats.
constexpr const char* Shuffle[4][2] = {
    {"1a1", "1a2"}, {"4d4", "4d3"}, {"1a2", "1a1"}, {"4d3", "4d4"}};
constexpr const char* ShufflePosition = "R1a1 K1c1\n r4d4 k4b4";

void startShuffleGame() {
    GameSettingsTexts settings = engine().gameSettingsTexts();
    settings.players = "White human      Black human";
    engine().setGameSettingsTexts(settings);
    std::snprintf(engine().pendingPositionText, PendingPositionCapacity, "%s", ShufflePosition);
    engine().startGameThread(true);
}

void awaitEntryWait() {
    while (!(engine().waitingForHuman && engine().entryStage == 0))
        engine().waitForFlags(1000ms,
                              [] { return engine().waitingForHuman && engine().entryStage == 0; });
}

// toNextWait false: until the move is made; true: until the next move can be entered.
void measureEntry(benchmark::State& state, bool toNextWait) {
    engine().demonstrationPacing = false;
    Outlets outlets;
    outlets.movePlayed = notePlayed;
    engine().setOutlets(outlets);
    startShuffleGame();
    int step = 0;
    for (auto _ : state) {
        if (step >= MoveLimit - 10) {
            state.PauseTiming();
            startShuffleGame();
            step = 0;
            state.ResumeTiming();
        }
        awaitEntryWait();
        const char* const* move = Shuffle[step % 4];
        playedAt = 0;
        const auto entered = Clock::now();
        engine().enteredFrom = static_cast<std::uint8_t>(parseSquareText(move[0]));
        engine().enteredTo = static_cast<std::uint8_t>(parseSquareText(move[1]));
        engine().setFlag(engine().entryStage, 2);
        Clock::time_point done;
        if (toNextWait) {
            // The stage goes back to 0 when the next wait begins.
            while (!(engine().waitingForHuman && engine().entryStage == 0 && playedAt != 0))
                engine().waitForFlags(1000ms, [] {
                    return engine().waitingForHuman && engine().entryStage == 0 && playedAt != 0;
                });
            done = Clock::now();
        } else {
            while (playedAt == 0) engine().waitForFlags(1000ms, [] { return playedAt != 0; });
            done = Clock::time_point(Clock::duration(playedAt.load()));
        }
        state.SetIterationTime(std::chrono::duration<double>(done - entered).count());
        ++step;
    }
    engine().stopGameThread();
    engine().setOutlets(Outlets{});
}

void EnteredMoveToPlayed(benchmark::State& state) {
    measureEntry(state, false);
}
void EnteredMoveToNextWait(benchmark::State& state) {
    measureEntry(state, true);
}

BENCHMARK(EnteredMoveToPlayed)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(EnteredMoveToNextWait)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace trivane

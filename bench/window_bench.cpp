// The window's speed: a paint of the whole view, a click to its highlighted destinations on
// screen (also while the computer searches at level 11), New Game to the new board on screen,
// and Exit during a level-11 search. Runs under the offscreen platform.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "app/trivaneapp.h"
#include "game/frontend.h"
#include "tests/app/window_fixture.h"

namespace {

using namespace trivane;
using namespace trivane::testing;

constexpr const char* BusyMiddleGame =
    "N1c1 B1b4 Q1d3 R3a1 R1d1 K1b1 P1b2 P2b2 P2c2 P2d3 P2a2 P2b1 P2c1 P2d2 \n"
    " n3a4 b4b3 q4c4 _r4a2 r4d4 k4b4 p2b4 p3a2 p3c3 p4c3 p3a3 p3b4 p3c4 p3d3 ";

// Waits until the computer's turn has begun, so that its search is under way.
void awaitComputerSearch() {
    (void)QTest::qWaitFor(
        [] { return mainFrame()->statusText().contains(QStringLiteral("(computer's) move")); },
        PatienceMs);
    QTest::qWait(50);
}

void BM_PaintWholeView(benchmark::State& state) {
    startGame("");
    for (auto _ : state) view()->repaint();
}
BENCHMARK(BM_PaintWholeView)->Unit(benchmark::kMillisecond);

// A click on a piece until its destinations are painted; with level11 the computer searches
// meanwhile.
void clickToHighlights(benchmark::State& state, bool level11) {
    if (level11) {
        startGame(BusyMiddleGame, 11, ComputerAgainstHuman);
        awaitComputerSearch();
    } else {
        startGame(BusyMiddleGame);
    }
    const QPoint knight = pointOfSquare(squareOfName("1c1"));
    for (auto _ : state) {
        QTest::mouseClick(view(), Qt::LeftButton, {}, knight);
        view()->repaint();
    }
    state.counters["still_searching"] =
        mainFrame()->statusText().contains(QStringLiteral("(computer's) move")) ? 1 : 0;
}
void BM_ClickToHighlights(benchmark::State& state) {
    clickToHighlights(state, false);
}
void BM_ClickToHighlightsDuringLevel11Search(benchmark::State& state) {
    clickToHighlights(state, true);
}
BENCHMARK(BM_ClickToHighlights)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickToHighlightsDuringLevel11Search)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_NewGameToBoardOnScreen(benchmark::State& state) {
    startGame("");
    for (auto _ : state) {
        mainFrame()->action(CommandId::NewGame)->trigger();
        view()->repaint();
    }
}
BENCHMARK(BM_NewGameToBoardOnScreen)->Unit(benchmark::kMillisecond);

void BM_NewGameDuringLevel11Search(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        startGame(BusyMiddleGame, 11, ComputerAgainstHuman);
        awaitComputerSearch();
        state.ResumeTiming();
        mainFrame()->action(CommandId::NewGame)->trigger();
        view()->repaint();
    }
}
BENCHMARK(BM_NewGameDuringLevel11Search)->Unit(benchmark::kMillisecond)->Iterations(5);

// Last: the window does not come back.
void BM_ExitDuringLevel11Search(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        startGame(BusyMiddleGame, 11, ComputerAgainstHuman);
        awaitComputerSearch();
        state.ResumeTiming();
        mainFrame()->action(CommandId::Exit)->trigger();
    }
    state.counters["thread_finished"] = entryState().gameRunning ? 0 : 1;
}
BENCHMARK(BM_ExitDuringLevel11Search)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataDir;
    std::string dir = dataDir.path().toStdString();
    std::vector<char*> appArguments = {argv[0], const_cast<char*>("--data-dir"), dir.data()};
    int appCount = static_cast<int>(appArguments.size());
    CTrivaneApp app(appCount, appArguments.data());
    if (!app.InitInstance()) return 1;
    if (!QTest::qWaitFor([&] { return view()->firstPaintDone(); }, PatienceMs)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

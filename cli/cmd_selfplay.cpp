// trivane-cli selfplay: whole computer-against-computer games through the game thread, one
// result line per game, with --times one line per half-move before it.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/atomicfile.h"
#include "board/geometry.h"
#include "board/position.h"
#include "cli/command.h"
#include "cli/gameoptions.h"
#include "cli/recordfile.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/gamethread.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/limits.h"
#include "search/progress.h"

namespace trivane::cli {
namespace {

using namespace std::chrono_literals;

// A game has ended when the thread has finished, or waits at the end of the game (mate,
// stalemate or a draw) for a take-back that nobody will ask for.
bool gameHasEnded(Game& game) {
    return game.threadFinished || (game.waitingForHuman && (game.gameOver || game.drawCode != 0));
}

// What one game prints, and why its record could not be written.
struct GameOutcome {
    std::string text;
    std::optional<std::string> recordError;
};

// The game whose moves --times reports, and the text they go to.
struct MoveCostOutlet {
    Game* game;
    std::string* text;
};

void appendFormatted(std::string& text, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

void appendFormatted(std::string& text, const char* format, ...) {
    char line[PositionTextCapacity + 64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
}

// --times: the move just played with the nodes and the think time of the search that chose
// it, counted from the move's start as its time limit is. Game thread.
void printMoveCost(void* context, int from, int to) {
    const MoveCostOutlet& outlet = *static_cast<const MoveCostOutlet*>(context);
    const Game& game = *outlet.game;
    const double seconds =
        std::chrono::duration<double>(SearchClock::now() - game.searchStart).count();
    std::string move = squareText(from); // one text buffer: copied before the next call
    move += '-';
    move += squareText(to);
    appendFormatted(*outlet.text, "half-move %d %s nodes %llu time %.3f s\n",
                    static_cast<int>(game.historyCount), move.c_str(),
                    static_cast<unsigned long long>(game.searchProgressAtoms.nodes.load()),
                    seconds);
}

// Plays game number `number` of the run on a game of its own, from the options as the command
// line gives them, and writes its record when the run keeps records.
GameOutcome playGame(const CommandArgs& args, const GameOptions& options,
                     const std::array<long, SideCount>& sideThreads, long number, bool times,
                     bool verbose, const std::string& recordName) {
    const auto engine = std::make_unique<Game>();
    Game& game = *engine;
    GameOutcome outcome;
    MoveCostOutlet outlet{&game, &outcome.text};

    // Games run at full speed: the pacing is for a person watching.
    game.demonstrationPacing = false;
    Outlets outlets;
    outlets.context = &outlet;
    if (times) outlets.movePlayed = printMoveCost;
    game.setOutlets(outlets);
    game.showStatusText(""); // the first status request after start-up is ignored, as in the window

    applyGameOptions(game, args, options, false, false);
    for (int side = 0; side < SideCount; ++side)
        game.threadsBySide[side] = static_cast<std::uint8_t>(sideThreads[side]);
    if (args.seed && *args.seed != 0)
        game.gameNoiseSeed = static_cast<std::int32_t>(*args.seed + number - 1);
    game.startGameThread(false);
    while (!gameHasEnded(game)) game.waitForFlags(1000ms, [&game] { return gameHasEnded(game); });
    game.stopGameThread();
    game.setOutlets(Outlets{});

    appendFormatted(outcome.text, "%s; half-moves %d\n", game.currentStatusText().c_str(),
                    static_cast<int>(game.historyCount));
    if (verbose) {
        std::lock_guard lock(game.displayMutex);
        outcome.text += game.currentPositionText;
        outcome.text += '\n';
    }
    if (!recordName.empty()) {
        const std::string path = recordName + std::to_string(number) + ".txt";
        outcome.recordError = writeRecordFile(path, game.recordOfCurrentGame());
    }
    return outcome;
}

// The first part of the record names of one run: its start time and process, so that neither
// the games of a run nor two runs into one directory overwrite each other's records.
std::string recordNameStart(const std::string& directory) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return directory + "/selfplay-" + stamp + "-" + std::to_string(getpid()) + "-";
}

// Why `directory` cannot take the records, or nothing when it can: it must exist already, so
// that a mistyped name is told at once and not after the games have been played.
std::optional<std::string> recordDirectoryRefusal(const std::string& directory) {
    const std::string start = "--record needs a directory: " + directory;
    switch (fileKindOf(directory)) {
    case FileKind::Directory:
        return std::nullopt;
    case FileKind::Missing:
        return start + " does not exist";
    case FileKind::Regular:
        return start + " is a file";
    default:
        return start + " is not a directory";
    }
}

int runSelfplay(CommandArgs& args) {
    GameOptions options;
    if (auto error = takeGameOptions(args, options)) return badInput(*error);
    long games = 1;
    std::string value;
    if (takeOption(args, "--games", value) && (!parseInteger(value, games) || games < 1))
        return badInput("--games must be a whole number above 0");
    long jobs = 1;
    if (takeOption(args, "--jobs", value) && (!parseInteger(value, jobs) || jobs < 1 || jobs > 64))
        return badInput("--jobs must be a whole number from 1 to 64");
    // --white-threads and --black-threads give one side other cores than --threads: a match.
    std::array<long, SideCount> sideThreads{0, 0};
    for (const auto& [side, name] :
         {std::pair{White, "--white-threads"}, {Black, "--black-threads"}}) {
        if (takeOption(args, name, value) &&
            (!parseInteger(value, sideThreads[side]) || sideThreads[side] < 1 ||
             sideThreads[side] > MaxThreadsSetting))
            return badInput(std::string(name) + " must be a whole number from 1 to 64");
    }
    const bool verbose = takeSwitch(args, "--verbose");
    const bool times = takeSwitch(args, "--times");
    std::string recordDirectory;
    if (takeOption(args, "--record", recordDirectory)) {
        if (auto refusal = recordDirectoryRefusal(recordDirectory)) return badInput(*refusal);
    }
    const std::string recordName = recordDirectory.empty() ? "" : recordNameStart(recordDirectory);
    if (!args.rest.empty()) return badInput("unknown argument " + args.rest.front());

    // Every game runs on a game object of its own, so a game plays the same whatever runs
    // beside it; the outcomes are printed in game order as they come in.
    std::vector<std::optional<GameOutcome>> outcomes(static_cast<std::size_t>(games));
    std::mutex outcomeMutex;
    std::condition_variable outcomeReady;
    std::atomic<long> nextGame{1};
    std::vector<std::thread> workers;
    for (long job = 0; job < std::min(jobs, games); ++job) {
        workers.emplace_back([&] {
            for (long number = nextGame++; number <= games; number = nextGame++) {
                GameOutcome outcome =
                    playGame(args, options, sideThreads, number, times, verbose, recordName);
                std::lock_guard lock(outcomeMutex);
                outcomes[static_cast<std::size_t>(number - 1)] = std::move(outcome);
                outcomeReady.notify_all();
            }
        });
    }

    int exitCode = ExitOk;
    for (long number = 1; number <= games; ++number) {
        std::unique_lock lock(outcomeMutex);
        std::optional<GameOutcome>& outcome = outcomes[static_cast<std::size_t>(number - 1)];
        outcomeReady.wait(lock, [&outcome] { return outcome.has_value(); });
        std::fputs(outcome->text.c_str(), stdout);
        std::fflush(stdout);
        if (outcome->recordError) {
            std::fprintf(stderr, "trivane-cli: %s\n", outcome->recordError->c_str());
            exitCode = ExitFailure;
            nextGame = games + 1; // no game starts after the one whose record failed
            break;
        }
    }
    for (std::thread& worker : workers) worker.join();
    return exitCode;
}

CommandRegistration registration(
    {"selfplay",
     "--level L [--games N] [--jobs N] [--seed S] [--time S] [--threads N] "
     "[--white-threads N] [--black-threads N] [--verbose] "
     "[--times] [--record DIR]: "
     "computer-against-computer games, one line each: the result as the status line shows it and "
     "the number of half-moves; --times first gives each half-move's move, nodes and think time; "
     "--record writes each game's record into DIR; --jobs plays N games at once; "
     "--white-threads and --black-threads give one side its own number of cores",
     runSelfplay});

} // namespace
} // namespace trivane::cli

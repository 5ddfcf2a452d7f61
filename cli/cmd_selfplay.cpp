// trivane-cli selfplay: whole computer-against-computer games through the game thread, one
// result line per game, with --times one line per half-move before it.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/atomicfile.h"
#include "board/geometry.h"
#include "board/position.h"
#include "cli/command.h"
#include "cli/gameoptions.h"
#include "cli/recordfile.h"
#include "game/flags.h"
#include "game/frontend.h"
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
bool gameHasEnded() {
    return frontEndGame().threadFinished ||
           (frontEndGame().waitingForHuman &&
            (frontEndGame().gameOver || frontEndGame().drawCode != 0));
}

// --times: the move just played with the nodes and the think time of the search that chose
// it, counted from the move's start as its time limit is. Game thread.
void printMoveCost(void*, int from, int to) {
    const double seconds =
        std::chrono::duration<double>(SearchClock::now() - frontEndGame().searchStart).count();
    std::string move = squareText(from); // one text buffer: copied before the next call
    move += '-';
    move += squareText(to);
    std::printf("half-move %d %s nodes %llu time %.3f s\n",
                static_cast<int>(frontEndGame().historyCount), move.c_str(),
                static_cast<unsigned long long>(frontEndGame().searchProgressAtoms.nodes.load()),
                seconds);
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
    const bool verbose = takeSwitch(args, "--verbose");
    const bool times = takeSwitch(args, "--times");
    std::string recordDirectory;
    if (takeOption(args, "--record", recordDirectory)) {
        if (auto refusal = recordDirectoryRefusal(recordDirectory)) return badInput(*refusal);
    }
    const std::string recordName = recordDirectory.empty() ? "" : recordNameStart(recordDirectory);
    if (!args.rest.empty()) return badInput("unknown argument " + args.rest.front());

    // Games run at full speed: the pacing is for a person watching.
    frontEndGame().demonstrationPacing = false;
    Outlets outlets;
    if (times) outlets.movePlayed = printMoveCost;
    frontEndGame().setOutlets(outlets);
    frontEndGame().showStatusText(
        ""); // the first status request after start-up is ignored, as in the window

    for (long game = 1; game <= games; ++game) {
        applyGameOptions(args, options, false, false);
        if (args.seed && *args.seed != 0)
            setGameNoiseSeed(static_cast<std::int32_t>(*args.seed + game - 1));
        frontEndGame().startGameThread(false);
        while (!gameHasEnded()) frontEndGame().waitForFlags(1000ms, gameHasEnded);
        frontEndGame().stopGameThread();

        std::printf("%s; half-moves %d\n", frontEndGame().currentStatusText().c_str(),
                    static_cast<int>(frontEndGame().historyCount));
        if (verbose) {
            std::lock_guard lock(frontEndGame().displayMutex);
            std::printf("%s\n", frontEndGame().currentPositionText);
        }
        std::fflush(stdout);
        if (!recordName.empty()) {
            const std::string path = recordName + std::to_string(game) + ".txt";
            if (auto error = writeRecordFile(path, frontEndGame().recordOfCurrentGame())) {
                std::fprintf(stderr, "trivane-cli: %s\n", error->c_str());
                return ExitFailure;
            }
        }
    }
    return ExitOk;
}

CommandRegistration registration(
    {"selfplay",
     "--level L [--games N] [--seed S] [--time S] [--threads N] [--verbose] [--times] "
     "[--record DIR]: "
     "computer-against-computer games, one line each: the result as the status line shows it and "
     "the number of half-moves; --times first gives each half-move's move, nodes and think time; "
     "--record writes each game's record into DIR",
     runSelfplay});

} // namespace
} // namespace trivane::cli

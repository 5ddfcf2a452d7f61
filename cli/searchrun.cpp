#include "cli/searchrun.h"

#include <chrono>
#include <cstdio>
#include <mutex>

#include "board/geometry.h"
#include "board/legality.h"
#include "board/position.h"
#include "game/flags.h"
#include "game/settings.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/records.h"
#include "search/root.h"

namespace trivane::cli {

SearchRun runOneSearch(int level, int timeLimit, std::optional<long> seed) {
    {
        std::lock_guard lock(settingsMutex);
        std::snprintf(levelSetting, SettingCapacity, "%d", level);
        std::snprintf(timeLimitSetting, SettingCapacity, "%d", timeLimit);
    }
    if (seed) noiseSeed = static_cast<std::int32_t>(*seed);

    // The pass of the turn loop up to the computer's move.
    readGameSettings(false);
    const std::int32_t rootBound = RootBound();
    previousCheckingSquare = checkingSquare;
    checkingSquare = static_cast<std::uint8_t>(findCheckingPiece());
    buildLegalTargets();
    PrepareRootSearch();

    SearchRun run;
    const std::int32_t nodesBefore = makeMoveCount;
    const std::int64_t positionsBefore = positionsEntered;
    const auto start = std::chrono::steady_clock::now();
    const RootSearchResult result = runRootSearch(rootBound);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.nodes = static_cast<std::int64_t>(makeMoveCount) - nodesBefore;
    run.positions = positionsEntered - positionsBefore;
    run.terminal = result.outTerminal;
    run.from = rootBest.moves[0].from;
    run.to = rootBest.moves[0].to;
    // A root without moves is mated or stalemated: its own line has the score.
    run.score = result.outTerminal ? result.rootScore : rootBest.score;
    return run;
}

std::string moveText(const SearchRun& run) {
    if (run.terminal) return "none";
    std::string text = squareText(run.from);
    text += '-';
    text += squareText(run.to);
    return text;
}

double nodesPerSecond(std::int64_t nodes, double seconds) {
    return seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0;
}

} // namespace trivane::cli

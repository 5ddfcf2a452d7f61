/*
 * Runs one computer move without the turn loop and packs its result for reporting. runOneSearch
 * works on the shared front-end game: it changes the settings, refreshes the state derived from
 * the position, then calls thinkOnce and copies the outcome into a SearchRun for moveText. The
 * position must be set up beforehand, and the changed settings are not put back afterwards.
 */
#include "cli/searchrun.h"

#include <cstdio>
#include <mutex>

#include "board/geometry.h"
#include "board/legality.h"
#include "board/position.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/settings.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/limits.h"
#include "search/think.h"

namespace trivane::cli {

SearchRun runOneSearch(int level, int timeLimit, std::optional<long> seed, int threads) {
    GameSettings settings = frontEndGame().gameSettings();
    settings.level = level;
    settings.timeLimitSeconds = timeLimit;
    settings.threads = threads;
    frontEndGame().setGameSettings(settings);

    // The pass of the turn loop up to the computer's move.
    frontEndGame().readGameSettings(false);
    // The old checking square has to be saved before the next line overwrites it with the one
    // found for the current position.
    frontEndGame().previousCheckingSquare = frontEndGame().checkingSquare;
    frontEndGame().checkingSquare = static_cast<std::uint8_t>(frontEndGame().findCheckingPiece());
    frontEndGame().buildLegalTargets();
    const ThinkResult thought = frontEndGame().thinkOnce(
        frontEndGame().searchLimits,
        seed ? std::optional(static_cast<std::int32_t>(*seed)) : std::nullopt);

    SearchRun run;
    run.seconds = thought.seconds;
    run.nodes = thought.nodes;
    run.positions = thought.positions;
    run.terminal = thought.root.outTerminal;
    run.from = thought.from;
    run.to = thought.to;
    // A root without moves is mated or stalemated: its own line has the score.
    run.score = thought.root.outTerminal ? thought.root.rootScore : thought.score;
    return run;
}

std::string moveText(const SearchRun& run) {
    // A terminal root has no move, so from and to must not be printed as squares.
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

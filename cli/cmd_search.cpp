// trivane-cli search: one computer move as the turn loop searches it.
#include <cstdio>
#include <string>

#include "cli/command.h"
#include "cli/gameoptions.h"
#include "cli/searchrun.h"

namespace trivane::cli {
namespace {

int runSearch(CommandArgs& args) {
    std::string text;
    long level = 0;
    if (!takeOption(args, "--level", text)) return badInput("search needs --level L");
    if (!parseInteger(text, level) || level < 1 || level > 11)
        return badInput("--level must be a play level from 1 to 11");
    long seconds = 0;
    // When --time is absent, takeOption leaves text holding the --level value; the && keeps that
    // from being parsed as a time, and seconds stays 0, no limit.
    if (takeOption(args, "--time", text) && (!parseInteger(text, seconds) || seconds < 0))
        return badInput("--time needs a whole number of seconds (0 = no limit)");
    long threads = 1;
    if (auto error = takeThreads(args, threads)) return badInput(*error);
    // Each take call above removes what it recognises from args.rest, so anything left here is
    // unknown. It is refused before the game is set up.
    if (!args.rest.empty()) return badInput("search does not take " + args.rest.front());
    if (auto error = setUpFromArgs(args)) return badInput(*error);

    const SearchRun run = runOneSearch(static_cast<int>(level), static_cast<int>(seconds),
                                       args.seed, static_cast<int>(threads));
    std::printf("%s\n", moveText(run).c_str());
    std::printf("score %d nodes %lld time %.3f s nps %.0f\n", run.score,
                static_cast<long long>(run.nodes), run.seconds,
                nodesPerSecond(run.nodes, run.seconds));
    return ExitOk;
}

// The object is not read again; its constructor puts the command into the table during static
// initialisation, before main looks the name up.
const CommandRegistration registration(
    {"search",
     "--level L [--time S] [--threads N] [--seed S] [-p FILE]  the computer's move and its "
     "cost",
     runSearch});

} // namespace
} // namespace trivane::cli

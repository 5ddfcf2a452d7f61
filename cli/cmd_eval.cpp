// trivane-cli eval: the static score right after set-up.
#include <cstdio>

#include "cli/command.h"
#include "game/frontend.h"
#include "game/game.h"
#include "search/evaluate.h"

namespace trivane::cli {
namespace {

// Scores the set-up position itself and prints one number; args.rest must already be empty here,
// so a stray word is refused before the set-up runs, and a failed set-up prints no score.
int runEval(CommandArgs& args) {
    if (!args.rest.empty()) return badInput("eval takes no arguments: " + args.rest.front());
    if (auto error = setUpFromArgs(args)) return badInput(*error);
    std::printf("%d\n", frontEndGame().Evaluate());
    return ExitOk;
}

const CommandRegistration registration({"eval", "[-p FILE]  the static score, White's view",
                                        runEval});

} // namespace
} // namespace trivane::cli

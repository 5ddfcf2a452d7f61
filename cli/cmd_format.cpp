// trivane-cli format: the position text as the writer produces it.
#include <cstdio>

#include "cli/command.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/notation.h"

namespace trivane::cli {
namespace {

int runFormat(CommandArgs& args) {
    if (!args.rest.empty()) return badInput("format takes no arguments: " + args.rest.front());
    if (auto error = setUpFromArgs(args)) return badInput(*error);
    std::printf("%s\n", frontEndGame().formatPositionText());
    return ExitOk;
}

const CommandRegistration registration({"format", "[-p FILE]  the position text as written",
                                        runFormat});

} // namespace
} // namespace trivane::cli

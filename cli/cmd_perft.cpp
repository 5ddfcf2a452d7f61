// trivane-cli perft N: the number of move sequences of each length up to N.
#include <cstdio>

#include "board/types.h"
#include "cli/command.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/perft.h"

namespace trivane::cli {
namespace {

int runPerft(CommandArgs& args) {
    long depth = 0;
    if (args.rest.size() != 1 || !parseInteger(args.rest.front(), depth))
        return badInput("perft needs one depth, a whole number");
    // Every move of a sequence stays on the game line until it is taken back.
    if (depth < 1 || depth > GameLineCapacity)
        return badInput("perft depth must be 1 to " + std::to_string(GameLineCapacity));
    if (auto error = setUpFromArgs(args)) return badInput(*error);
    for (int d = 1; d <= depth; ++d)
        std::printf("%d %lld\n", d, static_cast<long long>(frontEndGame().perft(d)));
    return ExitOk;
}

const CommandRegistration registration({"perft", "N [-p FILE]  move sequences of length 1..N",
                                        runPerft});

} // namespace
} // namespace trivane::cli

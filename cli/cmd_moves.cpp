// trivane-cli moves: the legal moves of the side to move.
#include <algorithm>
#include <cstdio>

#include "board/geometry.h"
#include "cli/command.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/perft.h"
#include "game/snapshot.h"

namespace trivane::cli {
namespace {

int runMoves(CommandArgs& args) {
    if (!args.rest.empty()) return badInput("moves takes no arguments: " + args.rest.front());
    if (auto error = setUpFromArgs(args)) return badInput(*error);
    // The legal targets as the turn loop builds them before every half-move.
    frontEndGame().buildLegalTargets();
    LegalMove moves[LegalMoveCapacity];
    const int count = frontEndGame().listLegalTargets(moves);
    std::sort(moves, moves + count, [](const LegalMove& a, const LegalMove& b) {
        return a.from != b.from ? a.from < b.from : a.to < b.to;
    });
    for (int m = 0; m < count; ++m) {
        std::printf("%s-", squareText(moves[m].from));
        std::printf("%s\n", squareText(moves[m].to));
    }
    return ExitOk;
}

const CommandRegistration registration({"moves", "[-p FILE]  the legal moves, one FROM-TO a line",
                                        runMoves});

} // namespace
} // namespace trivane::cli

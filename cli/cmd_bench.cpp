// trivane-cli bench: a fixed search workload. Its total node count is the bench signature: with
// the fixed seeds it is the same on every machine and build, and it changes only when the
// search itself changes.
#include <cstdio>
#include <cstring>

#include "board/position.h"
#include "cli/command.h"
#include "cli/searchrun.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/notation.h"
#include "game/setup.h"

namespace trivane::cli {
namespace {

struct BenchPosition {
    const char* name;
    const char* text; // nullptr: a standard position
    bool knightsInside;
    int level;
};

// Openings, middle games from computer play, end games, checks and promotions.
const BenchPosition benchPositions[] = {
    {"knights inside", nullptr, true, 10},
    {"bishops inside", nullptr, false, 10},
    {"middle game, 20 plies",
     "B3a1 B1a2 N1c2 N1d3 Q1b1 R1a1 R1d1 K1c3 P1b2 P2b2 P2c2 P3d1 P2a1 P2b1 P2c1 P2d2 \n"
     " b3d2 b4c1 n3c4 n3d3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p2c4 p4c3 p3a4 p3b4 p3c3 p3d4 ",
     true, 10},
    {"middle game, 30 plies",
     "N1a2 B1c3 Q1b1 R1a1 _R2a3 K1c4 P1b2 P2b2 P2c2 P2d2 P2a2 P2b1 P2c1 P2d1 \n"
     " n3b2 b4b3 q4d2 r4a4 _r3c2 k4b4 p3a3 p3b3 p2c4 p4c3 p3a4 p3b4 p3c3 p3d4 ",
     false, 10},
    {"middle game, Black to move",
     "B1b3 N1c2 Q1b1 _R1a2 R1d1 K1d2 P3a1 P2b2 P2d2 P2a2 P2b1 P2c1 P2c2 \n"
     " b3a2 n4c1 n4b3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p4c3 p3a4 p3b4 p3c4 p2d4  f",
     true, 10},
    {"middle game, queens in plane modes",
     "N1c1 B1b4 Q1d3 R3a1 R1d1 K1b1 P1b2 P2b2 P2c2 P2d3 P2a2 P2b1 P2c1 P2d2 \n"
     " n3a4 b4b3 q4c4 _r4a2 r4d4 k4b4 p2b4 p3a2 p3c3 p4c3 p3a3 p3b4 p3c4 p3d3 ",
     true, 10},
    {"late middle game",
     "N3c2 N1d3 Q1b3 |R1a1 R1d1 K1c3 P1b2 P2a1 P3c1 P2c1 P2d2 \n"
     " n3d1 _q4b2 _r4a1 |r4a4 k4b3 p3b3 p2c4 p4c3 p3a4 p3b4 p3c3 p3d4 ",
     true, 10},
    {"late middle game, Black to move",
     "N1c3 B1c4 B1b4 _Q1d2 _R1a3 K1a2 P1b2 P2b2 P2a1 P2c1 P2d2 \n"
     " n3a2 b3b3 q2b1 _r4a1 _r4d2 k4a4 p3a3 p4b3 p3d3 p3a4 p3b4 p3c4  f",
     true, 9},
    {"mate in one",
     "B2c2 B1a2 N2a2 N2d2 Q1b1 R1a1 _R1d4 K1c1 P1b2 P2b2 P3b4 P2d3 P2a1 P2b1 P2c1 P2d1\n"
     " b4b1 b4c1 n4a2 n4b3 |q4d4 r4a4 _r4d1 k4b4 p3a1 p3d3 p3a3 p3c4 p2d4 ",
     true, 11},
    {"pawn about to promote", "P4b3 K1a1 R2d2\n k3a4 p2a3 p3d3 n3a1", true, 11},
    {"Black in check", "R4a1 K1c1 P3b4\n k4a4 p3b3 p2d4 f", true, 11},
    {"two knights", "N2d1 N2b4 K2b3\n k1c4", true, 11},
};

int runBench(CommandArgs& args) {
    if (!args.rest.empty()) return badInput("bench takes no arguments: " + args.rest.front());
    std::int64_t totalNodes = 0;
    std::int64_t totalPositions = 0;
    double totalSeconds = 0;
    int number = 0;
    for (const BenchPosition& position : benchPositions) {
        ++number;
        frontEndGame().knightsInside = position.knightsInside;
        frontEndGame().sideToMove = White;
        setGameNoiseSeed(0);
        if (setPendingPosition(position.text ? position.text : "", White))
            return badInput("the bench position is refused");
        frontEndGame().specialMoveLimit = 1;
        if (frontEndGame().setUpGame() != 0)
            return badInput("the bench position could not be set up");
        const SearchRun run = runOneSearch(position.level, 0, 1000 + number);
        totalNodes += run.nodes;
        totalPositions += run.positions;
        totalSeconds += run.seconds;
        std::printf("%2d %-36s level %2d  %-8s nodes %9lld  time %7.3f s\n", number, position.name,
                    position.level, moveText(run).c_str(), static_cast<long long>(run.nodes),
                    run.seconds);
    }
    std::printf("bench: %lld nodes %.3f s %.0f nps\n", static_cast<long long>(totalNodes),
                totalSeconds, nodesPerSecond(totalNodes, totalSeconds));
    // The nodes count every makeMove, take-backs and pieces put back included; the moves into
    // a position are the figure that compares with other programs.
    std::printf("positions entered: %lld (%.0f per second)\n",
                static_cast<long long>(totalPositions),
                nodesPerSecond(totalPositions, totalSeconds));
    return ExitOk;
}

const CommandRegistration registration(
    {"bench",
     " a fixed search workload: nodes (the bench signature), time, nodes per second, positions "
     "entered",
     runBench});

} // namespace
} // namespace trivane::cli

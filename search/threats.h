// Threat analysis for the move builder's selective mode: the box around the opposing king,
// checks and covers of quiet moves, answers to threats and to check, the cheapest attacker.
#pragma once

#include <cstdint>

#include "board/geometry.h"
#include "board/pieces.h"
#include "search/records.h"

namespace trivane {

// The opposing king's square and safe flights, and which kinds of check could box it in.
struct KingBoxResult {
    int kingSquare = NoSquare;
    SquareSet flightSet; // the king's square and its safe flight squares
    SquareSet kingSet;   // the king's square alone
    std::uint8_t boxDiagonal = 0;
    std::uint8_t boxKnight = 0;
    std::uint8_t boxPawn = 0;
    std::uint8_t boxLine = 0;
    std::uint8_t boxRow = 0;
};

// What a quiet move of P to `to` does.
struct CheckAndCoverResult {
    std::uint8_t covers = 0;     // it guards a threatened square
    std::int32_t forkValue = 0;  // the fork it sets up
    std::uint8_t givesCheck = 0; // a safe check of a boxed king
};

// The kinds of path BlockTest examines.
enum class PathKind : std::uint8_t { Diagonal, Straight };

// The checker's paths to the king, worked out once for all the moves of a list: per kind
// whether the path is open, and the squares on which a piece would close it.
struct CheckPaths {
    bool known = false; // the fields below are filled in
    bool open[2] = {false, false};
    SquareSet blocking[2];
};

// For the checker's path of a kind to the king: 2 when it has none, 1 when a piece on `to`
// would block it, 0 when it stays open.
int BlockTest(const CheckPaths& paths, PathKind kind, int to);

} // namespace trivane

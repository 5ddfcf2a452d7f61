/*
 * Runs single searches, plays moves and asks about legality on the shared game, starting from the
 * position texts kept here. A test sets a position up first; the search and the two questions then
 * rebuild the legal targets themselves, so they can directly follow a played move.
 */
#include "support/search_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "board/legality.h"
#include "board/position.h"
#include "game/settings.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/limits.h"
#include "search/think.h"
#include "support/consistency.h"
#include "support/engine_state.h"
#include "support/moves.h"
#include "tests/support/engine.h"

namespace trivane::testing {

// Each entry is a piece letter, upper case for White and lower case for Black, then its square:
// N1c2 is a White knight on 1c2.
const char* const middleGameOne =
    "B3a1 B1a2 N1c2 N1d3 Q1b1 R1a1 R1d1 K1c3 P1b2 P2b2 P2c2 P3d1 P2a1 P2b1 P2c1 P2d2 \n"
    " b3d2 b4c1 n3c4 n3d3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p2c4 p4c3 p3a4 p3b4 p3c3 p3d4 ";
const char* const middleGameTwo =
    "N1c1 B1b4 Q1d3 R3a1 R1d1 K1b1 P1b2 P2b2 P2c2 P2d3 P2a2 P2b1 P2c1 P2d2 \n"
    " n3a4 b4b3 q4c4 _r4a2 r4d4 k4b4 p2b4 p3a2 p3c3 p4c3 p3a3 p3b4 p3c4 p3d3 ";
const char* const middleGameThree =
    "N3c2 N1d3 Q1b3 |R1a1 R1d1 K1c3 P1b2 P2a1 P3c1 P2c1 P2d2 \n"
    " n3d1 _q4b2 _r4a1 |r4a4 k4b3 p3b3 p2c4 p4c3 p3a4 p3b4 p3c3 p3d4 ";
// The mating move 4d4-4c3 is the rook R4d4 taking the Black pawn p4c3.
const char* const mateInOneOwn = "N3c1 R3c4 R4d4 K1c2 P1b2 P2c3 P2c2 P2a2 P2b1 P2c1 \n"
                                 " k4c1 p3a3 p4c3 p3b4 ";
const char* const stalematedBlack = "Q1c1 K3d3\n k4d4 f";

void setUpSearchPosition(const std::string& text) {
    // The reader only ever switches to Black; the turn loop sets the first mover before.
    engine().sideToMove = White;
    setUpPosition(text);
}

SearchOutcome searchCurrentPosition(int level, std::int32_t seed, int timeLimitSeconds) {
    // The limits are passed as texts and take effect through readGameSettings; both texts stay
    // changed after the search.
    writeSetting(levelSetting, std::to_string(level));
    writeSetting(timeLimitSetting, std::to_string(timeLimitSeconds));
    engine().readGameSettings(false);
    // The checking square and the legal targets must describe the current position before
    // thinkOnce starts from them.
    engine().checkingSquare = static_cast<std::uint8_t>(engine().findCheckingPiece());
    engine().buildLegalTargets();
    const ThinkResult thought = engine().thinkOnce(engine().searchLimits, seed);
    SearchOutcome outcome;
    outcome.result = thought.root;
    outcome.nodes = static_cast<std::int32_t>(thought.nodes);
    outcome.from = thought.from;
    outcome.to = thought.to;
    outcome.score = thought.score;
    return outcome;
}

bool isLegalMove(int from, int to) {
    // The lists may date from before the last move, so they are built anew.
    engine().buildLegalTargets();
    for (const Move& move : legalMoves(engine().sideToMove))
        if (move.piece->square == from && move.to == to) return true;
    return false;
}

void playSquares(int from, int to) {
    PieceRecord* piece = engine().pieceOn(from);
    // On an empty square this fails the test and returns from here without a move, but the caller
    // runs on.
    ASSERT_NE(piece, nullptr) << squareText(from);
    playMove(*piece, to);
}

bool sideToMoveIsMated() {
    engine().buildLegalTargets();
    // Both halves are needed: stalematedBlack also has no legal move, but no checking piece, so it
    // gives false.
    return engine().findCheckingPiece() != NoSquare && legalMoves(engine().sideToMove).empty();
}

} // namespace trivane::testing

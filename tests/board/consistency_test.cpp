// Random playouts that check the incremental state against a regeneration after every move
// and every undo, and that make-then-undo restores the position exactly.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "board/legality.h"
#include "board/makemove.h"
#include "game/notation.h"
#include "game/playmove.h"
#include "game/positions.h"
#include "game/snapshot.h"
#include "support/consistency.h"
#include "support/moves.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

struct Playout {
    // Only the pointer is kept, so the text has to outlive the list; string literals and the
    // global puzzle table both do.
    const char* name;
    std::string position;
    // Handed to setUpPosition unchanged. One board runs with 2 and again with 9, another with 0,
    // so the playouts meet the special move under different limits.
    int specialLimit;
};

std::vector<Playout> playouts() {
    std::vector<Playout> list = {
        {"knights inside", KnightsInsidePosition, 1},
        {"bishops inside", BishopsInsidePosition, 1},
        {"castling rows open",
         "K1c1 Q1b1 R1a1 R1d1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
         " k4b4 q4c4 r4a4 r4d4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4",
         1},
        {"promotions", "K1a1 P4a3 P4c3 P3d4 N2b2 B1c3\n k4d1 p1b2 p1c2 p2a2 n3c3 b3a1", 1},
        {"special moves limit 2",
         "K1a1 R1d1 P2a2 P2b2 N1c2\n k4d1 p3a4 p3b4 p3c4 p3d4 p3a3 p3c3 r4a4", 2},
        {"special moves limit 9",
         "K1a1 R1d1 P2a2 P2b2 N1c2\n k4d1 p3a4 p3b4 p3c4 p3d4 p3a3 p3c3 r4a4", 9},
        {"special moves limit 0", "K1a1 P2c2\n k4d1 p3a4 p3b4 p2b4 p3c3", 0},
        {"plane modes",
         "_R1a1 |Q2b2 K1d1 B1c3 _R3c1 Q2d4\n k4a4 |r4d4 _q3c3 n4b1 p3b3 |r2a3 q3d1 f", 1},
    };
    for (const BuiltInPuzzle& puzzle : builtInPuzzles)
        list.push_back({puzzle.description, puzzle.position, 1});
    return list;
}

// What the playouts went through, so that the test shows it covered the special rules.
struct Coverage {
    int promotions = 0;
    int castlings = 0;
    int specialMoves = 0;
    int planeMoves = 0;
    int captures = 0;
    int takeBacks = 0;
};
// Adds up over all playouts and seeds. Nothing resets it, so repeating the test in one process
// continues from the earlier counts.
Coverage coverage;

// Runs after the move has been made, when the board no longer shows the start square or a captured
// piece; the caller therefore passes both in.
void noteMove(const PieceRecord& piece, int from, int to, bool promoted, bool captured) {
    const int levelStep = levelOf(to) - levelOf(from);
    if (promoted) ++coverage.promotions;
    if (captured) ++coverage.captures;
    // A pawn that keeps its row and goes one level back, down for White and up for Black, has
    // castled: 2b2-1b2 gives a level step of -1.
    if (piece.letter == 'P' && rowOf(to) == rowOf(from) &&
        levelStep == (piece.side == White ? -1 : 1))
        ++coverage.castlings;
    // A level holds 16 squares, so this is Black's move straight down, as from 3a4 (35) to 2a4
    // (19).
    if (piece.letter == 'P' && piece.side == Black && to == from - 16) ++coverage.specialMoves;
    const int changed = (levelOf(to) != levelOf(from)) + (columnOf(to) != columnOf(from)) +
                        (rowOf(to) != rowOf(from));
    // A queen's diagonal changes two coordinates as well, so her move counts only when no clear
    // diagonal joins the squares. The mover already stands on the target, but the path tests
    // ignore both end squares.
    if ((piece.letter == 'R' || piece.letter == 'Q') && changed == 2 &&
        !(piece.letter == 'Q' && engine().diagonalPathClear(to, from, true)))
        ++coverage.planeMoves;
}

// Tries a move and one reply on the game line, checking the state after each step and that
// undoing both restores the position exactly.
void tryLine(const Move& move, std::mt19937& random) {
    const PositionCopy before = savePosition();
    const int lineTop = engine().gameLineTop;
    // Saved apart from the position copy, which does not compare this count: takeBackMove leaves
    // it raised, whereas undoRuledMove must bring it back.
    const int specialBefore = engine().specialMovesMade;
    SCOPED_TRACE(::testing::Message()
                 << "trial " << pieceText(*move.piece) << "-" << squareText(move.to));

    const bool captures = engine().squareTable[move.to].occupantIndex != NoOccupant;
    const RuledMove first = engine().makeRuledMove(*move.piece, move.to, RecordOnLine);
    noteMove(*move.piece, first.from, move.to, first.promoted, captures);
    EXPECT_CONSISTENT();
    if (first.result != KingCaptured) {
        // legalMoves would read lists that are not rebuilt here after the first move, so the
        // replies are drawn from targetMoves.
        const std::vector<Move> replies = targetMoves(move.piece->side ^ 1);
        if (!replies.empty()) {
            const Move reply = replies[random() % replies.size()];
            SCOPED_TRACE(::testing::Message()
                         << "reply " << pieceText(*reply.piece) << "-" << squareText(reply.to));
            const RuledMove second = engine().makeRuledMove(*reply.piece, reply.to, RecordOnLine);
            EXPECT_CONSISTENT();
            // Undoing goes in reverse order: the reply must be gone before the first move's record
            // fits the board again.
            engine().undoRuledMove(second);
            EXPECT_CONSISTENT();
        }
    }
    engine().undoRuledMove(first);
    EXPECT_CONSISTENT();
    EXPECT_EQ(describeDifferences(before, savePosition()), "");
    EXPECT_EQ(engine().gameLineTop, lineTop);
    EXPECT_EQ(engine().specialMovesMade, specialBefore);
}

TEST(Consistency, RandomPlayoutsKeepTheIncrementalStateExact) {
    for (const Playout& playout : playouts()) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(::testing::Message() << playout.name << ", seed " << seed);
            setUpPosition(playout.position, playout.specialLimit);
            ASSERT_CONSISTENT();
            // The standard fixes the generator's output, and indices are taken with % instead of a
            // distribution, so a failing seed replays the same moves.
            std::mt19937 random(seed);
            for (int ply = 0; ply < 80 && engine().historyCount < 200; ++ply) {
                SCOPED_TRACE(::testing::Message()
                             << "ply " << ply << " " << engine().currentPositionText);
                const std::vector<Move> moves = legalMoves(engine().sideToMove);
                if (moves.empty()) break;
                for (int trial = 0; trial < 4; ++trial)
                    tryLine(moves[random() % moves.size()], random);
                // Failed EXPECT checks do not stop a trial, so the test ends here before a damaged
                // state can cause misleading failures on later plies.
                if (::testing::Test::HasFailure()) return;

                const Move chosen = moves[random() % moves.size()];
                makePlayedMove(*chosen.piece, chosen.to);
                ASSERT_CONSISTENT();
                finishTurn();
                if (random() % 8 == 0) {
                    ++coverage.takeBacks;
                    engine().takeBackMove();
                    ASSERT_CONSISTENT();
                    // The next ply reads sideToMove again, so the turn is flipped by hand to match
                    // the position restored by the take-back.
                    engine().sideToMove = static_cast<std::uint8_t>(engine().sideToMove ^ 1);
                }
                // The old value is copied before it is overwritten. The search for a checker looks
                // at the king of the side to move, so it has to follow the turn change above.
                engine().previousCheckingSquare = engine().checkingSquare;
                engine().checkingSquare = static_cast<std::uint8_t>(engine().findCheckingPiece());
                engine().buildLegalTargets();
            }
        }
    }
    // Without these checks the test could pass without ever reaching a special rule. Apart from
    // take-backs, the counts come from the first moves of trials, not from replies or the moves
    // played on.
    EXPECT_GT(coverage.promotions, 0);
    EXPECT_GT(coverage.castlings, 0);
    EXPECT_GT(coverage.specialMoves, 0);
    EXPECT_GT(coverage.planeMoves, 0);
    EXPECT_GT(coverage.captures, 0);
    EXPECT_GT(coverage.takeBacks, 0);
    std::printf("covered: %d promotions, %d castlings, %d special moves, %d plane moves, "
                "%d captures, %d take-backs\n",
                coverage.promotions, coverage.castlings, coverage.specialMoves, coverage.planeMoves,
                coverage.captures, coverage.takeBacks);
}

} // namespace
} // namespace trivane

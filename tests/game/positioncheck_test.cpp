// The attacks decided from piece records alone agree with the marks the engine keeps, and the
// position-text checks built on them refuse what no game can reach.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gamethread_fixture.h"

#include "board/legality.h"
#include "board/position.h"
#include "game/notation.h"
#include "game/positioncheck.h"
#include "game/positions.h"
#include "search/root.h"
#include "support/consistency.h"
#include "support/moves.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

// The pieces on the board as plain records.
std::vector<PlacedPiece> placedPieces() {
    std::vector<PlacedPiece> pieces;
    for (int side = White; side <= Black; ++side)
        for (const PieceRecord& piece : engine().pieceTable[side]) {
            if (piece.value == 0) break;
            if (!piece.offBoard)
                pieces.push_back({piece.letter, piece.side, piece.square, piece.mode});
        }
    return pieces;
}

// Every square and side where the records and the marks disagree, one line each.
std::string attackDifferences() {
    const std::vector<PlacedPiece> pieces = placedPieces();
    SquareSet occupied;
    for (const PlacedPiece& piece : pieces) occupied.add(piece.square);
    SquareSet attacked[SideCount];
    for (const PlacedPiece& piece : pieces)
        attacked[piece.side] = attacked[piece.side] | attackedSquares(piece, occupied);
    std::string differences;
    for (int side = White; side <= Black; ++side)
        for (int square = 0; square < SquareCount; ++square) {
            const bool byMarks = !engine().isSquareSafe(side ^ 1, square);
            if (attacked[side].contains(square) != byMarks)
                differences += std::string(side == White ? "White" : "Black") + " on " +
                               squareText(square) + (byMarks ? " only by marks\n" : " only here\n");
        }
    return differences;
}

// Random games from positions with every kind of piece and all three plane modes: after every
// move the attacks of both sides match the square table's marks on all 64 squares.
TEST(PositionCheck, AttacksMatchTheMarksThroughRandomGames) {
    std::vector<std::string> starts = {
        KnightsInsidePosition,
        BishopsInsidePosition,
        "_R1a1 |Q2b2 K1d1 B1c3 _R3c1 Q2d4\n k4a4 |r4d4 _q3c3 n4b1 p3b3 |r2a3 q3d1 f",
        "K1a1 P4a3 P4c3 P3d4 N2b2 B1c3\n k4d1 p1b2 p1c2 p2a2 n3c3 b3a1",
        "|R2b2 _Q3c3 K1a1 P2d2\n k4d4 _r3a2 |q2c4 b1b4 p3b3",
    };
    for (const BuiltInPuzzle& puzzle : builtInPuzzles) starts.push_back(puzzle.position);
    constexpr int GamesPerStart = 3;
    constexpr int MovesPerGame = 40;
    int positions = 0;
    for (const std::string& start : starts) {
        for (int seed = 1; seed <= GamesPerStart; ++seed) {
            SCOPED_TRACE(start + ", seed " + std::to_string(seed));
            engine().sideToMove = White;
            setUpPosition(start);
            std::mt19937 random(seed);
            for (int move = 0; move < MovesPerGame; ++move) {
                ASSERT_EQ(attackDifferences(), "") << "after " << move << " moves";
                ++positions;
                engine().buildLegalTargets();
                const std::vector<Move> moves = legalMoves(engine().sideToMove);
                if (moves.empty()) break;
                const Move& chosen = moves[random() % moves.size()];
                playMove(*chosen.piece, chosen.to);
            }
        }
    }
    EXPECT_GT(positions, 500);
}

TEST(PositionCheck, PlanePathsFollowTheModeAndStopAtTheTurningSquare) {
    struct Case {
        PlacedPiece rook;
        std::vector<int> blockers;
        int square;
        bool attacked;
    } cases[] = {
        // From 1a1 the horizontal mode turns within level 1, the frontal mode climbs the
        // front row, the side mode climbs column a.
        {{'R', White, 0, ModeHorizontal}, {}, squareOf("1c3"), true},
        {{'R', White, 0, ModeHorizontal}, {}, squareOf("2b1"), false},
        {{'R', White, 0, ModeFrontal}, {}, squareOf("2b1"), true},
        {{'R', White, 0, ModeFrontal}, {}, squareOf("1c3"), false},
        {{'R', White, 0, ModeSide}, {}, squareOf("3a2"), true},
        {{'R', White, 0, ModeSide}, {}, squareOf("2b1"), false},
        // An occupied turning square closes every path through it; a piece on the second
        // leg is reached, the squares behind it are not.
        {{'R', White, 0, ModeHorizontal}, {squareOf("1c1")}, squareOf("1c3"), false},
        {{'R', White, 0, ModeHorizontal}, {squareOf("1c2")}, squareOf("1c2"), true},
        {{'R', White, 0, ModeHorizontal}, {squareOf("1c2")}, squareOf("1c3"), false},
        {{'R', White, 0, ModeHorizontal}, {squareOf("1b1")}, squareOf("1c3"), false},
        // A queen adds the diagonals of its three planes to the rook's paths.
        {{'Q', Black, 0, ModeHorizontal}, {}, squareOf("3a3"), true},
        {{'Q', Black, 0, ModeHorizontal}, {squareOf("2a2")}, squareOf("3a3"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.rook.letter) + " mode " + std::to_string(c.rook.mode) +
                     " to " + squareText(c.square));
        SquareSet occupied;
        occupied.add(c.rook.square);
        for (int blocker : c.blockers) occupied.add(blocker);
        EXPECT_EQ(attackedSquares(c.rook, occupied).contains(c.square), c.attacked);
    }
}

// The file readers check texts on the user-interface thread while a game thread searches: the
// validator must read nothing the search writes (the thread sanitizer run shows any such read).
class ValidatorDuringAGame : public GameThreadTest {};

TEST_F(ValidatorDuringAGame, GivesTheSameAnswersWhileTheComputerSearches) {
    engine().rootSearchRoutine = standardRootSearch;
    startGame("", false, false, 11);
    const bool searching = engine().waitForFlags(Patience, [] {
        return outletRecord().lastStatus().find("(computer's)") != std::string::npos;
    });
    ASSERT_TRUE(searching);
    constexpr int Rounds = 200;
    for (int round = 0; round < Rounds; ++round) {
        EXPECT_FALSE(validatePositionText(KnightsInsidePosition).has_value());
        EXPECT_FALSE(validatePositionText("R4d4 K1c1\n k4b4", Black).has_value());
        EXPECT_TRUE(validatePositionText("R4d4 K1c1\n k4b4").has_value());
        EXPECT_TRUE(validatePositionText("K1a1 P4b4\n k3d1").has_value());
    }
    EXPECT_EQ(engine().threadFinished, 0); // the game was still running throughout
}

} // namespace
} // namespace trivane

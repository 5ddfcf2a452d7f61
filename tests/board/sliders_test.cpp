#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/generators.h"
#include "board/makemove.h"
#include "dialogs/debuglog.h"
#include "support/consistency.h"
#include "support/debuglog_fixture.h"
#include "support/moves.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using testing::pieceAt;
using testing::positionIsConsistent;
using testing::setUpPosition;
using testing::squareOf;

// Splits "1a1 2b3 ..." into squares.
std::vector<int> squares(const std::string& list) {
    std::vector<int> result;
    for (std::size_t i = 0; i + 3 <= list.size(); i += 4)
        result.push_back(squareOf(list.substr(i, 3)));
    return result;
}

// One character per status: '.' empty, 'x' capture, 'o' own, '-' shadowed, 'd' duplicate.
char statusCode(std::int8_t status) {
    switch (status) {
    case StatusEmpty:
        return '.';
    case StatusCapture:
        return 'x';
    case StatusOwn:
        return 'o';
    case StatusShadowed:
        return '-';
    case StatusDuplicate:
        return 'd';
    default:
        return '?';
    }
}

std::string statusCodes(const PieceRecord& piece, int first, int end) {
    std::string codes;
    for (int n = first; n < end; ++n) codes += statusCode(piece.statuses[n]);
    return codes;
}

std::uint8_t markOf(const PieceRecord& piece, int square) {
    return engine().squareTable[square].marks[piece.side][piece.index];
}

int countMoveStatuses(const PieceRecord& piece) {
    int moves = 0;
    for (int n = 0; piece.targets[n] != EndOfList; ++n) moves += isMoveStatus(piece.statuses[n]);
    return moves;
}

// Kings on 4d4 and 4c3 stay off every line, diagonal and plane used below.
constexpr const char* KingsAway = " K4d4\n k4c3";

const char* const Rook1a1Lines = "2a1 3a1 4a1 1a2 1a3 1a4 1b1 1c1 1d1 ";
const char* const Rook1a1Plane = "1b2 1b3 1b4 1c2 1c3 1c4 1d2 1d3 1d4 ";

TEST(Sliders, RookOnCornerSquareInHorizontalMode) {
    struct Case {
        std::string text;
        const char* lines;
        const char* plane;
        int mobility;
    } cases[] = {
        {std::string("R1a1") + KingsAway, ".........", ".........", 18},
        // An own piece on the first leg blocks the line beyond it and every plane path.
        {std::string("R1a1 B1b1") + KingsAway, "......o--", "---------", 6},
        // An enemy on a plane square can be taken; the path beyond it is shadowed.
        {std::string("R1a1") + KingsAway + " b1b2", ".........", "x--......", 16},
    };
    const std::vector<int> expectedTargets = squares(std::string(Rook1a1Lines) + Rook1a1Plane);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        setUpPosition(c.text);
        const PieceRecord& rook = pieceAt("1a1");
        for (int n = 0; n < 18; ++n) EXPECT_EQ(rook.targets[n], expectedTargets[n]) << n;
        EXPECT_EQ(rook.targets[18], EndOfList);
        EXPECT_EQ(statusCodes(rook, 0, 9), c.lines);
        EXPECT_EQ(statusCodes(rook, 9, 18), c.plane);
        EXPECT_EQ(rook.mobility, c.mobility);
        for (int n = 0; n < 18; ++n) {
            const std::uint8_t reached = n < 9 ? MarkReach : MarkPlane;
            EXPECT_EQ(markOf(rook, rook.targets[n]),
                      rook.statuses[n] == StatusShadowed ? 0 : reached)
                << squareText(rook.targets[n]);
        }
    }
}

TEST(Sliders, RookLineAndPlaneOrderInEveryMode) {
    struct Case {
        const char* token;
        const char* plane;
    } cases[] = {
        {"R2b2", "2a1 2a3 2a4 2c1 2c3 2c4 2d1 2d3 2d4 "},  // level: sideways, then rows
        {"_R2b2", "1a2 3a2 4a2 1c2 3c2 4c2 1d2 3d2 4d2 "}, // frontal: sideways, then levels
        {"|R2b2", "1b1 3b1 4b1 1b3 3b3 4b3 1b4 3b4 4b4 "}, // side: rows, then levels
    };
    const std::vector<int> lines = squares("1b2 3b2 4b2 2b1 2b3 2b4 2a2 2c2 2d2 ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        setUpPosition(std::string(c.token) + KingsAway);
        const PieceRecord& rook = pieceAt("2b2");
        const std::vector<int> plane = squares(c.plane);
        for (int n = 0; n < 9; ++n) EXPECT_EQ(rook.targets[n], lines[n]) << n;
        for (int n = 0; n < 9; ++n) EXPECT_EQ(rook.targets[9 + n], plane[n]) << n;
        EXPECT_EQ(rook.mobility, 18);
    }
}

TEST(Sliders, BishopStopsAtTheFirstPieceOfEachRay) {
    setUpPosition(std::string("B2b2 B2a1") + KingsAway + " b2c3");
    const PieceRecord& bishop = pieceAt("2b2");
    struct Expect {
        const char* square;
        std::int8_t status;
        std::uint8_t mark;
    } expects[] = {
        {"2a1", StatusOwn, MarkReach},   {"2c3", StatusCapture, MarkReach},
        {"2d4", StatusShadowed, 0},      {"2c1", StatusEmpty, MarkReach},
        {"3c2", StatusEmpty, MarkReach}, {"4d2", StatusEmpty, MarkReach},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.square);
        int n = 0;
        while (bishop.targets[n] != EndOfList && bishop.targets[n] != squareOf(e.square)) ++n;
        ASSERT_NE(bishop.targets[n], EndOfList);
        EXPECT_EQ(bishop.statuses[n], e.status);
        EXPECT_EQ(markOf(bishop, squareOf(e.square)), e.mark);
    }
    EXPECT_EQ(bishop.mobility, 13); // 15 diagonal squares less the own piece and 2d4
}

// Plane order of a queen on 2b2 in mode 0: 2a1 2a3 2a4 2c1 2c3 2c4 2d1 2d3 2d4; 2a1, 2a3, 2c1,
// 2c3 and 2d4 lie on its diagonals.
TEST(Sliders, QueenCountsEverySquareOnce) {
    struct Case {
        std::string text;
        const char* plane;
        int mobility;
        std::uint8_t markOn2c1; // the plane bit stays exactly while the plane path is open
    } cases[] = {
        {std::string("Q2b2") + KingsAway, "dd.dd...d", 28, MarkQueenReach | MarkPlane},
        // With the first leg blocked on 2c2, the squares its diagonals reach stay duplicates.
        {std::string("Q2b2") + KingsAway + " b2c2", "dd.dd---d", 24, MarkQueenReach},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        setUpPosition(c.text);
        const PieceRecord& queen = pieceAt("2b2");
        EXPECT_EQ(statusCodes(queen, 9, 18), c.plane);
        EXPECT_EQ(queen.mobility, c.mobility);
        EXPECT_EQ(countMoveStatuses(queen), c.mobility);
        std::vector<int> counted(SquareCount, 0);
        for (int n = 0; queen.targets[n] != EndOfList; ++n)
            if (isMoveStatus(queen.statuses[n])) ++counted[queen.targets[n]];
        for (int s = 0; s < SquareCount; ++s) EXPECT_LE(counted[s], 1) << squareText(s);
        EXPECT_EQ(markOf(queen, squareOf("2a1")), MarkQueenReach | MarkPlane);
        EXPECT_EQ(markOf(queen, squareOf("2c1")), c.markOn2c1);
    }
}

TEST(Sliders, ModeAfterMove) {
    struct Case {
        char letter;
        const char* from;
        const char* to;
        std::uint8_t before;
        std::uint8_t after;
    } cases[] = {
        {'R', "1a1", "1a3", ModeHorizontal, ModeFrontal}, // row changed
        {'R', "1a1", "3a1", ModeSide, ModeHorizontal},    // level changed
        {'R', "1a1", "1c1", ModeFrontal, ModeSide},       // column changed
        {'R', "1a1", "1c3", ModeFrontal, ModeFrontal},    // plane move
        {'Q', "2b2", "3c2", ModeSide, ModeSide},          // diagonal move
        {'Q', "2b2", "2b4", ModeHorizontal, ModeFrontal},
        {'K', "1a1", "1a2", ModeHorizontal, ModeHorizontal}, // only rooks and queens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + c.from + "-" + c.to);
        PieceRecord piece{};
        piece.letter = c.letter;
        piece.mode = c.before;
        setModeAfterMove(piece, squareOf(c.from), squareOf(c.to));
        EXPECT_EQ(piece.mode, c.after);
    }
}

// --- The incremental state against a regeneration --------------------------------------------

struct PlayedMove {
    PieceRecord* mover;
    int from;
    int to;
    std::uint8_t modeBefore;
    PieceRecord* captured;
};

// Plays a move the way the turn loop does (mode first, then makeMove) without recording it, so
// that lines may run longer than the game line holds.
PlayedMove play(PieceRecord& mover, int to) {
    PlayedMove move{&mover, mover.square, to, mover.mode, engine().pieceOn(to)};
    setModeAfterMove(mover, move.from, to);
    engine().makeMove(mover, to, RecordNothing, move.from, NotPromoted);
    return move;
}

// Moves back, restores the mode and puts a captured piece back.
void undo(const PlayedMove& move) {
    move.mover->mode = move.modeBefore;
    engine().makeMove(*move.mover, move.from, RecordNothing, EndOfList, NotPromoted);
    if (move.captured) {
        move.captured->square = OffBoard;
        engine().makeMove(*move.captured, move.to, RecordNothing, EndOfList, NotPromoted);
    }
}

bool isTarget(const PieceRecord& piece, int square) {
    for (int n = 0; piece.targets[n] != EndOfList; ++n)
        if (piece.targets[n] == square && isMoveStatus(piece.statuses[n])) return true;
    return false;
}

// Positions with every mode, lines that are blocked and discovered, and queens whose planes
// cross their diagonals.
const char* const crowdedPositions[] = {
    "Q2b2 R1a1 _R3c3 |R4d1 B1d4 B4a2 K1c1\n k4b4 |q3b2 _r2d2 r4a4 b3a1 b2c4",
    "R1a1 R1a3 _Q1a4 B2b2 |R2a2 K1d4\n k4d4 r4a1 |q4a3 b3b3 _r3a2 b3c1",
    "B1d2 B1a2 N1c2 N1b2 Q1b1 R1a1 R1d1 K1c1\n b4d3 b4a3 n4c3 n4b3 q4c4 r4a4 r4d4 k4b4",
    "|Q2c3 _Q3b2 R2a4 |R2d1 K1a1\n _q2b3 |q3c2 r3d4 _r3a1 b2d2 k4d1",
};

TEST(SlidersIncremental, ScriptedMovesMatchRegeneration) {
    struct Case {
        std::string text;
        std::vector<const char*> moves; // "from-to", each a target of the mover
    } cases[] = {
        // The bishop leaves the rook's first leg, opening all nine plane squares, and comes back;
        // the other rook is discovered behind the rook that steps off the row axis.
        {std::string("R1a1 B1b1 R1a3") + KingsAway,
         {"1b1-2c1", "1a3-1b3", "2c1-1b1", "1b3-1c3", "1a1-1a4"}},
        // Pieces arrive on a diagonal square of the queen while its plane path is blocked, so the
        // plane entry there and behind it changes between duplicate and shadowed; then the first
        // leg opens, a rook enters a second leg, and the queen captures along its plane path.
        {std::string("Q2b2 B1d3") + KingsAway + " b3d3 r4c2",
         {"4c2-2c2", "1d3-2c3", "2c3-1d3", "3d3-2c3", "2c2-2d2", "2c3-3d3", "2d2-2d3", "2b2-2d3"}},
        // Rooks change mode with every straight move and are then generated in the new plane.
        {std::string("R1a1 _R2b2") + KingsAway + " |r3c3",
         {"1a1-1a3", "2b2-3b2", "3c3-3c1", "1a3-1c3", "3b2-3b3", "3c1-1c1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        setUpPosition(c.text);
        const testing::PositionCopy start = testing::savePosition();
        std::vector<PlayedMove> played;
        for (const char* text : c.moves) {
            SCOPED_TRACE(text);
            const std::string move(text);
            const int from = squareOf(move.substr(0, 3)), to = squareOf(move.substr(4, 3));
            PieceRecord* mover = engine().pieceOn(from);
            ASSERT_NE(mover, nullptr);
            ASSERT_TRUE(isTarget(*mover, to));
            played.push_back(play(*mover, to));
            ASSERT_TRUE(positionIsConsistent());
        }
        while (!played.empty()) {
            undo(played.back());
            played.pop_back();
            ASSERT_TRUE(positionIsConsistent());
        }
        EXPECT_EQ(testing::describeDifferences(start, testing::savePosition()), "");
    }
}

// Random playouts of pseudo-legal moves (kings are never captured), checked after every move
// and every undo; undoing everything gives the starting position back exactly.
TEST(SlidersIncremental, RandomPlayoutsMatchRegeneration) {
    constexpr int Plies = 120;
    constexpr int Seeds = 6;
    for (const char* text : crowdedPositions) {
        for (int seed = 1; seed <= Seeds; ++seed) {
            SCOPED_TRACE(std::string(text) + " seed " + std::to_string(seed));
            setUpPosition(text);
            const testing::PositionCopy start = testing::savePosition();
            std::mt19937 random(seed);
            std::vector<PlayedMove> played;
            int side = engine().sideToMove;
            for (int ply = 0; ply < Plies; ++ply, side ^= 1) {
                std::vector<std::pair<PieceRecord*, int>> moves;
                for (PieceRecord& piece : engine().pieceTable[side]) {
                    if (piece.value == 0) break;
                    if (piece.offBoard) continue;
                    for (int n = 0; piece.targets[n] != EndOfList; ++n) {
                        const PieceRecord* victim = engine().pieceOn(piece.targets[n]);
                        if (isMoveStatus(piece.statuses[n]) && !(victim && victim->letter == 'K'))
                            moves.emplace_back(&piece, piece.targets[n]);
                    }
                }
                if (moves.empty()) break;
                const auto& [mover, to] = moves[random() % moves.size()];
                played.push_back(play(*mover, to));
                ASSERT_TRUE(positionIsConsistent()) << "after " << pieceText(*mover);
            }
            while (!played.empty()) {
                undo(played.back());
                played.pop_back();
                ASSERT_TRUE(positionIsConsistent());
            }
            EXPECT_EQ(testing::describeDifferences(start, testing::savePosition()), "");
        }
    }
}

// --- Impossible modes -------------------------------------------------------------------------

class SlidersIllegalMode : public ::testing::Test {
protected:
    std::string log() const { return debugLog.text(); }
    testing::ScopedDebugLog debugLog;
};

TEST_F(SlidersIllegalMode, GenerationEndsTheProgram) {
    setUpPosition(std::string("R1a1") + KingsAway);
    PieceRecord& rook = pieceAt("1a1");
    rook.mode = ModeCount;
    EXPECT_DEATH(engine().generateRook(rook), "");
    EXPECT_NE(log().find("illegal mode"), std::string::npos);
}

TEST_F(SlidersIllegalMode, UpdateIsAbandonedAndLogged) {
    setUpPosition(std::string("R1a1") + KingsAway);
    PieceRecord& rook = pieceAt("1a1");
    const PieceRecord before = rook;
    rook.mode = ModeCount;
    engine().squareTable[squareOf("1c2")].occupantSide = Black; // a plane square gains a piece
    rook.updateSquare(engine(), rook, squareOf("1c2"));
    EXPECT_EQ(statusCodes(rook, 9, 18), statusCodes(before, 9, 18));
    EXPECT_EQ(rook.mobility, before.mobility);
    EXPECT_NE(log().find("illegal mode"), std::string::npos);
}

} // namespace
} // namespace trivane

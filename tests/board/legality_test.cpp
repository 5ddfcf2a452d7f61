// Attacks, check, legal-target lists with their end codes, the user interface's view of a
// piece, the path tests, the reach sets and fork values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/legality.h"
#include "board/makemove.h"
#include "game/notation.h"
#include "game/snapshot.h"
#include "support/consistency.h"
#include "support/moves.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

// Sets a position up with White to move unless the text says otherwise (the reader only ever
// switches the side to Black).
void setUp(const char* text) {
    engine().sideToMove = White;
    setUpPosition(text);
}

// A legalTargets list as text: "2a3 2c3+ ... |253", '+' marking a capture square (bit 6).
std::string legalText(const PieceRecord& piece) {
    std::string text;
    int k = 0;
    for (; k < TargetCapacity - 1 && piece.legalTargets[k] < LegalCodeFirst; ++k) {
        text += squareText(piece.legalTargets[k]);
        if (piece.legalTargets[k] & LegalCaptureSquareFlag) text += '+';
        text += ' ';
    }
    return text + "|" + std::to_string(piece.legalTargets[k]);
}

// Occupancy with only the given squares taken, for the path tests.
void occupyOnly(const std::vector<const char*>& squares) {
    engine().occupancy.fill(0);
    for (const char* square : squares) engine().occupancy[squareOf(square)] = 1;
}

TEST(LegalTargets, StandardPositionHas26MovesAnd749AtDepthTwo) {
    setUp(KnightsInsidePosition);
    const std::vector<Move> white = legalMoves(White);
    EXPECT_EQ(white.size(), 26u);

    // Black's replies, counted from the lists rebuilt after each White move; building them makes
    // trial moves (captures among them), which must leave the position exactly as it was.
    std::size_t replies = 0;
    for (const Move& move : white) {
        SCOPED_TRACE(std::string(pieceText(*move.piece)) + "-" + squareText(move.to));
        const RuledMove played = engine().makeRuledMove(*move.piece, move.to, RecordOnLine);
        const PositionCopy before = savePosition();
        const int lineTop = engine().gameLineTop;
        engine().buildLegalTargets();
        EXPECT_EQ(describeDifferences(before, savePosition()), "");
        EXPECT_EQ(engine().gameLineTop, lineTop);
        replies += legalMoves(Black).size();
        engine().undoRuledMove(played);
    }
    EXPECT_EQ(replies, 749u);
    EXPECT_CONSISTENT();
}

struct ListCase {
    const char* name;
    const char* position;
    const char* square;
    const char* expected; // legalText of the piece on square
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class LegalList : public ::testing::TestWithParam<ListCase> {};

TEST_P(LegalList, MatchesTheRules) {
    const ListCase& c = GetParam();
    setUp(c.position);
    EXPECT_EQ(legalText(pieceAt(c.square)), c.expected);
}

// The Black rook on 1a4 in horizontal mode reaches 1d1 by 1b4 1c4 1d4 (turning) 1d3 1d2; a
// Black rook on 4a1 checks 1a1 down the a-file.
INSTANTIATE_TEST_SUITE_P(
    Pins, LegalList,
    ::testing::Values(ListCase{"bishop on the plane path cannot keep it blocked",
                               "K1d1 B1d2 P1c3\n r1a4 k4a1", "1d2", "|252"},
                      ListCase{"rook on the plane path stays on its legs or takes the rook",
                               "K1d1 R1d3\n r1a4 k4a1", "1d3", "1d2 1d4 1c4 1b4 1a4 |255"},
                      ListCase{"king keeps off the rook's plane, behind the pinned rook is safe",
                               "K1d1 R1d3\n r1a4 k4a1", "1d1", "1d2 2c1 2d1 |255"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    InCheck, LegalList,
    ::testing::Values(
        ListCase{"rook can only block", "K1a1 R2d1 N1d4 P2c3\n r4a1 k4d4", "2d1", "2a1 |253"},
        ListCase{"knight cannot help", "K1a1 R2d1 N1d4 P2c3\n r4a1 k4d4", "1d4", "|253"},
        ListCase{"pawn lists no capture square while in check", "K1a1 R2d1 N1d4 P2c3\n r4a1 k4d4",
                 "2c3", "|253"},
        ListCase{"king steps off the file, never onto it", "K1a1 R2d1 N1d4 P2c3\n r4a1 k4d4", "1a1",
                 "1a2 1b1 1b2 2b1 |253"},
        ListCase{"boxed king has no escape", "K1a1 N1a2 N1b1 B1b2 B2b1\n r4a1 k4d4", "1a1", "|253"},
        ListCase{"bishop blocks the check", "K1a1 N1a2 N1b1 B1b2 B2b1\n r4a1 k4d4", "2b1",
                 "3a1 |253"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Blocked, LegalList,
    ::testing::Values(
        ListCase{"pawn blocked in front keeps its capture squares", "K1a1 P2b2 N2b3 N3b1\n k4d4",
                 "2b2", "2a3+ 2c3+ 3a1+ 3c1+ |254"},
        // Every step of the king is attacked: skipped, not refused, so the list ends normally.
        ListCase{"king hemmed in by attacks", "K1a1\n r2d2 _r1c2 n1c3 k4d4", "1a1", "|255"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(LegalTargets, CapturedPieceIsShownOffTheBoardAndBlocked) {
    // White's missing pieces are set up as captured.
    setUp("K1a1 Q1b1\n k4d4");
    const PieceRecord* captured = nullptr;
    for (const PieceRecord& piece : engine().pieceTable[White])
        if (piece.value != 0 && piece.offBoard) captured = &piece;
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->shownSquare, OffBoardShown);
    EXPECT_EQ(legalText(*captured), "|254");
    EXPECT_EQ(pieceAt("1b1").shownSquare, squareOf("1b1"));
}

TEST(Attacks, QueenGuardedPieceIsAttacked) {
    struct Case {
        const char* position;
        std::uint8_t queenMark; // the queen's mark on 1b2
    };
    // The queen on 3d2 guards its knight along the frontal diagonal 2c2; in frontal mode its
    // plane path 3b2 2b2 adds the plane bit.
    for (const Case& c : {Case{"K1a1\n n1b2 q3d2 k4d4", 4}, Case{"K1a1\n n1b2 _q3d2 k4d4", 12}}) {
        SCOPED_TRACE(c.position);
        setUp(c.position);
        ASSERT_EQ(engine().squareTable[squareOf("1b2")].marks[Black][pieceAt("3d2").index],
                  c.queenMark);
        EXPECT_FALSE(engine().isSquareSafe(White, squareOf("1b2")));
        const std::string kingList = legalText(pieceAt("1a1"));
        EXPECT_EQ(kingList.find("1b2"), std::string::npos) << kingList;
        EXPECT_NE(kingList.find("1b1"), std::string::npos) << kingList;
    }
}

TEST(Attacks, PawnAttacksOnlyItsCaptureSquares) {
    // Black pawn on 3b3: advances to 3b2 and 2b4, captures beside them on 3a2 and 2c4, castles
    // to 4a3 4b3 4c3 and watches 4d3 beside 4c3.
    setUp("K4a4\n p3b3 k1d1");
    const int pawn = pieceAt("3b3").index;
    struct Case {
        const char* square;
        std::uint8_t mark;
        bool safe;
    };
    for (const Case& c : {Case{"3b2", MarkPawnAdvance, true}, Case{"2b4", MarkPawnAdvance, true},
                          Case{"4d3", MarkCastleWatch, true}, Case{"3a2", MarkPawnAttack, false},
                          Case{"2c4", MarkPawnAttack, false}}) {
        SCOPED_TRACE(c.square);
        ASSERT_EQ(engine().squareTable[squareOf(c.square)].marks[Black][pawn], c.mark);
        EXPECT_EQ(engine().isSquareSafe(White, squareOf(c.square)), c.safe);
    }
    EXPECT_FALSE(engine().isSquareSafe(White, NoSquare));
    EXPECT_FALSE(engine().isSquareSafe(White, OffBoard));
}

TEST(Attacks, CheckingPieceIsTheLowestIndexAttackerOfTheKingToMove) {
    struct Case {
        const char* position;
        const char* checker; // nullptr: not in check
    };
    // Bishop 1c3 and rook 4a1 both attack 1a1.
    for (const Case& c :
         {Case{"K1a1\n k4d4 b1c3 r4a1", "1c3"}, Case{"K1a1\n k4d4 r4a1 b1c3", "4a1"},
          Case{"K1a1\n k4d4", nullptr}, Case{"K1a1\n k4d4 b1c3 f", nullptr}}) {
        SCOPED_TRACE(c.position);
        setUp(c.position);
        EXPECT_EQ(engine().findCheckingPiece(), c.checker ? squareOf(c.checker) : NoSquare);
    }
}

TEST(CollectPieceTargets, LetterFollowsModeColourAndTurn) {
    struct Case {
        const char* position;
        const char* square;
        char displayLetter;
        int result;
    };
    const char* mateInOne =
        "B2c2 B1a2 N2a2 N2d2 Q1b1 R1a1 _R1d4 K1c1 P1b2 P2b2 P3b4 P2d3 P2a1 P2b1 P2c1 P2d1\n"
        " b4b1 b4c1 n4a2 n4b3 |q4d4 r4a4 _r4d1 k4b4 p3a1 p3d3 p3a3 p3c4 p2d4 ";
    for (const Case& c : {
             Case{mateInOne, "1d4", 'S', 'S'},
             Case{mateInOne, "4d4", 'm', 'm'},
             Case{mateInOne, "4d1", 's', 's'},
             Case{"K1a1 N2b2\n k4d4 n3c3", "2b2", 'N', 'N'},
             Case{"K1a1 N2b2\n k4d4 n3c3", "3c3", 'n', 'n'},
             Case{"K1a1 N2b2\n k4d4 n3c3 f", "2b2", 'N', 'n'},
             Case{"K1a1 N2b2\n k4d4 n3c3 f", "3c3", 'n', 'N'},
             Case{"K1a1 Q2b2\n k4d4 |q3c3 f", "3c3", 'm', 'M'},
             Case{"K1a1 _Q2b2\n k4d4", "2b2", 'O', 'O'},
             Case{"K1a1 |R2b2\n k4d4", "2b2", 'T', 'T'},
         }) {
        SCOPED_TRACE(::testing::Message() << c.position << " @" << c.square);
        setUp(c.position);
        PieceTargetsInfo info;
        EXPECT_EQ(engine().collectPieceTargets(squareOf(c.square), true, false, &info), c.result);
        EXPECT_EQ(info.displayLetter, c.displayLetter);
    }
}

TEST(CollectPieceTargets, CodesForPiecesThatCannotMove) {
    struct Case {
        const char* position;
        const char* square;
        int collected; // with collect
        int canMove;   // without collect
    };
    for (const Case& c : {
             Case{"K1b1 R1a1 P1a2 B2a1\n k4d4", "1a1", 255, 255},         // completely blocked
             Case{"K1a1 P2b2 N2b3 N3b1\n k4d4", "2b2", 255, 0},           // capture squares only
             Case{"K1a1 R2d1 N1d4\n r4a1 k4d4", "1d4", 254, 0},           // in check, cannot help
             Case{"K1a1 N1a2 N1b1 B1b2 B2b1\n r4a1 k4d4", "1a1", 253, 0}, // king cannot escape
             Case{"K1d1 B1d2 P1c3\n r1a4 k4a1", "1d2", 252, 0},           // would expose the king
             Case{"K1a1 R2d1 N1d4\n r4a1 k4d4", "2d1", 'R', 1},           // blocks the check
             Case{"K1a1 R2d1 N1d4\n r4a1 k4d4", "2c2", 0, 0},             // no piece there
         }) {
        SCOPED_TRACE(::testing::Message() << c.position << " @" << c.square);
        setUp(c.position);
        EXPECT_EQ(engine().collectPieceTargets(squareOf(c.square), true, false, nullptr),
                  c.collected);
        EXPECT_EQ(engine().collectPieceTargets(squareOf(c.square), false, false, nullptr),
                  c.canMove);
    }
    EXPECT_EQ(engine().collectPieceTargets(NoSquare, true, false, nullptr), 0);
    EXPECT_EQ(engine().collectPieceTargets(-1, true, false, nullptr), 0);
}

TEST(CollectPieceTargets, FillsAndAccumulatesTheTargetList) {
    // Knights on 1b1 and 1d1 share 1c3, 2b3 and 2d3.
    setUp("K1a1 N1b1 N1d1\n k4d4");
    auto listed = [] {
        return std::vector<int>(engine().targetList, engine().targetList + engine().targetCount);
    };

    ASSERT_EQ(engine().collectPieceTargets(squareOf("1b1"), true, false, nullptr), 'N');
    EXPECT_EQ(listed(), (std::vector<int>{squareOf("1a3"), squareOf("1c3"), squareOf("1d2"),
                                          squareOf("2b3"), squareOf("2d1"), squareOf("2d3")}));
    ASSERT_EQ(engine().collectPieceTargets(squareOf("1d1"), true, true, nullptr), 'N');
    std::vector<int> both = listed();
    EXPECT_EQ(both.size(), 8u);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(std::adjacent_find(both.begin(), both.end()), both.end());

    ASSERT_EQ(engine().collectPieceTargets(squareOf("1d1"), true, false, nullptr), 'N');
    EXPECT_EQ(engine().targetCount, 5);
}

TEST(CollectPieceTargets, CastlingHintForPawnsThatCanCastle) {
    setUp("K1a1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
          " k4d4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4");
    struct Case {
        const char* square;
        bool hint;
    };
    // 2b1 has no destination at all; 3b4's only one is the special move down to 2b4.
    for (const Case& c :
         {Case{"2b2", true}, Case{"2b1", false}, Case{"3b3", true}, Case{"3b4", false}}) {
        SCOPED_TRACE(c.square);
        PieceTargetsInfo info;
        engine().collectPieceTargets(squareOf(c.square), true, false, &info);
        EXPECT_EQ(info.castlingHint, c.hint);
    }
}

TEST(PathTests, RookPath) {
    struct Case {
        const char* from;
        const char* to;
        int mode;
        std::vector<const char*> occupied;
        bool clear;
    };
    const std::vector<Case> cases = {
        // Horizontal mode: sideways along row 1, turning on 1c1, then up column c.
        {"1a1", "1c3", ModeHorizontal, {}, true},
        {"1a1", "1c3", ModeHorizontal, {"1b1"}, false},
        {"1a1", "1c3", ModeHorizontal, {"1c1"}, false},
        {"1a1", "1c3", ModeHorizontal, {"1c2"}, false},
        {"1a1", "1c3", ModeHorizontal, {"1a2", "1a3", "1b2", "1b3", "1a1", "1c3"}, true},
        {"1a1", "1c3", ModeFrontal, {}, false},
        {"1a1", "1c3", ModeSide, {}, false},
        // Frontal mode: sideways on level 1 to column c, then up.
        {"1a1", "3c1", ModeFrontal, {"2a1", "3a1", "3b1"}, true},
        {"1a1", "3c1", ModeFrontal, {"2c1"}, false},
        {"1a1", "3c1", ModeHorizontal, {}, false},
        // Side mode: along the row on level 1 to row 3, then up.
        {"1a1", "3a3", ModeSide, {"2a1", "2a2"}, true},
        {"1a1", "3a3", ModeSide, {"1a3"}, false},
        {"3a3", "1a1", ModeSide, {"3a2"}, false},
        // Straight lines in any mode, the end squares not counted.
        {"1a1", "4a1", ModeSide, {"4a1"}, true},
        {"4a1", "1a1", ModeFrontal, {"3a1"}, false},
        {"1d4", "1a4", ModeHorizontal, {"1b4"}, false},
        {"1a1", "1a2", ModeHorizontal, {}, true},
        // Three coordinates change: no rook path.
        {"1a1", "2b2", ModeHorizontal, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << "-" << c.to << " mode " << c.mode);
        occupyOnly(c.occupied);
        EXPECT_EQ(engine().rookPathClear(squareOf(c.to), squareOf(c.from), c.mode), c.clear);
    }
}

TEST(PathTests, DiagonalPath) {
    struct Case {
        const char* from;
        const char* to;
        bool exact;
        std::vector<const char*> occupied;
        bool clear;
    };
    const std::vector<Case> cases = {
        {"1a1", "1c3", true, {"1a1", "1c3", "1b1"}, true}, // horizontal plane
        {"1a1", "1c3", true, {"1b2"}, false},
        {"1a1", "4d1", true, {"2b1", "3c1"}, false}, // frontal plane
        {"1a1", "4d1", false, {"1b1", "4c1"}, true},
        {"4a4", "1a1", true, {"3a3"}, false}, // side plane
        {"4a4", "1a1", true, {"4a3", "3a4"}, true},
        {"1a1", "1c2", true, {}, false},  // not a diagonal
        {"1a1", "2b2", false, {}, false}, // no shared coordinate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << "-" << c.to << " exact " << c.exact);
        occupyOnly(c.occupied);
        EXPECT_EQ(engine().diagonalPathClear(squareOf(c.to), squareOf(c.from), c.exact), c.clear);
    }
}

// The path squares are what the path tests look at: on an empty board, for every pair of squares
// with a path, a piece on a square closes the path exactly when the square is one of them;
// without a path there are none.
TEST(PathTests, PathSquaresAreTheSquaresThatCloseAPath) {
    const auto check = [](auto clear, auto squares, const char* kind) {
        for (int from = 0; from < SquareCount; ++from) {
            for (int to = 0; to < SquareCount; ++to) {
                occupyOnly({});
                const bool open = clear(to, from);
                const SquareSet path = squares(to, from);
                if (!open) {
                    EXPECT_TRUE(path.empty()) << kind << " " << from << "-" << to;
                    continue;
                }
                for (int s = 0; s < SquareCount; ++s) {
                    engine().occupancy[s] = 1;
                    EXPECT_EQ(clear(to, from), !path.contains(s))
                        << kind << " " << from << "-" << to << " piece on " << s;
                    engine().occupancy[s] = 0;
                }
            }
        }
    };
    for (bool exact : {false, true})
        check([exact](int to, int from) { return engine().diagonalPathClear(to, from, exact); },
              [exact](int to, int from) { return diagonalPathSquares(to, from, exact); },
              exact ? "diagonal (exact)" : "diagonal");
    for (int mode = 0; mode < ModeCount; ++mode)
        check([mode](int to, int from) { return engine().rookPathClear(to, from, mode); },
              [mode](int to, int from) { return rookPathSquares(to, from, mode); }, "rook");
}

TEST(PathTests, FirstAttackerAndDiagonalCount) {
    setUp("K1a1\n k4d4");
    occupyOnly({"1c3"});
    SquareSet candidates;
    for (const char* square : {"1b2", "1d4", "3a3", "4d1"}) candidates.add(squareOf(square));
    const SquareSet bishop = engine().reachSets.bishop[squareOf("1a1")];
    // Ascending order: 1b2 comes first; 1d4 lies behind the block on 1c3.
    EXPECT_EQ(engine().firstAttacker(candidates, bishop, 'B', squareOf("1a1"), 0), squareOf("1b2"));
    EXPECT_EQ(engine().countDiagonalAttacks(candidates, bishop, squareOf("1a1")), 3);
    SquareSet far = candidates;
    far.remove(squareOf("1b2"));
    far.remove(squareOf("3a3"));
    far.remove(squareOf("4d1"));
    EXPECT_EQ(engine().firstAttacker(far, bishop, 'B', squareOf("1a1"), 0), -1);

    // A rook in horizontal mode reaches 1d4 by 1b1..1d1 and up column d.
    const SquareSet rook = engine().reachSets.rook[ModeHorizontal][squareOf("1a1")];
    EXPECT_EQ(engine().firstAttacker(far, rook, 'R', squareOf("1a1"), ModeHorizontal),
              squareOf("1d4"));
    occupyOnly({"1d2"});
    EXPECT_EQ(engine().firstAttacker(far, rook, 'R', squareOf("1a1"), ModeHorizontal), -1);
    const SquareSet queen = engine().reachSets.queen[ModeHorizontal][squareOf("1a1")];
    EXPECT_EQ(engine().firstAttacker(far, queen, 'Q', squareOf("1a1"), ModeHorizontal),
              squareOf("1d4"));
}

TEST(ReachSets, EmptyBoardReachOfEveryKind) {
    setUp(KnightsInsidePosition);
    const PositionCopy before = savePosition();
    engine().buildReachTables();
    EXPECT_EQ(describeDifferences(before, savePosition()), "");

    const int a1 = squareOf("1a1");
    EXPECT_EQ(engine().reachSets.rook[ModeHorizontal][a1].count(), 18);
    EXPECT_TRUE(engine().reachSets.rook[ModeHorizontal][a1].contains(squareOf("1d4")));
    EXPECT_TRUE(engine().reachSets.rook[ModeFrontal][a1].contains(squareOf("4d1")));
    EXPECT_FALSE(engine().reachSets.rook[ModeFrontal][a1].contains(squareOf("1d4")));
    EXPECT_TRUE(engine().reachSets.rook[ModeSide][a1].contains(squareOf("4a4")));
    EXPECT_EQ(engine().reachSets.queen[ModeSide][a1],
              engine().reachSets.rook[ModeSide][a1] | engine().reachSets.bishop[a1]);
    EXPECT_EQ(engine().reachSets.bishop[a1].count(), 9);
    EXPECT_EQ(engine().reachSets.king[a1].count(), 5);
    EXPECT_EQ(engine().reachSets.knight[squareOf("2b2")].count(), 10);

    SquareSet captures;
    for (const char* square : {"2a3", "2c3", "3a1", "3c1"}) captures.add(squareOf(square));
    EXPECT_EQ(engine().reachSets.whitePawnCaptures[squareOf("2b2")], captures);
    SquareSet blackCaptures;
    blackCaptures.add(squareOf("3b3"));
    EXPECT_EQ(engine().reachSets.blackPawnCaptures[squareOf("3a4")], blackCaptures);
}

// Fork fixtures are built by hand: the enemy kind sets, blocks in occupancy and attacks as
// marks, on an otherwise empty board.
struct ForkCase {
    const char* name;
    char letter;
    const char* square; // where the mover has just arrived
    int mode;
    std::vector<const char*> king, queens, rooks, minors;
    std::vector<const char*> occupied;
    bool attacked; // the destination is attacked by the enemy
    bool threat;   // the threat flag
    int expected;
};

void PrintTo(const ForkCase& c, std::ostream* out) {
    *out << c.name;
}

class ForkValue : public ::testing::TestWithParam<ForkCase> {};

TEST_P(ForkValue, FromTheEnemyKindSets) {
    const ForkCase& c = GetParam();
    setUp("K1a1\n k4d4");
    engine().resetSquareTable();
    occupyOnly(c.occupied);
    KindSets& enemy = engine().kindSets[Black];
    enemy = KindSets{};
    for (const char* s : c.king) enemy.king.add(squareOf(s));
    for (const char* s : c.queens) enemy.queens.add(squareOf(s));
    for (const char* s : c.rooks) enemy.rooks.add(squareOf(s));
    for (const char* s : c.minors) enemy.minors.add(squareOf(s));
    if (c.attacked) engine().squareTable[squareOf(c.square)].marks[Black][3] = MarkReach;
    engine().threatFlag = c.threat;

    PieceRecord mover{};
    mover.letter = c.letter;
    mover.side = White;
    mover.square = static_cast<Square>(squareOf(c.square));
    mover.mode = static_cast<std::uint8_t>(c.mode);
    const int at = mover.square;
    SquareSet reach;
    switch (c.letter) {
    case 'N':
        reach = engine().reachSets.knight[at];
        break;
    case 'P':
        reach = engine().reachSets.whitePawnCaptures[at];
        break;
    case 'B':
        reach = engine().reachSets.bishop[at];
        break;
    case 'R':
        reach = engine().reachSets.rook[c.mode][at];
        break;
    case 'K':
        reach = engine().reachSets.king[at];
        break;
    }
    EXPECT_EQ(engine().forkValue(mover, at, reach), c.expected);
}

// From 2b2 a knight reaches 2a4 2c4 2d1 2d3 1b4 1d2 1d4 3b4 3d2 3d4; a White pawn attacks 2a3
// 2c3 3a1 3c1; a bishop reaches 2d4 and 4d2 among others.
INSTANTIATE_TEST_SUITE_P(
    Table, ForkValue,
    ::testing::Values(
        ForkCase{
            "KnightKingQueen", 'N', "2b2", 0, {"2a4"}, {"2c4"}, {}, {}, {}, false, false, 1200},
        ForkCase{"KnightKingRook", 'N', "2b2", 0, {"2a4"}, {}, {"2d1"}, {}, {}, false, false, 400},
        ForkCase{"KnightQueenRook", 'N', "2b2", 0, {}, {"2c4"}, {"2d1"}, {}, {}, false, false, 400},
        ForkCase{
            "KnightTwoRooks", 'N', "2b2", 0, {}, {}, {"2d1", "3d4"}, {}, {}, false, false, 400},
        ForkCase{
            "KnightKingAndMinor", 'N', "2b2", 0, {"2a4"}, {}, {}, {"2d1"}, {}, false, false, 0},
        ForkCase{
            "KnightOnAttackedSquare", 'N', "2b2", 0, {"2a4"}, {"2c4"}, {}, {}, {}, true, false, 0},
        ForkCase{"PawnKingQueen", 'P', "2b2", 0, {"2a3"}, {"3c1"}, {}, {}, {}, false, false, 1600},
        ForkCase{"PawnKingRook", 'P', "2b2", 0, {"2a3"}, {}, {"3c1"}, {}, {}, false, false, 800},
        ForkCase{"PawnKingMinor", 'P', "2b2", 0, {"2a3"}, {}, {}, {"3c1"}, {}, false, false, 400},
        ForkCase{"PawnQueenRook", 'P', "2b2", 0, {}, {"2a3"}, {"3c1"}, {}, {}, false, false, 800},
        ForkCase{"PawnQueenMinor", 'P', "2b2", 0, {}, {"2a3"}, {}, {"3c1"}, {}, false, false, 400},
        ForkCase{"PawnTwoRooks", 'P', "2b2", 0, {}, {}, {"2a3", "3c1"}, {}, {}, false, false, 800},
        ForkCase{"PawnRookMinor", 'P', "2b2", 0, {}, {}, {"2a3"}, {"3c1"}, {}, false, false, 400},
        ForkCase{"PawnTwoMinors", 'P', "2b2", 0, {}, {}, {}, {"2a3", "3c1"}, {}, false, false, 400},
        ForkCase{"PawnOneRook", 'P', "2b2", 0, {}, {}, {"2a3"}, {}, {}, false, false, 0},
        ForkCase{"BishopKingQueen", 'B', "2b2", 0, {"2d4"}, {"4d2"}, {}, {}, {}, false, true, 1200},
        ForkCase{
            "BishopBlockedKing", 'B', "2b2", 0, {"2d4"}, {"4d2"}, {}, {}, {"2c3"}, false, true, 0},
        ForkCase{"BishopTwoRooks", 'B', "2b2", 0, {}, {}, {"2d4", "4d2"}, {}, {}, false, true, 400},
        ForkCase{"BishopWithoutThreatFlag",
                 'B',
                 "2b2",
                 0,
                 {"2d4"},
                 {"4d2"},
                 {},
                 {},
                 {},
                 false,
                 false,
                 0},
        ForkCase{"RookKingQueen", 'R', "1a1", 0, {"1a4"}, {"1d1"}, {}, {}, {}, false, true, 800},
        ForkCase{
            "RookBlockedQueen", 'R', "1a1", 0, {"1a4"}, {"1d1"}, {}, {}, {"1b1"}, false, true, 0},
        ForkCase{
            "RookKingRookOnPlane", 'R', "1a1", 0, {"1a4"}, {}, {"1c3"}, {}, {}, false, true, 100},
        ForkCase{"RookTurningSquareBlocked",
                 'R',
                 "1a1",
                 0,
                 {"1a4"},
                 {},
                 {"1c3"},
                 {},
                 {"1c1"},
                 false,
                 true,
                 0},
        ForkCase{"RookFrontalPlane",
                 'R',
                 "1a2",
                 ModeFrontal,
                 {"3c2"},
                 {"4a2"},
                 {},
                 {},
                 {},
                 false,
                 true,
                 800},
        ForkCase{
            "RookWithoutThreatFlag", 'R', "1a1", 0, {"1a4"}, {"1d1"}, {}, {}, {}, false, false, 0},
        ForkCase{"King", 'K', "2b2", 0, {"2a3"}, {"2c3"}, {}, {}, {}, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ForkValueMode, RookPathsUseTheModeAfterTheMove) {
    // A rook in horizontal mode about to move 1a1-1a2 (a move along the row: frontal mode
    // afterwards) with the frontal reach set: the king on 3c2 is reached by the plane path
    // 1b2 1c2 2c2, which the horizontal mode does not have.
    setUp("K1a1\n k4d4");
    engine().resetSquareTable();
    engine().occupancy.fill(0);
    engine().kindSets[Black] = KindSets{};
    engine().kindSets[Black].king.add(squareOf("3c2"));
    engine().kindSets[Black].queens.add(squareOf("4a2"));
    engine().threatFlag = 1;
    PieceRecord rook{};
    rook.letter = 'R';
    rook.side = White;
    rook.square = static_cast<Square>(squareOf("1a1"));
    rook.mode = ModeHorizontal;
    EXPECT_EQ(engine().forkValue(rook, squareOf("1a2"),
                                 engine().reachSets.rook[ModeFrontal][squareOf("1a2")]),
              800);
}

} // namespace
} // namespace trivane

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/position.h"
#include "game/notation.h"
#include "game/positions.h"
#include "support/consistency.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

void setUp(const std::string& text) {
    engine().sideToMove = White;
    testing::setUpPosition(text);
}

// The pieces of one side as the position holds them: "K1c1" for a piece on the board, "(N)" for
// a captured record, in record order, up to the first unused record.
std::string piecesOf(int side) {
    std::string out;
    for (const PieceRecord& piece : engine().pieceTable[side]) {
        if (piece.value == 0) break;
        if (!out.empty()) out += ' ';
        if (piece.offBoard) {
            out += std::string("(") + piece.letter + ")";
        } else {
            out += pieceText(piece);
            EXPECT_EQ(piece.side, side);
            EXPECT_EQ(&engine().pieceTable[side][piece.index], &piece);
        }
    }
    return out;
}

TEST(Notation, StandardPositionHasFullArmiesAndWritesBack) {
    setUp(KnightsInsidePosition);
    EXPECT_EQ(piecesOf(White), "B1d2 B1a2 N1c2 N1b2 Q1b1 R1a1 R1d1 K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 "
                               "P2b1 P2c1 P2d1");
    EXPECT_EQ(piecesOf(Black), "b4d3 b4a3 n4c3 n4b3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 "
                               "p3b4 p3c4 p3d4");
    EXPECT_EQ(engine().sideToMove, White);
    EXPECT_EQ(engine().specialMovesCap, 10);
    EXPECT_CONSISTENT();
    EXPECT_STREQ(
        engine().formatPositionText(),
        "B1d2 B1a2 N1c2 N1b2 Q1b1 R1a1 R1d1 K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1 \n"
        "b4d3 b4a3 n4c3 n4b3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4 ");
}

TEST(Notation, MissingPiecesAreFilledInAsCaptured) {
    setUp("R1d1 K1c1\n k4b4");
    EXPECT_EQ(piecesOf(White), "R1d1 K1c1 (N) (N) (B) (B) (R) (Q) (P) (P) (P) (P) (P) (P) (P) (P)");
    EXPECT_EQ(piecesOf(Black), "k4b4 (N) (N) (B) (B) (R) (R) (Q) (P) (P) (P) (P) (P) (P) (P) (P)");
    EXPECT_EQ(engine().pieceTable[White][7].value, QueenValue);
    EXPECT_EQ(engine().pieceTable[White][8].value, 200);
    EXPECT_STREQ(engine().formatPositionText(), "R1d1 K1c1 \nk4b4 ");

    // With a promoted piece present the pawns make up the difference, never past record 15.
    setUp("Q1a1 Q1b1 Q1c1 K1c2\n k4b4");
    EXPECT_EQ(piecesOf(White),
              "Q1a1 Q1b1 Q1c1 K1c2 (N) (N) (B) (B) (R) (R) (P) (P) (P) (P) (P) (P)");
}

TEST(Notation, MarkersModesAndCase) {
    struct Case {
        const char* text;
        const char* white;
        const char* black;
        int toMove;
        int cap;
    } cases[] = {
        {"K1c1\n k4b4 f", "K1c1", "k4b4", Black, 10},
        {"K1c1 f\n k4b4", "K1c1", "k4b4", Black, 10},
        {"_R1d4 K1c1\n |q4d4 k4b4", "_R1d4 K1c1", "|q4d4 k4b4", White, 10},
        {"_N2a2 |K1c1\n k4b4", "N2a2 K1c1", "k4b4", White, 10},
        {"k1c1 r1d1\n K4B4 Q4A4", "K1c1 R1d1", "k4b4 q4a4", White, 10},
        // "s" takes no token position; it counts only on Black's line.
        {"s K1c1 s\n s k4b4 s s p3a3", "K1c1", "k4b4 p3a3", White, 13},
        {"K1c1\r\n k4b4 f\n", "K1c1", "k4b4", Black, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        setUp(c.text);
        EXPECT_EQ(piecesOf(White).substr(0, std::string(c.white).size()), c.white);
        EXPECT_EQ(piecesOf(Black).substr(0, std::string(c.black).size()), c.black);
        EXPECT_EQ(engine().sideToMove, c.toMove);
        EXPECT_EQ(engine().specialMovesCap, c.cap);
    }
    setUp("K1c1\n k4b4 f");
    EXPECT_STREQ(engine().formatPositionText(), "K1c1 \nk4b4  f");
}

// Whatever stands at the end of White's line, Black's line is read as Black's.
TEST(Notation, ReadingStopsAtTheLineEnd) {
    for (const char* ending : {"", " ", "  s", " s ", " _", " |", " K1", " N1b", " x"}) {
        const std::string text = std::string("K1c1 R1d1") + ending + "\n k4b4 p3a3";
        SCOPED_TRACE(text);
        setUp(text);
        EXPECT_EQ(piecesOf(White).substr(0, 9), "K1c1 R1d1");
        EXPECT_EQ(engine().pieceTable[White][2].offBoard, 1);
        EXPECT_EQ(piecesOf(Black).substr(0, 9), "k4b4 p3a3");
        EXPECT_EQ(engine().specialMovesCap, 10);
        EXPECT_CONSISTENT();
    }
}

// Texts the validator refuses still never make the reader write past a record or read past the
// text: a seventeenth piece on Black's line, a token cut by the end of the text.
TEST(Notation, OverlongAndCutLinesStayInBounds) {
    // Seventeen pieces on each line: the seventeenth has no record and is not placed.
    std::string white = "K1a1", black = "k4d4";
    for (int square = 1; square < 16; ++square) {
        white += std::string(" P") + squareText(square);
        black += std::string(" p") + squareText(32 + square - 1);
    }
    setUp(white + " N2a1\n" + black + " n2d4");
    EXPECT_EQ(piecesOf(White).size(), 16 * 5 - 1u);
    EXPECT_EQ(piecesOf(White).find('N'), std::string::npos);
    EXPECT_EQ(piecesOf(Black).size(), 16 * 5 - 1u);
    EXPECT_EQ(piecesOf(Black).find('n'), std::string::npos);
    EXPECT_CONSISTENT();
    for (const char* text : {"K1c1\n k4b4 |", "K1c1\n k4b4 p3a", "K1c1\n k4b4 _q4"}) {
        SCOPED_TRACE(text);
        setUp(text);
        EXPECT_EQ(piecesOf(Black).substr(0, 4), "k4b4");
        EXPECT_CONSISTENT();
    }
}

// Writing a position and reading the text back gives the same pieces, squares, modes and side
// to move.
TEST(Notation, WriteThenReadGivesTheSamePosition) {
    std::vector<std::string> texts = {KnightsInsidePosition, BishopsInsidePosition,
                                      "K1c1 _R2a1 |Q3b2\n k4b4 |r4a4 _q3d3 f"};
    for (const BuiltInPuzzle& puzzle : builtInPuzzles) texts.push_back(puzzle.position);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        setUp(text);
        const std::string white = piecesOf(White), black = piecesOf(Black);
        const int toMove = engine().sideToMove;
        const std::string written = engine().formatPositionText();
        EXPECT_FALSE(validatePositionText(written).has_value());
        setUp(written);
        EXPECT_EQ(piecesOf(White), white);
        EXPECT_EQ(piecesOf(Black), black);
        EXPECT_EQ(engine().sideToMove, toMove);
        EXPECT_EQ(engine().formatPositionText(), written);
    }
}

TEST(Notation, ValidatorAcceptsWhatTheReaderReadsSoundly) {
    std::vector<std::string> texts = {
        KnightsInsidePosition, BishopsInsidePosition, "K1c1\n k4b4 f", "K1c1 f\n k4b4",
        "s K1c1\n s k4b4 s",   "K1c1\r\n k4b4\r\n",   "K1c1\rk4b4",    "_N2a2 K1c1\n k4b4\n\n  \n"};
    for (const BuiltInPuzzle& puzzle : builtInPuzzles) texts.push_back(puzzle.position);
    std::string sixteen = std::string(KnightsInsidePosition) + " f";
    texts.push_back(sixteen);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const auto error = validatePositionText(text);
        EXPECT_FALSE(error.has_value()) << *error;
    }

    // The side to move may stand in check; an attack that is blocked, or a pawn's advance
    // square, is no check; a pawn short of its promotion row, or on the other side's, is fine.
    struct Case {
        const char* text;
        int unmarked; // the side to move when the text has no "f"
    } positions[] = {
        {"R4d4 K1c1\n k4b4", Black},
        {"K1c1 R4c4\n k4b4 f", White},
        {"B1a1 K4d4\n n1b2 k1c3", White},
        {"_R1a1 N1b1 K1d4\n k2b1", White},
        {"R1a1 K1d4\n k2b1", White},
        {"K1a1 P2b2\n k2b3", White},
        {"K1a1 P4b3 P1a4\n k3d1 p4c4 p1b2", White},
    };
    for (const Case& c : positions) {
        SCOPED_TRACE(c.text);
        const auto error = validatePositionText(c.text, c.unmarked);
        EXPECT_FALSE(error.has_value()) << *error;
    }
}

TEST(Notation, ValidatorRefusesWithTheBadToken) {
    const std::string full = KnightsInsidePosition;
    const std::string whiteLine = full.substr(0, full.find('\n'));
    struct Case {
        std::string text;
        std::string reason;   // a part of the error text
        int unmarked = White; // the side to move when the text has no "f"
    } cases[] = {
        {"K1c1 X9z9\n k4b4", "bad token \"X9z9\" on White's line"},
        {"K1c1 N1b2x\n k4b4", "bad token \"N1b2x\""},
        {"K1c1 N5a1\n k4b4", "bad token \"N5a1\""},
        {"K1c1 N1e1\n k4b4", "bad token \"N1e1\""},
        {"K1c1 _f\n k4b4", "bad token \"_f\""},
        {"K1c1 sK1c2\n k4b4", "bad token \"sK1c2\""},
        {"K1c1\tN1b1\n k4b4", "bad token \"K1c1\\x09N1b1\""},
        {std::string("K1c1 \0\n k4b4", 12), "bad token \"\\x00\""},
        {"K1c1 R1c1\n k4b4", "two pieces on the square of \"R1c1\""},
        {"K1c1\n k4b4 q1c1", "two pieces on the square of \"q1c1\""},
        {"K1c1 K1c2\n k4b4", "second king \"K1c2\" on White's line"},
        {"R1d1\n k4b4", "no king on White's line"},
        {"K1c1\n q4b4", "no king on Black's line"},
        {"K1c1", "no king on Black's line"},
        {"f K1c1\n k4b4", "marker \"f\" before the piece \"K1c1\" on White's line"},
        {"K1c1\n f k4b4", "marker \"f\" before the piece \"k4b4\" on Black's line"},
        {whiteLine + " f\n k4b4", "more than 16 tokens on White's line at \"f\""},
        {"K1a1 P1b1 P1c1 P1d1 P1a2 P1b2 P1c2 P1d2 P1a3 P1b3 P1c3 P1d3 P1a4 P1b4 P1c4 P1d4 N2a1\n"
         " k4b4",
         "more than 16 tokens on White's line at \"N2a1\""},
        {full + " f f", "more than 17 tokens on Black's line at \"f\""},
        {full + " n2a4", "more than 16 pieces on Black's line at \"n2a4\""},
        {"K1c1\n k4b4\n p3a3", "text after Black's line: \"p3a3\""},
        {"K1c1\n k4b4" + std::string(300, ' '), "longer than 299 characters"},
        {"K1c1 " + std::string(200, '\x80') + "\n k4b4",
         "bad token \"\\x80\\x80\\x80\\x80\\x80\\x80\\x80\\x80...\" on White's line"},
        // The side that has just moved never stands in check.
        {"R4d4 K1c1\n k4b4",
         "Black's king \"k4b4\" is in check from \"R4d4\" while White is to move"},
        {"K1c1\n k4b4 r1c4", "White's king \"K1c1\" is in check from \"r1c4\" while Black", Black},
        {"K1c1 f\n k4b4 r1c4", "White's king \"K1c1\" is in check from \"r1c4\" while Black"},
        {"K1c1\n k1c2", "Black's king \"k1c2\" is in check from \"K1c1\""},
        {"K1c1\n k1c2", "White's king \"K1c1\" is in check from \"k1c2\"", Black},
        {"B1a1 K4d4\n k1c3", "in check from \"B1a1\""},
        {"_R1a1 K1d4\n k2b1", "in check from \"_R1a1\""},
        {"|Q1a1 K1d4\n k3a2", "in check from \"|Q1a1\""},
        {"K1a1 P2b2\n k3c1", "in check from \"P2b2\""},
        {"K1a1 N2b2\n k3d4", "in check from \"N2b2\""},
        {"K1a3\n k4d4 p2b2", "White's king \"K1a3\" is in check from \"p2b2\"", Black},
        // A pawn on its promotion row would have become a queen.
        {"K1a1 P4b4\n k3d1", "White's pawn \"P4b4\" stands where it would have been promoted"},
        {"K4a4\n k3d4 p1d1", "Black's pawn \"p1d1\" stands where it would have been promoted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto error = validatePositionText(c.text, c.unmarked);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
    }
}

} // namespace
} // namespace trivane

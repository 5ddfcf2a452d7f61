/*
 * Checks the figures the engine derives from the two sides' material totals, then the text form of
 * a piece and samples of the square value tables. The material tests write totals straight into
 * the shared engine and have it recompute, so no pieces need placing. The later tests build their
 * own records or read the tables directly.
 */
#include <gtest/gtest.h>

#include "board/position.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

// Leaves the pieces untouched, so they need not match the totals; the update comes last because it
// works from both.
void setMaterial(int white, int black) {
    engine().sideTotals[White].materialTotal = white;
    engine().sideTotals[Black].materialTotal = black;
    engine().updateGamePhase();
}

TEST(Position, GamePhaseThresholdsAreStrictlyBelow) {
    struct Case {
        int smaller;
        int phase;
        int bonus;
        bool threats;
    } cases[] = {{10400, 0, 48, false}, {10399, 1, 48, false}, {9400, 1, 48, false},
                 {9399, 2, 36, false},  {8600, 2, 36, false},  {8599, 2, 36, true},
                 {7599, 3, 24, true},   {5799, 4, 12, true},   {5000, 4, 12, true},
                 {4999, 5, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smaller);
        // The gap of 500 shows that the smaller total decides: 9399 against 9899 must give phase
        // 2, while 9899 would fall in phase 1.
        setMaterial(c.smaller + 500, c.smaller);
        EXPECT_EQ(engine().gamePhase, c.phase);
        EXPECT_EQ(engine().pawnProtectionBonus, c.bonus);
        EXPECT_EQ(engine().threatFlag != 0, c.threats);
    }
}

// A lead needs a gap above 100, and halving drops the fraction: 9101 against 9000 gives 50. With
// 4000 each, White's lone king code takes precedence.
TEST(Position, LeadCodeHalfGapAndTotal) {
    struct Case {
        int white, black;
        int lead;
        int halfGap; // checked for lead codes 0 and 1
    } cases[] = {
        {4000, 9000, LeadWhiteLoneKing, 0}, {4000, 4000, LeadWhiteLoneKing, 0},
        {9000, 4000, LeadBlackLoneKing, 0}, {9100, 9000, LeadNone, 0},
        {9000, 9100, LeadNone, 0},          {9101, 9000, LeadWhite, 50},
        {9000, 9301, LeadBlack, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.white << " vs " << c.black);
        // No pair of totals here sums to -1, so finding it afterwards shows the sum was not
        // written.
        engine().totalMaterial = -1;
        setMaterial(c.white, c.black);
        EXPECT_EQ(engine().leadCode, c.lead);
        if (c.lead == LeadWhite || c.lead == LeadBlack) {
            EXPECT_EQ(engine().halfGap, c.halfGap);
        }
        const bool loneKing = c.lead == LeadWhiteLoneKing || c.lead == LeadBlackLoneKing;
        EXPECT_EQ(engine().totalMaterial,
                  loneKing ? -1 : c.white + c.black); // lone king: left as it was
    }
}

TEST(Position, PieceText) {
    PieceRecord rook{};
    rook.letter = 'R';
    rook.side = Black;
    rook.mode = ModeSide;
    rook.square = static_cast<Square>(squareAt(3, 0, 3));
    // Indices count from 0, so level 3, column 0, row 3 reads 4a4.
    EXPECT_STREQ(pieceText(rook), "|r4a4");
    PieceRecord knight{};
    knight.letter = 'N';
    knight.side = White;
    knight.square = static_cast<Square>(squareAt(0, 1, 0));
    EXPECT_STREQ(pieceText(knight), "N1b1");
    rook.mode = ModeFrontal;
    rook.side = White;
    EXPECT_STREQ(pieceText(rook), "_R4a4");
}

TEST(Position, SquareValueTables) {
    EXPECT_EQ(pawnSquareValue[squareAt(0, 0, 0)], 87);
    EXPECT_EQ(pawnSquareValue[squareAt(2, 3, 1)], 94);
    EXPECT_EQ(pawnSquareValue[squareAt(3, 1, 2)], 127);
    EXPECT_EQ(kingSquareValue[squareAt(0, 0, 0)], 0);
    EXPECT_EQ(kingSquareValue[squareAt(3, 2, 1)], 80);
    EXPECT_EQ(kingSquareValue[squareAt(1, 1, 1)], 99);
    EXPECT_EQ(kingSquareValue[squareAt(2, 3, 3)], 40);
}

} // namespace
} // namespace trivane

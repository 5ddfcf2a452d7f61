#include <gtest/gtest.h>

#include <string>

#include "board/position.h"
#include "game/notation.h"
#include "search/evaluate.h"
#include "support/consistency.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

void setUp(const std::string& text) {
    engine().sideToMove = White;
    engine().rootMoveNoise = 0;
    testing::setUpPosition(text);
}

TEST(Evaluate, KingDistanceByCoordinateDifferences) {
    struct Case {
        const char* text;
        int distance;
    } cases[] = {
        {"K1a1\n k3a1", 30 + 60 + 30}, // same column and row, two levels apart
        {"K1a1\n k2a1", 30 + 60 + 60}, // one level apart
        {"K1a1\n k4d4", 0},            // opposite corners of the cube
        {"K2b2\n k2c3", 60 + 50 + 10}, // one row and one column apart on one level
        {"K4d1\n k1a3", 30 + 0 + 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        setUp(c.text);
        EXPECT_EQ(engine().KingDistanceTerm(), c.distance);
    }
}

TEST(Evaluate, InsufficientMaterial) {
    struct Case {
        const char* text;
        bool insufficient;
    } cases[] = {
        {"K1a1\n k4d4", true},
        {"K1a1 B1b1\n k4d4 n4c3", true}, // 4600 each
        {"K1a1 R1b1\n k4d4", false},     // king and rook can mate
        {"K1a1 B1b1 N1c1\n k4d4", false},
        {"K1a1\n k4d4 p3a3", false}, // one pawn anywhere
        {"K1a1 P2b2\n k4d4 q4a4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        setUp(c.text);
        // Evaluate rewrites the flag on every call.
        engine().insufficientMaterial = !c.insufficient;
        const int score = engine().Evaluate();
        EXPECT_EQ(engine().insufficientMaterial, c.insufficient);
        if (c.insufficient) {
            EXPECT_EQ(score, 0);
        }
    }
}

// How the score answers a change of one input, for each lead code: the root lead code chooses
// the formula, and a change inside the search never switches it.
TEST(Evaluate, EachInputCountsByTheLeadCode) {
    struct Case {
        const char* what;
        std::uint8_t lead;
        void (*change)();
        int delta; // score after the change minus score before
    } cases[] = {
        {"Black mobility +2", LeadWhite, [] { engine().sideTotals[Black].mobilityTotal += 2; }, -2},
        {"Black mobility +2", LeadBlack, [] { engine().sideTotals[Black].mobilityTotal += 2; }, -2},
        {"Black mobility +2", LeadNone, [] { engine().sideTotals[Black].mobilityTotal += 2; }, -2},
        {"Black mobility +2", LeadWhiteLoneKing,
         [] { engine().sideTotals[Black].mobilityTotal += 2; }, -1},
        {"Black mobility +2", LeadBlackLoneKing,
         [] { engine().sideTotals[Black].mobilityTotal += 2; }, 0},
        {"White mobility +2", LeadBlackLoneKing,
         [] { engine().sideTotals[White].mobilityTotal += 2; }, 1},
        {"White mobility +2", LeadWhiteLoneKing,
         [] { engine().sideTotals[White].mobilityTotal += 2; }, 0},
        {"noise +7", LeadWhite, [] { engine().rootMoveNoise += 7; }, 7},
        {"noise +7", LeadWhiteLoneKing, [] { engine().rootMoveNoise += 7; }, 7},
        {"noise +7", LeadBlackLoneKing, [] { engine().rootMoveNoise += 7; }, 7},
        {"White protection +12", LeadNone, [] { engine().sideTotals[White].protectionTotal += 12; },
         12},
        {"Black protection +12", LeadBlack,
         [] { engine().sideTotals[Black].protectionTotal += 12; }, -12},
        {"White king placement +20", LeadWhiteLoneKing,
         [] { engine().sideTotals[White].kingPlacement += 20; }, 20},
        {"White king placement +20", LeadNone,
         [] { engine().sideTotals[White].kingPlacement += 20; }, 0},
        {"Black king placement +20", LeadBlackLoneKing,
         [] { engine().sideTotals[Black].kingPlacement += 20; }, -20},
        {"Black material +600", LeadWhiteLoneKing,
         [] { engine().sideTotals[Black].materialTotal += 600; }, -600},
        {"White material +600", LeadBlackLoneKing,
         [] { engine().sideTotals[White].materialTotal += 600; }, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << ", lead code " << int(c.lead));
        setUp(KnightsInsidePosition);
        engine().leadCode = c.lead;
        engine().halfGap = 1000;
        const int before = engine().Evaluate();
        c.change();
        EXPECT_EQ(engine().Evaluate() - before, c.delta);
    }
}

// Exchanges since the root are rewarded for the leader: an eighth of the material that left the
// board, at most the half gap, negative when a promotion raised the material.
TEST(Evaluate, ExchangeTermFollowsTheLeader) {
    struct Case {
        std::uint8_t lead;
        int halfGap;
        int whiteChange, blackChange;
        int delta;
    } cases[] = {
        {LeadWhite, 150, -600, -600, 150}, // two knights exchanged
        {LeadWhite, 400, -600, -600, 150},
        {LeadWhite, 100, -600, -600, 100}, // never more than the half gap
        {LeadBlack, 150, -600, -600, -150},
        {LeadNone, 150, -600, -600, 0},
        {LeadWhite, 150, -1000, 0, -1000 + 125},
        {LeadWhite, 150, 5, 0, 5 - 1},         // the floor of -5 / 8 is -1
        {LeadWhite, 150, 1799, 0, 1799 - 225}, // a promotion: 1799 >> 3 is 224, so -225
        {LeadBlack, 150, 1799, 0, 1799 + 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "lead " << int(c.lead) << " gap " << c.halfGap
                                          << " change " << c.whiteChange << "/" << c.blackChange);
        setUp(KnightsInsidePosition);
        engine().leadCode = c.lead;
        engine().halfGap = c.halfGap;
        const int before = engine().Evaluate();
        engine().sideTotals[White].materialTotal += c.whiteChange;
        engine().sideTotals[Black].materialTotal += c.blackChange;
        EXPECT_EQ(engine().Evaluate() - before, c.delta);
    }
}

TEST(Evaluate, StandardPositionIsBalancedAndLoneKingUsesItsFormula) {
    setUp(KnightsInsidePosition);
    EXPECT_EQ(engine().leadCode, LeadNone);
    // The two armies mirror each other.
    EXPECT_EQ(engine().Evaluate(), 0);
    EXPECT_FALSE(engine().insufficientMaterial);
    const SideTotals& w = engine().sideTotals[White];
    const SideTotals& b = engine().sideTotals[Black];

    // White's lone king on 2b2 (placement 2 x 99) against king and rook; kings on one level,
    // one column and two rows apart.
    setUp("K2b2\n k2c4 r4a4");
    ASSERT_EQ(engine().leadCode, LeadWhiteLoneKing);
    EXPECT_EQ(w.kingPlacement, 198);
    EXPECT_EQ(engine().KingDistanceTerm(), 30 + 50 + 10);
    EXPECT_EQ(engine().Evaluate(), 198 - 5000 - (b.mobilityTotal >> 1) - 90);
}

} // namespace
} // namespace trivane

// The pawn: castling statuses and how captures and arrivals change them, Black's straight-down
// move under its limit, protection, values by square and phase, promotion and its undoing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/generators.h"
#include "board/makemove.h"
#include "game/notation.h"
#include "piece_lines.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

// Builds small positions from text, plays or makes moves on the one shared engine, and compares
// pawn records and side totals with literal expectations. Most tests take references to piece
// records before a line is played and read them again inside a callback, since the engine updates
// those records in place as counts and neighbours change. The callback's index counts the moves
// played so far from zero, and the assertions after the line check the position once its moves are
// undone. Every test needs setUpPosition first, because statuses, totals and the phase are worked
// out from the position it loads.
struct TargetStatus {
    const char* square;
    int status;
};

// One position and the statuses expected for one pawn in it. Targets left out of the expected list
// are not checked.
struct CastlingCase {
    const char* note;
    std::string position;
    const char* pawn;
    std::vector<TargetStatus> expected;
};

// Full armies with level 1 row 2 and level 4 row 3 empty.
constexpr const char* CastlingRowsOpen =
    "K1c1 Q1b1 R1a1 R1d1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
    " k4b4 q4c4 r4a4 r4d4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4";

// Eight White pawns, none on level 1 row 2; the cases below change one thing each.
constexpr const char* EightPawns = "K1d4 P2b2 P2a1 P2b1 P2c1 P2d1 P2d3 P3a3 P3c3";

// The expectations fix an order of tests for a castling target: occupied gives StatusOwn, then too
// few pawns gives StatusCastleForbidden, then an own pawn beside the target gives
// StatusCastleBlocked, and otherwise it is StatusEmpty. StatusOwn covers an enemy piece too, as
// p1b2 shows, because a pawn cannot capture by castling. From 2b2 the straight target is 1b2, one
// level down, and the shifted ones are 1a2 and 1c2.
TEST(Pawn, CastlingStatusesFromCountsAndNeighbours) {
    // Eight pawns allow all three targets, seven only the straight one and six none. Cases that
    // need another pawn on row 2 of level 1 put it in place of one listed here, so the count stays
    // the one being tested.
    const std::string eight = EightPawns;
    const std::string seven = "K1d4 P2b2 P2a1 P2b1 P2c1 P2d1 P2d3 P3a3";
    const std::string six = "K1d4 P2b2 P2a1 P2b1 P2c1 P2d1 P2d3";
    // Example of the order: with seven pawns and one on 1a2, the target 1a2 is occupied, 1b2
    // passes the count but has that pawn beside it, and 1c2 fails on the count before any
    // neighbour matters. In the Black case the pawn on 4a3 blocks 4b3 but not 4c3, which is two
    // columns away.
    const CastlingCase cases[] = {
        {"all open",
         eight + "\n k4d1",
         "2b2",
         {{"1a2", StatusEmpty}, {"1b2", StatusEmpty}, {"1c2", StatusEmpty}}},
        {"own pawn on the straight target blocks both sides",
         "K1d4 P2b2 P2a1 P2b1 P2c1 P2d1 P2d3 P3a3 P1b2\n k4d1",
         "2b2",
         {{"1a2", StatusCastleBlocked}, {"1b2", StatusOwn}, {"1c2", StatusCastleBlocked}}},
        {"own pawn beyond the shifted target",
         "K1d4 P2b2 P2a1 P2b1 P2c1 P2d1 P2d3 P3a3 P1d2\n k4d1",
         "2b2",
         {{"1a2", StatusEmpty}, {"1b2", StatusEmpty}, {"1c2", StatusCastleBlocked}}},
        {"own knight beside does not block",
         eight + " N1a2\n k4d1",
         "2b2",
         {{"1a2", StatusOwn}, {"1b2", StatusEmpty}, {"1c2", StatusEmpty}}},
        {"enemy pawn beside does not block",
         eight + "\n k4d1 p1b2",
         "2b2",
         {{"1a2", StatusEmpty}, {"1b2", StatusOwn}, {"1c2", StatusEmpty}}},
        {"seven pawns: only straight",
         seven + "\n k4d1",
         "2b2",
         {{"1a2", StatusCastleForbidden}, {"1b2", StatusEmpty}, {"1c2", StatusCastleForbidden}}},
        {"seven pawns: the count comes before the neighbour",
         "K1d4 P2b2 P2a1 P2b1 P2c1 P2d1 P2d3 P1d2\n k4d1",
         "2b2",
         {{"1a2", StatusCastleForbidden}, {"1b2", StatusEmpty}, {"1c2", StatusCastleForbidden}}},
        {"seven pawns, straight target blocked",
         "K1d4 P2b2 P2a1 P2b1 P2c1 P2d1 P2d3 P1a2\n k4d1",
         "2b2",
         {{"1a2", StatusOwn}, {"1b2", StatusCastleBlocked}, {"1c2", StatusCastleForbidden}}},
        {"six pawns: none",
         six + "\n k4d1",
         "2b2",
         {{"1a2", StatusCastleForbidden},
          {"1b2", StatusCastleForbidden},
          {"1c2", StatusCastleForbidden}}},
        {"Black castles up, blocked by its pawn on 4a3",
         "K1d1\n k4d4 p3b3 p3a4 p3b4 p3c4 p3d4 p2a2 p2c2 p4a3",
         "3b3",
         {{"4a3", StatusOwn}, {"4b3", StatusCastleBlocked}, {"4c3", StatusEmpty}}},
    };
    for (const CastlingCase& c : cases) {
        SCOPED_TRACE(c.note);
        setUpPosition(c.position);
        ASSERT_CONSISTENT();
        // Looked up after the position is loaded, so that the record belongs to this case and not
        // the one before.
        const PieceRecord& pawn = pieceAt(c.pawn);
        for (const TargetStatus& target : c.expected)
            EXPECT_EQ(statusOf(pawn, target.square), target.status) << target.square;
    }
}

// Statuses of pawns that do not move must still change when another pawn castles or is captured.
// Three pawns are watched because the castled pawn on 1a2 reaches only the next column: 1b2 is
// blocked for both 2a2 and 2c2, while 1c2 and 1d2 stay open.
TEST(Pawn, CastlingFollowsCastlingsAndCaptures) {
    setUpPosition("K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n k4b4 n3a3 n3c3");
    const PieceRecord& a = pieceAt("2a2");
    const PieceRecord& c = pieceAt("2c2");
    const PieceRecord& d = pieceAt("2d2");
    // Black makes both captures in a row, so the line does not alternate sides. They take White
    // from eight pawns to seven and then six, crossing both thresholds.
    playLineAndUndo({"2b2-1a2", "3a3-2a1", "3c3-2c1"}, [&](int k) {
        switch (k) {
        case 0: // the castled pawn now blocks the squares beside it
            EXPECT_EQ(statusOf(a, "1a2"), StatusOwn);
            EXPECT_EQ(statusOf(a, "1b2"), StatusCastleBlocked);
            EXPECT_EQ(statusOf(c, "1b2"), StatusCastleBlocked);
            EXPECT_EQ(statusOf(c, "1c2"), StatusEmpty);
            EXPECT_EQ(statusOf(c, "1d2"), StatusEmpty);
            break;
        case 1: // seven pawns: shifted castling goes, straight castling stays
            EXPECT_EQ(engine().sideTotals[White].pawnCount, 7);
            EXPECT_EQ(statusOf(a, "1a2"), StatusOwn);
            // Was StatusCastleBlocked one move earlier, with the same pawn still on 1a2. The count
            // is now the first reason to fail, so the status changes even though the neighbour has
            // not.
            EXPECT_EQ(statusOf(a, "1b2"), StatusCastleForbidden);
            EXPECT_EQ(statusOf(c, "1b2"), StatusCastleForbidden);
            EXPECT_EQ(statusOf(c, "1c2"), StatusEmpty);
            EXPECT_EQ(statusOf(c, "1d2"), StatusCastleForbidden);
            EXPECT_EQ(statusOf(d, "1d2"), StatusEmpty);
            break;
        case 2: // six pawns: no castling at all
            EXPECT_EQ(statusOf(c, "1c2"), StatusCastleForbidden);
            EXPECT_EQ(statusOf(d, "1d2"), StatusCastleForbidden);
            EXPECT_EQ(statusOf(d, "1c2"), StatusCastleForbidden);
            break;
        }
    });
    // Undoing the captures gave castling back.
    EXPECT_EQ(statusOf(c, "1c2"), StatusEmpty);
    EXPECT_EQ(statusOf(a, "1b2"), StatusEmpty);
}

// An occupied target hides the count rule, so the engine must apply the current count when the
// piece leaves and not bring back the status from before the capture.
TEST(Pawn, OccupiedCastlingTargetStays255WhateverTheCount) {
    // A knight stands on 1a2 while a capture leaves seven pawns; once it leaves, the count
    // decides, and when it comes back the target is 255 again.
    setUpPosition(std::string(EightPawns) + " N1a2\n k4d1 n4a1");
    const PieceRecord& pawn = pieceAt("2b2");
    playLineAndUndo({"4a1-3a3", "1a2-1c3", "4d1-4d2", "1c3-1a2"}, [&](int k) {
        // One entry for each move of the line: the knight is still on 1a2 after the capture, away
        // for the next two moves, and back after the last.
        const int expected[] = {StatusOwn, StatusCastleForbidden, StatusCastleForbidden, StatusOwn};
        EXPECT_EQ(statusOf(pawn, "1a2"), expected[k]);
        // This empty shifted target shows the count rule at work throughout, since White has seven
        // pawns from the first move on.
        EXPECT_EQ(statusOf(pawn, "1c2"), StatusCastleForbidden);
    });
    EXPECT_EQ(statusOf(pawn, "1a2"), StatusOwn);
}

struct SpecialLimitCase {
    const char* position;
    int limit;
    int status; // of the straight-down target 2a4 of the pawn on 3a4
};

// A straight-down move is open only while the number of Black pawns on levels 1 and 2 is below the
// limit. With one low pawn, limit 1 refuses it (1 is not below 1) and limit 2 allows it. A piece
// of either side on the target gives StatusOwn whatever the limit.
TEST(Pawn, SpecialMoveLimit) {
    const char* noneLow = "K1d1\n k4d4 p3a4";
    const char* oneLow = "K1d1\n k4d4 p3a4 p2c2";
    // Seven low pawns, four on level 2 and three on level 1, so limit 2 refuses the move and limit
    // 9 allows it.
    const char* sevenLow = "K1d1\n k4d4 p3a4 p2a2 p2b2 p2c2 p2d2 p1a3 p1b3 p1c3";
    const SpecialLimitCase cases[] = {
        {noneLow, 0, StatusSpecialForbidden},
        {noneLow, 1, StatusEmpty},
        {oneLow, 0, StatusSpecialForbidden},
        {oneLow, 1, StatusSpecialForbidden},
        {oneLow, 2, StatusEmpty},
        {sevenLow, 2, StatusSpecialForbidden},
        {sevenLow, 9, StatusEmpty},
        {"K2a4\n k4d4 p3a4", 1, StatusOwn},
        {"K1d1\n k4d4 p3a4 n2a4", 0, StatusOwn},
    };
    for (const SpecialLimitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.position << ", limit " << c.limit);
        setUpPosition(c.position, c.limit);
        EXPECT_EQ(statusOf(pieceAt("3a4"), "2a4"), c.status);
    }
}

// Each straight-down move adds a low pawn and so can close the move for the pawns still on level
// 3. With limit 2 the first leaves it open (1 is below 2) and the second closes it.
TEST(Pawn, SpecialMovesUseUpTheLimitAndGiveItBack) {
    setUpPosition("K1a1\n k4d4 p3a4 p3b4 p3c4", 2);
    const PieceRecord& b = pieceAt("3b4");
    const PieceRecord& c = pieceAt("3c4");
    playLineAndUndo({"3a4-2a4", "1a1-1a2", "3b4-2b4"}, [&](int k) {
        EXPECT_EQ(engine().sideTotals[Black].lowPawnCount, k == 2 ? 2 : 1);
        // After the last move this pawn itself stands on 2b4, so its old target is no longer asked
        // about.
        if (k < 2) {
            EXPECT_EQ(statusOf(b, "2b4"), StatusEmpty);
        }
        EXPECT_EQ(statusOf(c, "2c4"), k < 2 ? StatusEmpty : StatusSpecialForbidden);
    });
    EXPECT_EQ(engine().sideTotals[Black].lowPawnCount, 0);
    EXPECT_EQ(engine().specialMovesMade, 0);
}

// The low count must fall on a capture as well as rise on a move, and the statuses of the other
// Black pawns must follow it both ways.
TEST(Pawn, CapturingTheLowPawnFreesTheSpecialMove) {
    // Limit 1 and one Black pawn low: straight down is refused until it is captured; where a
    // piece stands below, the target stays 255.
    setUpPosition("K2b4 N1b1\n k4d4 p2d1 p3a4 p3b4", 1);
    const PieceRecord& a = pieceAt("3a4");
    const PieceRecord& b = pieceAt("3b4");
    EXPECT_EQ(statusOf(a, "2a4"), StatusSpecialForbidden);
    EXPECT_EQ(statusOf(b, "2b4"), StatusOwn);
    playLineAndUndo({"1b1-2d1"}, [&](int) {
        EXPECT_EQ(engine().sideTotals[Black].lowPawnCount, 0);
        EXPECT_EQ(statusOf(a, "2a4"), StatusEmpty);
        // White's king on 2b4 keeps this target occupied, so the freed limit makes no difference
        // here.
        EXPECT_EQ(statusOf(b, "2b4"), StatusOwn);
    });
    EXPECT_EQ(statusOf(a, "2a4"), StatusSpecialForbidden);
}

// Calls checkPromotion directly, without moving the pawn, to watch the code it writes and the
// running count of straight-down moves.
TEST(Pawn, SpecialMovesAreCountedUpToTheCap) {
    setUpPosition("K1a1\n k4d4 p3a4 p3b4");
    PieceRecord& pawn = pieceAt("3a4");
    // Starts at a value no call here is expected to write, so a call that left it untouched would
    // fail.
    std::uint8_t code = 99;

    // With the last argument true, the same move writes code 0 and leaves the count alone. With
    // false it is counted, and the code written is the new count, 1.
    EXPECT_EQ(engine().checkPromotion(pawn, squareOf("2a4"), code, true), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(engine().specialMovesMade, 0);

    EXPECT_EQ(engine().checkPromotion(pawn, squareOf("2a4"), code, false), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(engine().specialMovesMade, 1);

    EXPECT_EQ(engine().checkPromotion(pawn, squareOf("3a3"), code, false), 0); // a row advance
    EXPECT_EQ(code, 0);
    EXPECT_EQ(engine().specialMovesMade, 1);

    // At the cap the move is still accepted, but the count stops rising and the code is 39 instead
    // of a count.
    engine().specialMovesMade = engine().specialMovesCap;
    EXPECT_EQ(engine().checkPromotion(pawn, squareOf("2a4"), code, false), 0);
    EXPECT_EQ(code, 39);
    EXPECT_EQ(engine().specialMovesMade, engine().specialMovesCap);
    // The count was raised by hand and not by a move that could be undone, so it is put back by
    // hand.
    engine().specialMovesMade = 0;
}

// Protection is a single bonus however many pawns give it: with two protectors the record holds
// one bonus, and it is lost only when the second has moved away. Both positions hold the same
// pieces, with 2b2 listed after its protectors in one and before them in the other, so the result
// must not depend on the order of set-up.
TEST(Pawn, ProtectionByAnOwnPawnsCaptureSquare) {
    // 2a1 and 2c1 both protect 2b2; 2b2 captures 2a3 and 2c3, where nothing stands.
    for (const char* position :
         {"K1a1 P2a1 P2c1 P2b2\n k4d4 n2c3", "K1a1 P2b2 P2c1 P2a1\n k4d4 n2c3"}) {
        SCOPED_TRACE(position);
        setUpPosition(position);
        const PieceRecord& protectedPawn = pieceAt("2b2");
        // With a bonus of zero the comparisons below could not tell protected from unprotected.
        ASSERT_GT(engine().pawnProtectionBonus, 0);
        // A capture square held by an own pawn is no move, so its status is StatusNone although it
        // gives protection. The Black knight makes 2c3 a capture for 2b2, and the empty 2a3 gives
        // StatusNone.
        EXPECT_EQ(statusOf(pieceAt("2a1"), "2b2"), StatusNone);
        EXPECT_EQ(statusOf(protectedPawn, "2c3"), StatusCapture);
        EXPECT_EQ(statusOf(protectedPawn, "2a3"), StatusNone);
        EXPECT_EQ(protectedPawn.protectionBonus, engine().pawnProtectionBonus);
        // The side total equals this one bonus because 2b2 is the only protected White pawn.
        EXPECT_EQ(engine().sideTotals[White].protectionTotal, engine().pawnProtectionBonus);

        playLineAndUndo({"2a1-2a2", "4d4-4d3", "2c1-2c2"}, [&](int k) {
            // After 2a1-2a2 the pawn on 2c1 still protects 2b2. Once 2c1-2c2 is played nothing
            // does.
            const int bonus = k < 2 ? engine().pawnProtectionBonus : 0;
            EXPECT_EQ(protectedPawn.protectionBonus, bonus);
            EXPECT_EQ(engine().sideTotals[White].protectionTotal, bonus);
        });
    }
}

struct ValueCase {
    const char* position;
    const char* pawn;
    int phase;
    int value;
};

// The phase is not set by the test but follows from the position: 3 with a queen on each side, 5
// with only kings and pawns. A later phase adds an advance bonus to the square's value, so the
// pawn on 2b2 is worth 127 in phase 0, 137 in phase 3 and 151 in phase 5. Mirrored squares such as
// 2b2 for White and 3c3 for Black must give equal values.
TEST(Pawn, ValueBySquareAndPhase) {
    const ValueCase cases[] = {
        {KnightsInsidePosition, "2b2", 0, 127},
        {KnightsInsidePosition, "2a1", 0, 87},
        {KnightsInsidePosition, "3c4", 0, 120},
        // The squares in front of the king's start.
        {"K1c1 Q1b1 R1a1 R1d1 B1d2 B1a2 N1c2 P1b2 P2a2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
         " k4b4 q4c4 r4a4 r4d4 b4d3 b4a3 n4b3 p4c3 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4",
         "1b2", 0, 137},
        {"K1c1 Q1b1 R1a1 R1d1 B1d2 B1a2 N1c2 P1b2 P2a2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
         " k4b4 q4c4 r4a4 r4d4 b4d3 b4a3 n4b3 p4c3 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4",
         "4c3", 0, 137},
        // Advance bonus: index 6 (phase 3: 10, phase 5: 24), index 1 (phase 5: 150).
        {"K1a1 Q1b1 P2b2\n k4d4 q4c4 p3c3", "2b2", 3, 127 + 10},
        {"K1a1 Q1b1 P2b2\n k4d4 q4c4 p3c3", "3c3", 3, 127 + 10},
        {"K1a1 P2b2\n k4d4 p3c3", "2b2", 5, 127 + 24},
        {"K1a1 P4b3\n k4d4 p1c2", "4b3", 5, 127 + 150},
        {"K1a1 P4b3\n k4d4 p1c2", "1c2", 5, 127 + 150},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pawn << " in " << c.position);
        setUpPosition(c.position);
        // Checked before the value, so a wrong phase shows up as the cause of a wrong bonus.
        EXPECT_EQ(engine().gamePhase, c.phase);
        EXPECT_EQ(pieceAt(c.pawn).value, c.value);
    }
}

// The reduction is temporary: it is there right after makeRuledMove and gone once playMove has
// finished the turn. The expected values come to 19 for 3a4, 52 for 3c4 and 29 for 3d4, where
// column d is not beside the king's column b and the second 10 is not taken.
TEST(Pawn, StraightDownMoveLowersTheValueUntilTheTurnIsOver) {
    // Phase 0, Black's king on 4b4: minus the protection bonus and 10, and 10 more beside
    // the king's column.
    const struct {
        const char* square;
        int value;
    } cases[] = {{"3a4", 87 - 48 - 10 - 10}, {"3c4", 120 - 48 - 10 - 10}, {"3d4", 87 - 48 - 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.square);
        setUpPosition(KnightsInsidePosition);
        // The table above has 48 written into it, so its values hold only for this bonus.
        ASSERT_EQ(engine().pawnProtectionBonus, 48);
        PieceRecord& pawn = pieceAt(c.square);
        // One level is 16 in the square number. It is worked out before the move because
        // pawn.square changes with it.
        const int below = pawn.square - 16;
        const RuledMove move = engine().makeRuledMove(pawn, below, RecordOnLine);
        EXPECT_EQ(pawn.value, c.value);
        EXPECT_CONSISTENT();
        // The same move is played again below, so the pawn must first be back on its starting
        // square.
        engine().undoRuledMove(move);

        // Played and the turn over, it is an ordinary pawn on its square again.
        playMove(pawn, below);
        EXPECT_EQ(pawn.value, pawnSquareValue[below]);
    }
}

// Undoing the capture must bring back the lowered value of 19 and not the ordinary value of the
// square, because the turn of the straight-down move is not yet over.
TEST(Pawn, UndoingACaptureOfAPawnJustDownKeepsItsValue) {
    setUpPosition(KnightsInsidePosition);
    PieceRecord& black = pieceAt("3a4");
    const RuledMove advance = engine().makeRuledMove(pieceAt("2b2"), squareOf("2b3"), RecordOnLine);
    const RuledMove down = engine().makeRuledMove(black, squareOf("2a4"), RecordOnLine);
    // Taken after the straight-down move and before the capture, so that it holds the lowered
    // value.
    const PositionCopy before = savePosition();
    const RuledMove capture = engine().makeRuledMove(pieceAt("2b3"), squareOf("2a4"), RecordOnLine);
    ASSERT_EQ(capture.result, PieceCaptured);
    engine().undoRuledMove(capture);
    EXPECT_EQ(black.value, 87 - 48 - 10 - 10);
    EXPECT_EQ(describeDifferences(before, savePosition()), "");
    // Moves are undone in the reverse of the order they were made, with the capture already taken
    // back.
    engine().undoRuledMove(down);
    engine().undoRuledMove(advance);
    EXPECT_CONSISTENT();
}

// Promotion rewrites the pawn's own record, so the same reference reads as a queen after the move
// and as a pawn after the undo.
TEST(Pawn, WhitePromotionToAQueenAndBack) {
    setUpPosition("K1a1 P4a3\n k1d4");
    PieceRecord& pawn = pieceAt("4a3");
    // Kept aside because promotion overwrites the value in the record.
    const int pawnValue = pawn.value;
    playLineAndUndo({"4a3-4a4"}, [&](int) {
        EXPECT_EQ(pawn.letter, 'Q');
        EXPECT_EQ(pawn.value, QueenValue);
        EXPECT_EQ(pawn.mode, ModeHorizontal); // the row change does not set a mode
        EXPECT_GT(pawn.mobility, 0);
        EXPECT_EQ(engine().sideTotals[White].pawnCount, 0);
        // The pawn's value must leave the total when the queen's is added, or material would be
        // counted twice.
        EXPECT_EQ(engine().sideTotals[White].materialTotal, KingValue + QueenValue);
        EXPECT_TRUE(engine().kindSets[White].queens.contains(squareOf("4a4")));
        EXPECT_TRUE(engine().kindSets[White].pawns.empty());
        // The line entry keeps the letter of the piece that moved, although the record itself now
        // says queen.
        EXPECT_EQ(engine().gameLine[engine().gameLineTop].letter, 'P');
    });
    EXPECT_EQ(pawn.letter, 'P');
    EXPECT_EQ(pawn.square, squareOf("4a3"));
    EXPECT_EQ(pawn.value, pawnValue);
    EXPECT_EQ(engine().sideTotals[White].pawnCount, 1);
}

// A promotion removes a pawn from the counts just as a capture does, so it can close castling for
// White and open the straight-down move for Black.
TEST(Pawn, PromotionChangesTheCountsTheOtherPawnsDependOn) {
    // White's eighth pawn promotes: shifted castling goes until the move is undone.
    setUpPosition("K1d4 P2b2 P2a1 P2b1 P2c1 P2d1 P2d3 P3a3 P4c3\n k4a1");
    const PieceRecord& front = pieceAt("2b2");
    EXPECT_EQ(statusOf(front, "1a2"), StatusEmpty);
    playLineAndUndo({"4c3-4c4"}, [&](int) {
        EXPECT_EQ(statusOf(front, "1a2"), StatusCastleForbidden);
        // Seven pawns still allow straight castling.
        EXPECT_EQ(statusOf(front, "1b2"), StatusEmpty);
    });
    EXPECT_EQ(statusOf(front, "1a2"), StatusEmpty);

    // Black's only low pawn promotes: with limit 1 the straight-down move opens.
    setUpPosition("K4d1\n k4d4 p1b2 p3a4", 1);
    const PieceRecord& high = pieceAt("3a4");
    EXPECT_EQ(statusOf(high, "2a4"), StatusSpecialForbidden);
    playLineAndUndo({"1b2-1b1"}, [&](int) {
        // Looked up inside the callback because the piece stands on 1b1 only while the move is in
        // place.
        EXPECT_EQ(pieceAt("1b1").letter, 'Q');
        EXPECT_EQ(engine().sideTotals[Black].lowPawnCount, 0);
        EXPECT_EQ(statusOf(high, "2a4"), StatusEmpty);
    });
    EXPECT_EQ(statusOf(high, "2a4"), StatusSpecialForbidden);
}

// The first line has both sides castle straight and shifted before a castled pawn moves on. The
// second captures on 2a4 twice after a straight-down move, and the third has a pawn of each side
// promote by capture, on 4b4 and 1c1.
TEST(Pawn, LinesOfPawnMovesStayConsistent) {
    // Pawn moves, captures beside either advance, castling and promotion by capture.
    const struct {
        const char* position;
        std::vector<std::string> moves;
    } lines[] = {
        {CastlingRowsOpen, {"2b2-1a2", "3c3-4d3", "2c2-1c2", "3b3-4b3", "1a2-1a3"}},
        {KnightsInsidePosition, {"2b2-2b3", "3a4-2a4", "2b3-2a4", "3b3-2a4", "2a2-2a3"}},
        {"K1a1 P4a3 P2c2 N1c1\n k1d4 r4b4 p1b2 p3c3", {"4a3-4b4", "1b2-1c1", "2c2-2c3"}},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.position);
        setUpPosition(line.position);
        // No callback is passed, so the checks between moves are those playLineAndUndo makes
        // itself.
        playLineAndUndo(line.moves);
    }
}

} // namespace
} // namespace trivane

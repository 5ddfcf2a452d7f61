// Knight and king: targets, statuses, mobility with the knight's head start, the king's
// placement value, and the incremental update as pieces arrive on and leave their targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/legality.h"
#include "game/snapshot.h"
#include "piece_lines.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

struct KnightCase {
    const char* position;
    const char* knight;
    int targetCount;
    int mobility; // head start plus targets that are empty or hold an enemy
};

TEST(Leapers, KnightMobilityCountsTargetsAndTheMiddleLevelHeadStart) {
    const KnightCase cases[] = {
        {"K1a1 N2b2\n k4d4", "2b2", 10, 10 + 10},
        {"K1a1 N3b2\n k4d4", "3b2", 10, 10 + 10},
        {"K1a1 N1b1\n k4d4", "1b1", 6, 6},
        {"K1a1 N4b1\n k4d1", "4b1", 6, 6},
        // Own pieces are guarded but not counted; enemies are counted.
        {"K1d2 N1b1 N2d3\n k4d4 n2b3", "1b1", 6, 4},
        {"K2d1 N2b2 P2c4\n k4d4 n2a4 p1d4", "2b2", 10, 10 + 8},
    };
    for (const KnightCase& c : cases) {
        SCOPED_TRACE(c.position);
        setUpPosition(c.position);
        const PieceRecord& knight = pieceAt(c.knight);
        int count = 0;
        while (knight.targets[count] != EndOfList) ++count;
        EXPECT_EQ(count, c.targetCount);
        EXPECT_EQ(knight.mobility, c.mobility);
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(engine().squareTable[knight.targets[k]].marks[White][knight.index],
                      MarkReach);
    }
}

TEST(Leapers, TargetStatusesFollowTheOccupants) {
    setUpPosition("K1d2 N1b1 N2d3\n k4d4 n2b3");
    const PieceRecord& knight = pieceAt("1b1");
    EXPECT_EQ(statusOf(knight, "1d2"), StatusOwn);
    EXPECT_EQ(statusOf(knight, "2d3"), StatusOwn);
    EXPECT_EQ(statusOf(knight, "2b3"), StatusCapture);
    EXPECT_EQ(statusOf(knight, "1a3"), StatusEmpty);
    EXPECT_EQ(statusOf(knight, "1b3"), NotATarget); // two rows, no column change
}

TEST(Leapers, KingListsItsStepsAndSetsItsPlacement) {
    setUpPosition("K2b2\n k4d4");
    const PieceRecord& king = pieceAt("2b2");
    int count = 0;
    while (king.targets[count] != EndOfList) ++count;
    EXPECT_EQ(count, 14);
    EXPECT_EQ(king.mobility, 14);
    EXPECT_EQ(engine().sideTotals[White].kingPlacement, 2 * kingSquareValue[squareOf("2b2")]);

    // A step onto an attacked square stays a target; only the legality test refuses it.
    setUpPosition("K1a1\n k4d4 n1c3");
    const PieceRecord& cornered = pieceAt("1a1");
    EXPECT_EQ(statusOf(cornered, "1a2"), StatusEmpty);
    EXPECT_EQ(statusOf(cornered, "1b1"), StatusEmpty);
    EXPECT_FALSE(engine().isSquareSafe(White, squareOf("1a2")));
    EXPECT_EQ(cornered.mobility, 5);
}

TEST(Leapers, KingPlacementFollowsTheKingAndComesBackOnUndo) {
    setUpPosition("K1a1 N1b1\n k4d4");
    const int before = engine().sideTotals[White].kingPlacement;
    playLineAndUndo({"1a1-2b2"}, [](int) {
        EXPECT_EQ(engine().sideTotals[White].kingPlacement, 2 * kingSquareValue[squareOf("2b2")]);
    });
    EXPECT_EQ(engine().sideTotals[White].kingPlacement, before);
}

TEST(Leapers, TargetsFollowPiecesArrivingLeavingAndBeingCaptured) {
    // White knight 1b1 watches 1a3, 1c3, 1d2, 2b3, 2d1, 2d3.
    setUpPosition("K1a2 N1b1\n k4d4 n3d1");
    const PieceRecord& knight = pieceAt("1b1");
    const int mobility = knight.mobility;
    playLineAndUndo({"1a2-1a3", "3d1-2d3", "1a3-1a2", "4d4-4d3", "1b1-2d3"}, [&](int k) {
        switch (k) {
        case 0: // own king arrives: guarded, no longer counted
            EXPECT_EQ(statusOf(knight, "1a3"), StatusOwn);
            EXPECT_EQ(knight.mobility, mobility - 1);
            break;
        case 1: // enemy arrives: still counted
            EXPECT_EQ(statusOf(knight, "2d3"), StatusCapture);
            EXPECT_EQ(knight.mobility, mobility - 1);
            break;
        case 2: // own king leaves
            EXPECT_EQ(statusOf(knight, "1a3"), StatusEmpty);
            EXPECT_EQ(knight.mobility, mobility);
            break;
        case 4: // the capture moves the knight to level 2: head start and new list
            EXPECT_EQ(knight.square, squareOf("2d3"));
            EXPECT_GE(knight.mobility, 10);
            break;
        }
    });
    EXPECT_EQ(knight.mobility, mobility);
}

} // namespace
} // namespace trivane

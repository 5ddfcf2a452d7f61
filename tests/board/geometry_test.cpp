/*
 * Checks the precomputed geometry of the 4x4x4 board: square numbers and their texts, the move
 * lists in moveTable, and the SquareSet operations. Each list is a byte array closed by EndOfList,
 * whose entries combine a square number with a flag bit. Two helpers turn a list into texts or a
 * length, so that some squares are compared entry by entry while loops over the whole cube check
 * sizes and uniqueness. The tables are only read, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "board/geometry.h"

namespace trivane {
namespace {

// Entry order is kept, so comparisons also pin the order of the list. With withFlags a '*' marks
// flagged entries; otherwise the flag is dropped silently.
std::vector<std::string> listTexts(const std::uint8_t* list, bool withFlags = false) {
    std::vector<std::string> texts;
    for (int k = 0; list[k] != EndOfList; ++k) {
        std::string text = squareText(list[k] & EntrySquareMask);
        if (withFlags && (list[k] & EntryFlag)) text += '*';
        texts.push_back(text);
    }
    return texts;
}

int listLength(const std::uint8_t* list) {
    int n = 0;
    while (list[n] != EndOfList) ++n;
    return n;
}

TEST(Geometry, SquareNumbersAndTexts) {
    struct Case {
        const char* text;
        // The number is 16 * level + 4 * column + row, counted from zero: 2b3 gives 16 + 4 + 2 =
        // 22.
        int square;
    } cases[] = {{"1a1", 0}, {"1a4", 3}, {"1b1", 4}, {"2a1", 16}, {"2b3", 22}, {"4d4", 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseSquareText(c.text), c.square);
        EXPECT_STREQ(squareText(c.square), c.text);
    }
    EXPECT_STREQ(squareText(22 | EntryFlag), "2b3"); // bit 6 is ignored
    EXPECT_STREQ(squareText(OffBoard), "");
    EXPECT_STREQ(squareText(EndOfList), "");
    // Each text breaks one rule, such as a level, column or row out of range, or a wrong length.
    // The failure value is -1 because 0 is a real square, 1a1.
    for (const char* bad : {"", "5a1", "1e1", "1a0", "1a", "1a12", "a11"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(parseSquareText(bad), -1);
    }
}

TEST(Geometry, SquareTextBufferIsPerThread) {
    // The pointer is held while another thread formats 4d4; with one shared buffer it would then
    // read "4d4" instead of "2b3".
    const char* mine = squareText(22);
    std::string other;
    std::thread([&] { other = squareText(63); }).join();
    EXPECT_STREQ(mine, "2b3");
    EXPECT_EQ(other, "4d4");
}

TEST(Geometry, ListExamples) {
    using V = std::vector<std::string>;
    // The flag flips with each new ray: up the levels with it, along the row numbers without,
    // across the columns with it again.
    EXPECT_EQ(listTexts(moveTable[0].rookLine, true),
              (V{"2a1*", "3a1*", "4a1*", "1a2", "1a3", "1a4", "1b1*", "1c1*", "1d1*"}));
    // squareAt counts from zero, so this is 2a2. Its downward ray is the single square 1a2, and
    // only the flag change separates it from 3a2.
    EXPECT_EQ(listTexts(moveTable[squareAt(1, 0, 1)].rookLine, true),
              (V{"1a2*", "3a2", "4a2", "2a1*", "2a3", "2a4", "2b2*", "2c2*", "2d2*"}));
    // In pawn lists the flag marks capture squares instead of rays. For 2b2 the four captures come
    // first, then the two advances, then the castling squares on level 1.
    EXPECT_EQ(listTexts(moveTable[squareAt(1, 1, 1)].whitePawn, true),
              (V{"2a3*", "2c3*", "3a1*", "3c1*", "2b3", "3b1", "1a2", "1b2", "1c2"}));
    EXPECT_EQ(listTexts(moveTable[squareAt(2, 0, 3)].blackPawn, true), (V{"3b3*", "3a3", "2a4"}));
    EXPECT_EQ(listLength(moveTable[63].whitePawn), 0);
    EXPECT_EQ(listLength(moveTable[0].blackPawn), 0);
    EXPECT_EQ(listTexts(moveTable[0].knight), (V{"1b3", "1c2", "2a3", "2c1", "2c3"}));
    EXPECT_EQ(listTexts(moveTable[0].king), (V{"1a2", "1b1", "1b2", "2a1", "2b1"}));
}

TEST(Geometry, ListSizesOverTheCube) {
    EXPECT_EQ(listLength(moveTable[squareAt(1, 1, 1)].knight), 10);
    // Of the 18 steps that change one or two coordinates, the king lacks the four that change
    // level and row together, which leaves 14; from 1a1 the list likewise omits 2a2.
    EXPECT_EQ(listLength(moveTable[squareAt(1, 1, 1)].king), 14);
    EXPECT_EQ(listLength(moveTable[0].bishop), 9);
    // Each of the three planes through 2b2 offers 3 squares on one diagonal and 2 on the other, so
    // 3 * 5 = 15.
    EXPECT_EQ(listLength(moveTable[squareAt(1, 1, 1)].bishop), 15);
    for (int s = 0; s < SquareCount; ++s) {
        SCOPED_TRACE(squareText(s));
        // Three lines cross every square and each holds three others, so the count never varies.
        EXPECT_EQ(listLength(moveTable[s].rookLine), 9);
        const int king = listLength(moveTable[s].king);
        EXPECT_GE(king, 5);
        EXPECT_LE(king, 14);
        const int knight = listLength(moveTable[s].knight);
        EXPECT_GE(knight, 5);
        EXPECT_LE(knight, 10);
        const int bishop = listLength(moveTable[s].bishop);
        EXPECT_GE(bishop, 9);
        EXPECT_LE(bishop, 15);
        // Every knight move lands on the other colour.
        for (int k = 0; moveTable[s].knight[k] != EndOfList; ++k)
            EXPECT_NE(isColouredSquare(s), isColouredSquare(moveTable[s].knight[k]));
    }
}

TEST(Geometry, RaysAreSeparatedByTheFlag) {
    // Consecutive bishop rays alternate the flag and each ray walks away from the square.
    for (int s = 0; s < SquareCount; ++s) {
        const std::uint8_t* list = moveTable[s].bishop;
        std::set<int> seen;
        for (int k = 0; list[k] != EndOfList; ++k) {
            const int t = list[k] & EntrySquareMask;
            EXPECT_TRUE(seen.insert(t).second) << squareText(s) << " repeats " << squareText(t);
            const int dl = levelOf(t) - levelOf(s), dc = columnOf(t) - columnOf(s),
                      dr = rowOf(t) - rowOf(s);
            // A bishop stays in one plane, so exactly one coordinate is unchanged: 1a1 to 1c3 has
            // differences 0, 2 and 2.
            const int fixedCount = (dl == 0) + (dc == 0) + (dr == 0);
            EXPECT_EQ(fixedCount, 1) << squareText(s) << " to " << squareText(t);
        }
    }
}

// The incremental updates find a square's entry through a per-piece index, which needs every
// list to hold each square once and a queen's lines and diagonals never to share a square.
TEST(Geometry, EveryListHoldsEachSquareOnce) {
    for (int s = 0; s < SquareCount; ++s) {
        SCOPED_TRACE(squareText(s));
        for (MoveListKind kind :
             {MoveListKind::WhitePawn, MoveListKind::BlackPawn, MoveListKind::King,
              MoveListKind::Knight, MoveListKind::Bishop, MoveListKind::RookLine}) {
            // Squares go in without their flag; otherwise 22 and 22 with the flag would pass as
            // two different squares.
            std::set<int> seen;
            const std::uint8_t* list = moveList(s, kind);
            for (int k = 0; list[k] != EndOfList; ++k)
                EXPECT_TRUE(seen.insert(list[k] & EntrySquareMask).second)
                    << "list " << static_cast<int>(kind) << " repeats "
                    << squareText(list[k] & EntrySquareMask);
        }
        std::set<int> lines;
        for (int k = 0; moveTable[s].rookLine[k] != EndOfList; ++k)
            lines.insert(moveTable[s].rookLine[k] & EntrySquareMask);
        for (int k = 0; moveTable[s].bishop[k] != EndOfList; ++k)
            EXPECT_EQ(lines.count(moveTable[s].bishop[k] & EntrySquareMask), 0u);
    }
}

TEST(Geometry, SquareSetOperations) {
    SquareSet a, b;
    a.add(3);
    a.add(40);
    b.add(40);
    EXPECT_TRUE(a.contains(40));
    EXPECT_TRUE(intersects(a, b));
    EXPECT_EQ(countCommon(a, b), 1);
    EXPECT_EQ(a.count(), 2);
    a.remove(40);
    EXPECT_FALSE(intersects(a, b));
    // As a signed byte 200 becomes -56, so this covers a negative coordinate; 3 and 4 test the
    // upper edge.
    EXPECT_FALSE(onBoard(static_cast<std::int8_t>(200)));
    EXPECT_TRUE(onBoard(3));
    EXPECT_FALSE(onBoard(4));
}

} // namespace
} // namespace trivane

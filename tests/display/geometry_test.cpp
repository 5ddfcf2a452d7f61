// Square geometry: the hit test, the square map with its dividing line, the square shapes, and
// the pictures that share the map.
#include <gtest/gtest.h>

#include <set>

#include "board/geometry.h"
#include "display/boardpicture.h"
#include "display/dib.h"
#include "display/squaregeometry.h"
#include "display_fixture.h"

namespace trivane {
namespace {

struct PointCase {
    int x;
    int y;
    int square;
};

TEST(SquareAt, KnownPoints) {
    const PointCase cases[] = {
        {65, 33, 0},  {442, 101, 15}, {64, 752, 48},  {437, 812, 63}, {250, 500, 40},
        {3, 34, 0},   {2, 34, 65},    {0, 0, 65},     {250, 200, 65}, {499, 999, 65},
        {100, 27, 4}, {100, 26, 65},  {-10, 500, 65}, {520, 500, 65},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(SquareAt(c.x, c.y), c.square);
    }
}

TEST(SquareAt, NoPointOnTheLeftEdgeIsOnTheBoard) {
    for (int y = 0; y < BoardImageHeight; ++y) ASSERT_EQ(SquareAt(0, y), OffBoardShown) << y;
}

TEST(SquareAt, LevelAndRowBoundariesBelongToTheUpperSide) {
    // At x = 0 the level lines lie at y = 34, 274, 514, 754.
    EXPECT_EQ(LevelAt(0, 33).level, -1);
    EXPECT_EQ(LevelAt(0, 34).level, 0);
    EXPECT_EQ(LevelAt(0, 273).level, 0);
    EXPECT_EQ(LevelAt(0, 274).level, 1);
    EXPECT_EQ(LevelAt(0, 754).level, 3);
    EXPECT_EQ(LevelAt(0, 999).level, 3); // no upper test above level 4
    EXPECT_EQ(LevelAt(0, 274).bandBase, levelBase + levelStep);

    // Level 1 rows are 33 deep.
    const int base0 = LevelAt(0, 34).bandBase;
    EXPECT_EQ(RowAt(0, 66, base0, 0), 0);
    EXPECT_EQ(RowAt(0, 67, base0, 0), 1);
    EXPECT_EQ(RowAt(0, 165, base0, 0), 3);
    EXPECT_EQ(RowAt(0, 166, base0, 0), -1);

    // Level 2 rows are 32 deep, and the boundaries after the first lie one unit higher, so the
    // third boundary's point y = 338 is still in row 1.
    const int base1 = LevelAt(0, 274).bandBase;
    EXPECT_EQ(RowAt(0, 305, base1, 1), 0);
    EXPECT_EQ(RowAt(0, 306, base1, 1), 1);
    EXPECT_EQ(RowAt(0, 338, base1, 1), 1);
    EXPECT_EQ(RowAt(0, 339, base1, 1), 2);

    // Columns: the left edge of column a at y = 34 lies between x = 2 and 3; each is 102 wide.
    EXPECT_EQ(ColumnAt(2, 34, 0), -1);
    EXPECT_EQ(ColumnAt(3, 34, 0), 0);
    EXPECT_EQ(ColumnAt(104, 34, 0), 0);
    EXPECT_EQ(ColumnAt(105, 34, 0), 1);
}

TEST(SquareColour, RowColoursAndPlainSquares) {
    EXPECT_EQ(squareColour(0), ColourRow1);   // 1a1
    EXPECT_EQ(squareColour(1), ColourPlain);  // 1a2
    EXPECT_EQ(squareColour(5), ColourRow2);   // 1b2
    EXPECT_EQ(squareColour(2), ColourRow3);   // 1a3
    EXPECT_EQ(squareColour(7), ColourRow4);   // 1b4
    EXPECT_EQ(squareColour(16), ColourPlain); // 2a1
    EXPECT_EQ(squareColour(OffBoardShown), ColourBackground);
}

using SquareMapTest = displaytest::BoardPictureSuite;

TEST_F(SquareMapTest, Anchors) {
    const PointCase cases[] = {{65, 33, 0}, {442, 101, 15}, {64, 752, 48}, {437, 812, 63}};
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.square);
        EXPECT_EQ(squareShapes[c.square].anchorX, c.x);
        EXPECT_EQ(squareShapes[c.square].anchorY, c.y);
    }
}

TEST_F(SquareMapTest, ShapesAndBands) {
    for (int s = 0; s < SquareCount; ++s) {
        SCOPED_TRACE(s);
        const SquareShape& shape = squareShapes[s];
        EXPECT_GT(shape.pixelCount, 2500u);
        EXPECT_GT(shape.bandCount, 0u);
        EXPECT_LE(shape.bandCount, 1600u);
        // Every band pixel belongs to the square and lies in a band of its scan count.
        std::uint32_t previous = 0;
        for (std::uint32_t i = 0; i < shape.bandCount; ++i) {
            const std::uint32_t p = shape.bandPixels[i];
            ASSERT_EQ(SquareAt(p % BoardImageWidth, p / BoardImageWidth), s);
            if (i) {
                ASSERT_GT(p, previous);
            }
            previous = p;
        }
    }
    // The d4 squares of levels 1 to 3 are cut by the right edge and no larger than the rest.
    for (int level = 0; level < 3; ++level) {
        const SquareShape& d4 = squareShapes[level * 16 + 15];
        EXPECT_EQ(d4.maxX, BoardImageWidth - 1);
        for (int s = level * 16; s < level * 16 + 15; ++s)
            EXPECT_LE(d4.pixelCount, squareShapes[s].pixelCount) << s;
    }
}

TEST_F(SquareMapTest, MapColoursAndTheDividingLine) {
    const std::uint8_t* map = board->squareMap;
    int rowsWithLine = 0;
    for (int y = 0; y < BoardImageHeight; ++y) {
        int x = 0;
        bool lineInRow = false;
        while (x < BoardImageWidth) {
            const std::uint8_t c = map[y * BoardImageWidth + x];
            if (c != ColourBlack) {
                ASSERT_EQ(c, squareColour(SquareAt(x, y))) << x << ", " << y;
                ++x;
                continue;
            }
            // A line run: three pixels of column b and two of column c of one level.
            int end = x;
            while (end < BoardImageWidth && map[y * BoardImageWidth + end] == ColourBlack) ++end;
            ASSERT_EQ(end - x, 5) << "row " << y;
            const int first = SquareAt(x, y);
            const int last = SquareAt(end - 1, y);
            EXPECT_EQ(columnOf(first), 1);
            EXPECT_EQ(columnOf(SquareAt(x + 2, y)), 1);
            EXPECT_EQ(columnOf(SquareAt(x + 3, y)), 2);
            EXPECT_EQ(columnOf(last), 2);
            EXPECT_EQ(levelOf(first), levelOf(last));
            lineInRow = true;
            x = end;
        }
        rowsWithLine += lineInRow;
    }
    // Every picture row that crosses a level's b-c border carries the line: over 110 per level.
    EXPECT_GT(rowsWithLine, 4 * 110);
}

TEST(CDib, EmptyPictureDrawsNothing) {
    CDib empty;
    bool painted = false;
    EXPECT_FALSE(empty.Draw([&](auto&&...) { painted = true; }, 0, 0, 10, 10));
    EXPECT_FALSE(painted);
    empty.Release();
    EXPECT_EQ(empty.header, nullptr);
}

TEST(CDib, HeaderOfA24BitPicture) {
    CDib picture(CapturedImageWidth, CapturedImageHeight, 24);
    const std::uint8_t* h = picture.header;
    auto word = [&](int at) { return h[at] | h[at + 1] << 8 | h[at + 2] << 16 | h[at + 3] << 24; };
    EXPECT_EQ(word(0), 40);
    EXPECT_EQ(word(4), CapturedImageWidth);
    EXPECT_EQ(word(8), CapturedImageHeight); // positive: bottom-up
    EXPECT_EQ(h[12] | h[13] << 8, 1);
    EXPECT_EQ(h[14] | h[15] << 8, 24);
    EXPECT_EQ(word(16), 0);
    EXPECT_EQ(picture.colourCount, 0);
    EXPECT_EQ(picture.pixelBytes, CapturedImageWidth * CapturedImageHeight * 3);
    EXPECT_EQ(picture.paletteHandle, nullptr);

    const std::uint8_t* handed = nullptr;
    int handedWidth = 0;
    EXPECT_TRUE(picture.Draw(
        [&](const std::uint8_t* pixels, int w, int, int, int, int, int) {
            handed = pixels;
            handedWidth = w;
        },
        0, 0, 360, 500));
    EXPECT_EQ(handed, picture.pixels);
    EXPECT_EQ(handedWidth, CapturedImageWidth);

    EXPECT_EQ(ColourCountFor(1), 2);
    EXPECT_EQ(ColourCountFor(4), 16);
    EXPECT_EQ(ColourCountFor(8), 256);
    EXPECT_EQ(ColourCountFor(32), 0);
}

TEST(CDib, PicturesShareOneBoardSizedSquareMap) {
    ASSERT_FALSE(SquareMapExists());
    boardScene.pictureBoard[5] = 3;
    boardScene.capturedList[0] = 3;
    {
        // Even a panel made first gets a map large enough for the board picture.
        CDib panel(CapturedImageWidth, CapturedImageHeight, 24);
        ASSERT_TRUE(SquareMapExists());
        EXPECT_EQ(boardScene.pictureBoard[5], NoPicture);
        EXPECT_EQ(boardScene.capturedList[0], NoPicture);
        CDib board(BoardImageWidth, BoardImageHeight, 24);
        EXPECT_EQ(board.squareMap, panel.squareMap);
        BuildSquareMap(board); // writes all 500 x 1000 bytes (the sanitizer build checks)

        // The map outlives any one picture released before the others.
        panel.Release();
        EXPECT_TRUE(SquareMapExists());
        EXPECT_EQ(board.squareMap[0], ColourBackground);
    }
    EXPECT_FALSE(SquareMapExists());
}

} // namespace
} // namespace trivane

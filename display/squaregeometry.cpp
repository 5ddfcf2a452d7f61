/*
 * Turns picture points into board squares and paints the empty board from the result. SquareAt
 * finds the level first, because the row and column edges depend on it, and a miss at any step
 * gives OffBoardShown. BuildSquareMap then asks SquareAt about every point of the picture, filling
 * the picture's square map and the shared squareShapes table in one pass.
 */
#include "display/squaregeometry.h"

#include "board/types.h"
#include "display/dib.h"

namespace trivane {

SquareShape squareShapes[SquareCount];

// Climbs the levels' front edges until one lies above the point. At x = 0 they are at y = 34, 274,
// 514 and 754, so y = 300 passes two and gives level 1 with the base of 274.
LevelHit LevelAt(int x, int y) {
    LevelHit hit{-1, 0};
    int base = levelBase;
    for (;;) {
        if (y * FixedScale < x * slope + base) break;
        hit.bandBase = base;
        ++hit.level;
        base += levelStep;
        if (hit.level == 3) break;
    }
    return hit;
}

// A point on a boundary belongs to the row behind it. On level 0 at x = 0 the boundaries are y =
// 67, 100, 133 and 166: y = 100 gives row 2, and y = 166 gives -1.
int RowAt(int x, int y, int bandBase, int level) {
    int step = rowDepth - level * FixedScale;
    int boundary = x * slope + bandBase + step;
    if (level != 0) step += 1; // one fixed-point unit, only for the later boundaries
    int row = 0;
    for (;;) {
        if (y * FixedScale < boundary) return row;
        ++row;
        boundary += step;
        if (row == 4) return -1;
    }
}

// Taking the level's height off y lets all levels share the same column edges. At y = 34 on level
// 0 the first edge is at about x = 2.4, so x = 2 gives -1 and x = 3 column 0.
int ColumnAt(int x, int y, int level) {
    int edge = (y - LevelSpacing * level) * shear + columnOrigin;
    int column = -1;
    for (;;) {
        if (x * FixedScale < edge) return column;
        ++column;
        edge += columnWidth;
        if (column == 4) return -1;
    }
}

Square SquareAt(int x, int y) {
    const LevelHit hit = LevelAt(x, y);
    if (hit.level == -1) return OffBoardShown;
    const int row = RowAt(x, y, hit.bandBase, hit.level);
    if (row == -1) return OffBoardShown;
    const int column = ColumnAt(x, y, hit.level);
    if (column == -1) return OffBoardShown;
    return static_cast<Square>(squareAt(hit.level, column, row));
}

std::uint8_t squareColour(int square) {
    static constexpr std::uint8_t rowColours[4] = {ColourRow1, ColourRow2, ColourRow3, ColourRow4};
    if (square < 0 || square >= SquareCount) return ColourBackground;
    return isColouredSquare(square) ? rowColours[rowOf(square)] : ColourPlain;
}

void BuildSquareMap(CDib& picture) {
    std::uint8_t* map = picture.squareMap;
    if (!map) return;

    for (SquareShape& shape : squareShapes) {
        shape.minX = shape.minY = 32000;
        shape.maxX = shape.maxY = -32000;
        shape.pixelCount = shape.bandCount = 0;
    }

    // Columns of the last six on-board pixels, oldest first; kept across picture rows.
    int window[6] = {0, 0, 0, 0, 0, 0};
    static constexpr int lineWindow[6] = {1, 1, 1, 2, 2, 2};

    for (int y = 0; y < BoardImageHeight; ++y) {
        for (int x = 0; x < BoardImageWidth; ++x) {
            const int p = y * BoardImageWidth + x;
            const Square s = SquareAt(x, y);
            if (s < SquareCount) {
                SquareShape& shape = squareShapes[s];
                if (x < shape.minX) shape.minX = x;
                if (x > shape.maxX) shape.maxX = x;
                if (y < shape.minY) shape.minY = y;
                if (y > shape.maxY) shape.maxY = y;
                ++shape.pixelCount;
                // The count is raised before this test, so the square's pixels 512 to 1023 are
                // stored, then 1536 to 2047, and so on, up to the capacity of bandPixels.
                if (shape.bandCount < BandCapacity && (shape.pixelCount & BandBit))
                    shape.bandPixels[shape.bandCount++] = static_cast<std::uint32_t>(p);
            }
            map[p] = squareColour(s);
            if (s < SquareCount) {
                for (int i = 0; i < 5; ++i) window[i] = window[i + 1];
                window[5] = columnOf(s);
                bool dividing = true;
                for (int i = 0; i < 6; ++i) dividing = dividing && window[i] == lineWindow[i];
                // The window ends at p, so p - 5 to p - 3 lie in column 1, and p - 2 and p - 1 in
                // column 2. These five turn black; p keeps its colour.
                if (dividing)
                    for (int q = p - 5; q < p; ++q) map[q] = ColourBlack;
            }
        }
    }

    for (SquareShape& shape : squareShapes) {
        shape.anchorX = (shape.minX + shape.maxX) / 2;
        // With minY = 34 and maxY = 70 this gives (170 + 70) / 6 = 40.
        shape.anchorY = (5 * shape.minY + shape.maxY) / 6;
    }
    NoteSquareMapChanged();
}

} // namespace trivane

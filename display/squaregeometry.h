// Square geometry of the board picture: which square a picture point lies on, the square map
// of the empty board, and each square's shape (extent, anchor and highlight bands).
#pragma once

#include <cstdint>

#include "board/types.h"

namespace trivane {

class CDib;

// Fixed-point arithmetic of the hit test: 14 fraction bits.
inline constexpr int FixedShift = 14;
inline constexpr int FixedScale = 1 << FixedShift;
inline constexpr int LevelSpacing = 240; // pixels between the levels of the cube

inline constexpr int levelBase = 34 * FixedScale;           // level 1's front edge at x = 0
inline constexpr int levelStep = LevelSpacing * FixedScale; // one level up
inline constexpr int rowDepth = 33 * FixedScale;            // a row of level 1; 1 less per level
inline constexpr int slope = static_cast<int>(FixedScale * -0.08f); // row lines fall rightwards
inline constexpr int columnOrigin = -35 * FixedScale; // column a's left edge at the front
inline constexpr int columnWidth = 102 * FixedScale;  // width of a column
inline constexpr int shear = static_cast<int>(FixedScale * 1.1f); // column lines lean back

// Highlight bands: at most this many pixels per square.
inline constexpr int BandCapacity = 2500;
// A square's pixel (1-based scan count) lies in a band when the count has this bit.
inline constexpr int BandBit = 1 << 9;

// Extent, anchor and highlight bands of one square of the board picture.
struct SquareShape {
    std::int32_t minX;                      // smallest x of the square's pixels
    std::int32_t maxX;                      // largest x
    std::int32_t maxY;                      // largest y
    std::int32_t minY;                      // smallest y
    std::int32_t anchorX;                   // where pieces stand: middle of the x extent
    std::int32_t anchorY;                   // a sixth of the way from the front to the back
    std::uint32_t pixelCount;               // pixels of the square
    std::uint32_t bandCount;                // entries used in bandPixels
    std::uint32_t bandPixels[BandCapacity]; // pixel numbers y x width + x of the bands
};

// The program-wide table of the 64 square shapes, filled by BuildSquareMap.
extern SquareShape squareShapes[SquareCount];

// The level a point lies on (0..3, or -1 below level 1) and that level's band base.
struct LevelHit {
    int level;    // 0..3, or -1 below level 1
    int bandBase; // fixed-point offset of the level's front edge
};

// The level of a picture point and its band base.
LevelHit LevelAt(int x, int y);

// The row (0..3) of a point on the given level, or -1 in the gap above the level's rows.
int RowAt(int x, int y, int bandBase, int level);

// The column (0..3) of a point on the given level, or -1 left or right of the board.
int ColumnAt(int x, int y, int level);

// The square under a picture point, or OffBoardShown.
Square SquareAt(int x, int y);

// Display-palette index of a square (OffBoardShown gives the background).
std::uint8_t squareColour(int square);

// Fills the shared square map of a board-sized picture and the 64 square shapes.
void BuildSquareMap(CDib& picture);

} // namespace trivane

// Piece sprites: the stored run-length data, and how DrawSprite and BlitSprite place and paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "display/dib.h"
#include "display/sprites.h"
#include "display/squaregeometry.h"
#include "display_fixture.h"

namespace trivane {
namespace {

using displaytest::pixelAt;

// A sprite decoded independently of the blitter: grey per pixel (0 transparent).
struct Decoded {
    int width = 0;
    int height = 0;
    // Row after row with the bottom row first, so the first width entries are the row a piece
    // stands on.
    std::vector<int> grey;
    int bytes = 0;     // encoded length, header included
    std::string fault; // empty when the data is well formed
};

// Turns the run-length data into one grey value per pixel. A non-zero byte is one opaque pixel,
// and a zero byte is followed by the length of a transparent run. Rows have no separator: a row
// ends when its pixels add up to the width. With width 6, the bytes 0, 2, 60, 60, 60, 60 give two
// transparent pixels and four grey ones.
Decoded decode(int kind, const std::uint8_t* data, int blockSize) {
    Decoded d;
    const SpriteSize size = SpriteSizeOf(kind, data);
    d.width = size.width;
    d.height = size.height;
    // The first two bytes are the size header that SpriteSizeOf reads; the rows start right after
    // it.
    int at = 2;
    for (int row = 0; row < d.height && d.fault.empty(); ++row) {
        int count = 0;
        while (count < d.width) {
            if (at >= blockSize) {
                // The break leaves just this row; the outer loop then stops because fault is no
                // longer empty, so the first problem is the one reported.
                d.fault = "runs past the block in row " + std::to_string(row);
                break;
            }
            const int v = data[at++];
            if (v != 0) {
                d.grey.push_back(v);
                ++count;
                continue;
            }
            const int n = data[at++];
            // A run must cover at least one pixel and may not continue into the next row. A row
            // with 4 of its 6 pixels filled can take a run of 2 but not of 3.
            if (n == 0 || count + n > d.width) {
                d.fault = "bad run in row " + std::to_string(row);
                break;
            }
            d.grey.insert(d.grey.end(), n, 0);
            count += n;
        }
    }
    d.bytes = at;
    return d;
}

// Expected size and grey limits of one sprite. The limits are bounds for the opaque pixels, not
// values that must occur.
struct SpriteCase {
    int kind;
    bool black;
    int width;
    int height;
    int lowestGrey;
    int highestGrey;
};

// Sizes of every sprite; the pieces' grey ranges (light White, dark Black), the tinted marks 1.
constexpr SpriteCase spriteCases[] = {
    {KindPawn, false, 36, 73, 78, 255},      {KindPawn, true, 40, 76, 1, 253},
    {KindKing, false, 52, 140, 78, 255},     {KindKing, true, 52, 140, 1, 253},
    {KindBishop, false, 44, 110, 78, 255},   {KindBishop, true, 44, 109, 1, 253},
    {KindRook, false, 44, 92, 78, 255},      {KindRook, true, 44, 92, 1, 253},
    {KindSideMarker, false, 36, 39, 1, 255}, {KindFrontalMarker, false, 76, 40, 1, 255},
    {KindQueen, false, 52, 124, 78, 255},    {KindQueen, true, 48, 125, 1, 253},
    {KindKnight, false, 48, 92, 78, 255},    {KindKnight, true, 44, 93, 1, 253},
    {KindRowArrow, false, 252, 65, 1, 1},    {KindBackArrow, false, 124, 106, 1, 1},
    {KindUpArrow, false, 56, 250, 1, 1},     {KindRowBar, false, 320, 48, 1, 1},
    {KindDepthArrow, false, 116, 102, 1, 1}, {KindLevelArrow, false, 36, 710, 1, 1},
    {KindDepthBar, false, 120, 110, 1, 1},
};

TEST(SpriteData, EverySpriteDecodesToItsSizeWithinItsBlock) {
    for (const SpriteCase& c : spriteCases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << (c.black ? " black" : " white"));
        const std::uint8_t* data = SpriteData(c.kind, c.black);
        ASSERT_NE(data, nullptr);
        const Decoded d = decode(c.kind, data, SpriteBlockSize(c.kind));
        // Stops here on malformed data, since the pixel list would be incomplete and the checks
        // below would measure nonsense.
        ASSERT_EQ(d.fault, "");
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.height, c.height);
        EXPECT_EQ(static_cast<int>(d.grey.size()), c.width * c.height);
        EXPECT_LE(d.bytes, SpriteBlockSize(c.kind));

        int opaque = 0;
        // One above the largest byte, so the first opaque pixel replaces it.
        int lowest = 256;
        int highest = 0;
        for (int v : d.grey) {
            // Zero means transparent here, so it must not pull the lowest grey down to 0.
            if (!v) continue;
            ++opaque;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // For the White pawn, 36 by 73 is 2628 pixels, so more than 262 of them have to be opaque.
        EXPECT_GT(opaque, c.width * c.height / 10); // a picture, not an empty block
        EXPECT_GE(lowest, c.lowestGrey);
        EXPECT_LE(highest, c.highestGrey);
        // The arrows and bars hold the single value 1, so a spread of greys is asked only of the
        // kinds numbered below them.
        if (c.kind < KindRowArrow) {
            EXPECT_GT(highest - lowest, 80); // shaded
        }
        if (c.kind < KindRowArrow && c.kind != KindSideMarker && c.kind != KindFrontalMarker) {
            // A piece stands on the sprite's bottom row.
            EXPECT_TRUE(std::any_of(d.grey.begin(), d.grey.begin() + c.width,
                                    [](int v) { return v != 0; }));
        }
    }
    // A kind number without a sprite gives a null pointer.
    EXPECT_EQ(SpriteData(15, false), nullptr);
}

// A plain background picture to blit fixtures into.
struct Canvas {
    // A row of 40 pixels takes 120 bytes, a multiple of four, so rows follow each other without
    // padding and pixel p starts at byte 3 * p.
    CDib picture{40, 48, 24};
    // The three bytes differ, so the ground can't be mistaken for a grey sprite pixel.
    static constexpr PaletteColour ground{10, 20, 30};
    Canvas() {
        for (int p = 0; p < picture.width * picture.height; ++p)
            std::memcpy(picture.pixels + 3 * p, ground.data(), 3);
    }
};

TEST(BlitSprite, OutlineOnlyAtRowEnds) {
    // Row 0: fully transparent. Row 1: starts opaque. Row 2: ends opaque. Row 3: an interior gap.
    const std::uint8_t rows[] = {0,  6,                  //
                                 50, 50, 0,  4,          //
                                 0,  2,  60, 60, 60, 60, //
                                 0,  1,  70, 0,  3,  70};
    Canvas canvas;
    BlitStyle style;
    style.outlineColour = {1, 2, 3};
    // The rows come without a size header, so width 6 and height 4 are passed in. The lower left
    // corner is at (10, 5), which puts row 0 at y = 5 and row 3 at y = 8.
    BlitSprite(canvas.picture, rows, 6, 4, 10, 5, style);
    const PaletteColour g = Canvas::ground, o = style.outlineColour;
    auto grey = [](std::uint8_t v) { return PaletteColour{v, v, v}; };
    const PaletteColour expected[4][8] = {
        {g, g, g, g, g, g, g, g},
        {g, grey(50), grey(50), o, g, g, g, g},
        {g, g, o, grey(60), grey(60), grey(60), grey(60), g},
        {g, o, grey(70), g, g, g, grey(70), g},
    };
    // Compares x = 9 to 16, one pixel more on each side than the sprite's 10 to 15. Row 1 starts
    // opaque at x = 10 and row 2 ends opaque at x = 15, and neither may put an outline pixel
    // outside the sprite's box.
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(pixelAt(canvas.picture, 9 + x, 5 + row), expected[row][x])
                << "row " << row << " x " << x;

    // Kinds without an outline leave the row ends alone.
    Canvas plain;
    // The same rows again; the two pixels checked are where row 1 had its right outline and row 2
    // its left one.
    style.outline = false;
    BlitSprite(plain.picture, rows, 6, 4, 10, 5, style);
    EXPECT_EQ(pixelAt(plain.picture, 12, 6), Canvas::ground);
    EXPECT_EQ(pixelAt(plain.picture, 11, 7), Canvas::ground);
}

TEST(BlitSprite, HighlightStripesEveryOtherEightRows) {
    std::vector<std::uint8_t> rows;
    // Both pixels of each row are opaque, so the data needs no transparent runs and a stripe shows
    // in every row it covers.
    for (int i = 0; i < 40; ++i) rows.insert(rows.end(), {100, 100});
    Canvas canvas;
    BlitStyle style;
    style.highlight = true;
    style.stripeColour = {7, 8, 9};
    BlitSprite(canvas.picture, rows.data(), 2, 40, 3, 2, style);
    for (int i = 0; i < 40; ++i) {
        // The stripes are counted from the sprite's bottom row, not from the picture's, so the
        // sprite placed at y = 2 has its first stripe at y = 10 to 17.
        const bool stripe = (i >= 8 && i < 16) || (i >= 24 && i < 32);
        const PaletteColour expected = stripe ? style.stripeColour : PaletteColour{100, 100, 100};
        EXPECT_EQ(pixelAt(canvas.picture, 4, 2 + i), expected) << "row " << i;
    }
}

TEST(BlitSprite, ClipsAtThePictureEdges) {
    std::vector<std::uint8_t> rows;
    // One transparent pixel, three grey ones and one transparent pixel: five columns, with an
    // outline pixel due on either side of the grey.
    for (int i = 0; i < 10; ++i) rows.insert(rows.end(), {0, 1, 90, 90, 90, 0, 1});
    Canvas canvas;
    // Half above the top edge and past the right edge: what lies inside is drawn, nothing else.
    BlitSprite(canvas.picture, rows.data(), 5, 10, 37, 43, BlitStyle{});
    // The sprite covers x = 37 to 41 and y = 43 to 52 of a picture 40 by 48, so three columns and
    // five rows lie inside.
    EXPECT_EQ(pixelAt(canvas.picture, 38, 47), (PaletteColour{90, 90, 90}));
    EXPECT_EQ(pixelAt(canvas.picture, 39, 43), (PaletteColour{90, 90, 90}));
    EXPECT_EQ(pixelAt(canvas.picture, 37, 44), (PaletteColour{0, 0, 0})); // left outline
    // In memory x = 40 of row 43 is the same place as x = 0 of row 44, so a missing right-edge
    // clip would leave grey here.
    EXPECT_EQ(pixelAt(canvas.picture, 0, 44), Canvas::ground);            // nothing wrapped round
}

TEST(ContrastColour, DiffersFromTheSquaresOwn) {
    const std::pair<int, std::uint8_t> cases[] = {
        {1, ColourRow2},  // plain 1a2: the square to its right, 1b2
        {12, ColourRow1}, // plain 1d1: the square to its left, 1c1
        {0, ColourRow3},  // coloured 1a1: two rows back, 1a3
        {2, ColourRow1},  // coloured 1a3: two rows forward, 1a1
        {15, ColourRow2}, // coloured 1d4: 1d2
    };
    // Stripes in the square's own colour would vanish against it, hence the second check. A
    // neighbour in the next column is coloured when the square is plain; two rows away the square
    // is coloured again, but in another row's colour.
    for (auto [square, colour] : cases) {
        EXPECT_EQ(ContrastColour(square), colour) << square;
        EXPECT_NE(ContrastColour(square), squareColour(square)) << square;
    }
}

// Draws on the board picture that the whole suite shares. SetUp repaints it before each test so
// that no sprite of an earlier test is left.
class DrawSpriteTest : public displaytest::BoardPictureSuite {
protected:
    void SetUp() override { PaintBoard(*board); }
    std::vector<std::uint8_t> pixels() const {
        return {board->pixels, board->pixels + board->pixelBytes};
    }
    // Blits a sprite as DrawSprite places a grey one: bottom centre at (x, y), black outline.
    void blitAt(int kind, int x, int y) {
        // The data pointer still includes the two size bytes, which BlitSprite doesn't expect;
        // they are skipped in the call below.
        const std::uint8_t* data = SpriteData(kind, false);
        const SpriteSize size = SpriteSizeOf(kind, data);
        BlitStyle style;
        style.outlineColour = displayPalette[ColourBlack];
        BlitSprite(*board, data + 2, size.width, size.height, x - size.width / 2, y, style);
    }
    // DrawSprite takes a running position for flow placement and changes it. On a board square the
    // anchor sets the place, so these only fill the parameters.
    int flowX = 0;
    int flowY = 0;
};

// Builds each expected picture by hand, the rook first and its marker over it, and compares the
// whole picture, so a wrong marker, offset or drawing order shows up.
TEST_F(DrawSpriteTest, ModeMarkersFollowTheRook) {
    constexpr int square = 21; // 2b2
    const int ax = squareShapes[square].anchorX;
    const int ay = squareShapes[square].anchorY;
    struct Case {
        int code;
        int markerKind;
        int dx;
        int dy;
    };
    // Offsets are from the square's anchor to the marker's bottom centre, and y grows upwards, so
    // -10 is ten rows lower. The side marker, 36 wide, at dx = 34 covers ax + 16 to ax + 51. With
    // both mode bits set only the frontal marker is drawn.
    const Case cases[] = {
        {KindRook + PictureFrontalMode, KindFrontalMarker, 0, -10},
        {KindRook + PictureSideMode, KindSideMarker, 34, -8},
        {KindRook + PictureFrontalMode + PictureSideMode, KindFrontalMarker, 0, -10},
    };
    DrawSprite(*board, square, KindRook, false, false, flowX, flowY);
    const std::vector<std::uint8_t> rookOnly = pixels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PaintBoard(*board);
        DrawSprite(*board, square, c.code, false, false, flowX, flowY);
        const std::vector<std::uint8_t> drawn = pixels();
        // Without this, a marker that left no pixels would pass the comparison below unnoticed.
        EXPECT_NE(drawn, rookOnly);

        PaintBoard(*board);
        DrawSprite(*board, square, KindRook, false, false, flowX, flowY);
        blitAt(c.markerKind, ax + c.dx, ay + c.dy);
        EXPECT_EQ(drawn, pixels());
    }
}

TEST_F(DrawSpriteTest, PieceStandsOnItsAnchorAndHighlightStripesIt) {
    constexpr int square = 1; // 1a2, plain: striped in the colour of 1b2
    DrawSprite(*board, square, KindKing, false, true, flowX, flowY);
    const int ax = squareShapes[square].anchorX;
    const int ay = squareShapes[square].anchorY;
    const PaletteColour stripe = displayPalette[ContrastColour(square)];
    // The king's middle column: sprite rows 8..15 and 24..31 striped, rows 0..7 and 16..23 grey.
    for (int i = 0; i < 32; ++i) {
        const PaletteColour p = pixelAt(*board, ax, ay + i);
        // Bit 3 of the row number is set in rows 8 to 15 and 24 to 31. Grey rows need three equal
        // bytes of at least 78, the lower limit of the White king in spriteCases.
        if (i & 8)
            EXPECT_EQ(p, stripe) << i;
        else
            EXPECT_TRUE(p[0] == p[1] && p[1] == p[2] && p[0] >= 78) << i;
    }
    // Just below the anchor the square shows its own colour, so the sprite's bottom row lies
    // exactly on the anchor.
    EXPECT_EQ(pixelAt(*board, ax, ay - 1), displayPalette[squareColour(square)]);
}

TEST_F(DrawSpriteTest, FlowPlacementWrapsAtTheRightEdge) {
    CDib panel(CapturedImageWidth, CapturedImageHeight, 24);
    const int pawnWidth = 36;
    struct Case {
        int startX;
        int endX;
        int endY;
    };
    // A piece stays on the line only if its end is less than the panel width. From 323 the pawn
    // ends at 359 and fits; from 324 it would end at 360, so it starts a new line at x = 0, a
    // quarter of the panel height up, and leaves x at 36.
    const Case cases[] = {
        {0, pawnWidth, 0},
        {CapturedImageWidth - pawnWidth - 1, CapturedImageWidth - 1, 0},
        {CapturedImageWidth - pawnWidth, pawnWidth, CapturedImageHeight / 4}, // would end at 360
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        int x = c.startX;
        int y = 0;
        DrawSprite(panel, FlowPlacement, KindPawn, false, false, x, y);
        EXPECT_EQ(x, c.endX);
        EXPECT_EQ(y, c.endY);
    }
}

TEST_F(DrawSpriteTest, LevelArrowStandsBesideTheLastBar) {
    constexpr int square = 32; // 3a1
    // Draws the level arrow alone and finds its leftmost and lowest red pixels. The repaint
    // removes the bar drawn before, but guideToggle isn't part of the picture and keeps its value.
    auto levelArrowBox = [&] {
        PaintBoard(*board);
        DrawSprite(*board, square, KindLevelArrow, false, false, flowX, flowY);
        // Both start just outside the picture. If no red pixel were found, the two boxes would be
        // equal and the differences below would be 0 instead of 33 and -2.
        int left = BoardImageWidth, bottom = BoardImageHeight;
        for (int y = 0; y < BoardImageHeight; ++y)
            for (int x = 0; x < BoardImageWidth; ++x)
                if (pixelAt(*board, x, y) == (PaletteColour{0, 0, 160})) {
                    left = std::min(left, x);
                    bottom = std::min(bottom, y);
                }
        return std::pair{left, bottom};
    };
    // The bar has to come before the measurement: it sets guideToggle, which shifts the arrow, so
    // the result doesn't depend on the order in which tests run.
    DrawSprite(*board, square, KindRowBar, false, false, flowX, flowY);
    EXPECT_EQ(guideToggle, 0);
    const auto afterRowBar = levelArrowBox();
    DrawSprite(*board, square, KindDepthBar, false, false, flowX, flowY);
    EXPECT_EQ(guideToggle, 1);
    const auto afterDepthBar = levelArrowBox();
    EXPECT_EQ(afterDepthBar.first - afterRowBar.first, 33);
    EXPECT_EQ(afterDepthBar.second - afterRowBar.second, -2);
}

TEST_F(DrawSpriteTest, TintedKindsTakeTheirKindsColour) {
    // Bytes are in the picture's memory order of blue, green, red, so {160, 0, 0} is blue and {0,
    // 0, 160} is red.
    constexpr PaletteColour blue160{160, 0, 0}, red160{0, 0, 160}, blue130{130, 0, 0};
    const std::pair<int, PaletteColour> cases[] = {
        {KindRowArrow, blue160}, {KindBackArrow, red160},   {KindUpArrow, blue130},
        {KindRowBar, blue160},   {KindDepthArrow, blue160}, {KindLevelArrow, red160},
        {KindDepthBar, red160},
    };
    constexpr int square = 33; // 3a2: every mark fits in the picture from here
    for (auto [kind, colour] : cases) {
        SCOPED_TRACE(kind);
        PaintBoard(*board);
        DrawSprite(*board, square, kind, false, false, flowX, flowY);
        int tinted = 0;
        int otherTints = 0;
        for (int y = 0; y < BoardImageHeight; ++y)
            for (int x = 0; x < BoardImageWidth; ++x) {
                const PaletteColour p = pixelAt(*board, x, y);
                if (p == colour)
                    ++tinted;
                else if (p == blue160 || p == red160 || p == blue130)
                    ++otherTints;
            }
        EXPECT_GT(tinted, 1000);
        // Exact matches with the other two tints are counted too, so a mark drawn partly in a
        // wrong tint fails.
        EXPECT_EQ(otherTints, 0);
    }
}

TEST_F(DrawSpriteTest, RowBarIsRedOnRowOneAndBlueBehind) {
    // Searches upwards through one pixel column, 50 to the right of the anchor, over the bar's 48
    // rows, and returns the first tint found. If there is none it returns black, which matches
    // neither expected colour.
    auto barColour = [&](int square) {
        PaintBoard(*board);
        DrawSprite(*board, square, KindRowBar, false, false, flowX, flowY);
        const int x = squareShapes[square].anchorX + 50;
        const int y = squareShapes[square].anchorY - 15;
        for (int dy = 0; dy < 48; ++dy) {
            const PaletteColour p = pixelAt(*board, x, y + dy);
            if (p == (PaletteColour{160, 0, 0}) || p == (PaletteColour{0, 0, 160})) return p;
        }
        return PaletteColour{};
    };
    // The row is the square number modulo 4: 16 gives 0, the first row, and 17 gives 1, the
    // second.
    EXPECT_EQ(barColour(16), (PaletteColour{0, 0, 160})); // 2a1
    EXPECT_EQ(barColour(17), (PaletteColour{160, 0, 0})); // 2a2
}

} // namespace
} // namespace trivane

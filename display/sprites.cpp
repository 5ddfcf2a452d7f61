/*
 * Draws run-length coded sprites into a CDib, either standing on a board square or flowing in
 * lines across a panel. DrawSprite strips the mode bits from a picture code, finds the block and
 * its size, works out position and colours, and hands the rows to BlitSprite, which writes the
 * pixels and reports whether one of them met the pick marker. A mode bit leads to a second, nested
 * DrawSprite for the marker sprite. The guide sprites share guideToggle, so the order in which
 * bars and level arrows are drawn matters.
 */
#include "display/sprites.h"

#include <cstring>

#include "board/types.h"
#include "display/dib.h"
#include "display/spritedata.h"
#include "display/squaregeometry.h"

namespace trivane {

// Outlives the call: 1 from the drawing of a kind-14 bar until the next kind-11 bar, and it
// selects the offset of a kind-13 arrow drawn in between.
std::uint8_t guideToggle = 0;

namespace {

constexpr PaletteColour tintBlue160 = {160, 0, 0};
constexpr PaletteColour tintRed160 = {0, 0, 160};
constexpr PaletteColour tintBlue130 = {130, 0, 0};
constexpr PaletteColour noTint = {0, 0, 0};

// Where a kind stands relative to its base position, whether its rows get outline pixels, and
// the colour of a tinted kind.
struct KindAdjustment {
    int dx;
    int dy;
    bool outline;
    PaletteColour tint;
};

// Indexed by kind, so the order must match spriteBlocks. Positive dy moves up, because y counts
// from the bottom row.
constexpr KindAdjustment kindAdjustments[SpriteKindCount] = {
    {0, 0, true, noTint},          // 0 pawn
    {0, 0, true, noTint},          // 1 king
    {0, 0, true, noTint},          // 2 bishop
    {0, 0, true, noTint},          // 3 rook
    {34, -8, true, noTint},        // 4 side-mode marker
    {0, -10, true, noTint},        // 5 frontal-mode marker
    {0, 0, true, noTint},          // 6 queen
    {0, 0, true, noTint},          // 7 knight
    {-25, -20, true, tintBlue160}, // 8 arrow along a row
    {-50, 0, true, tintRed160},    // 9 arrow towards the back
    {0, 0, true, tintBlue130},     // 10 arrow up
    {50, -15, false, tintBlue160}, // 11 bar along a row (red on row 1)
    {13, -25, false, tintBlue160}, // 12 double arrow front to back
    {-4, -470, false, tintRed160}, // 13 tall level arrow, beside a kind-11 bar
    {49, -25, false, tintRed160},  // 14 bar front to back
};

// Kind 13 beside a kind-14 bar.
constexpr int LevelArrowAfterDepthBarDx = 29;
constexpr int LevelArrowAfterDepthBarDy = -472;

inline void putColour(std::uint8_t* at, const PaletteColour& colour) {
    at[0] = colour[0];
    at[1] = colour[1];
    at[2] = colour[2];
}

} // namespace

const std::uint8_t* SpriteData(int kind, bool black) {
    if (kind < 0 || kind >= SpriteKindCount) return nullptr;
    return spriteBlocks[kind][black ? 1 : 0];
}

int SpriteBlockSize(int kind) {
    return kind == KindLevelArrow ? TallSpriteBlockBytes : SpriteBlockBytes;
}

// The block's first two bytes hold width and height. A byte ends at 255, so two kinds add a fixed
// amount: a stored width of 44 for a kind-11 bar means 300.
SpriteSize SpriteSizeOf(int kind, const std::uint8_t* data) {
    SpriteSize size{data[0], data[1]};
    if (kind == KindRowBar) size.width += 256;
    if (kind == KindLevelArrow) size.height += 512;
    return size;
}

// Stays on the same level: a plain square takes the colour of the next column (13 looks at 9,
// being in the last column), a coloured one that of the row two away (1 looks at 3).
std::uint8_t ContrastColour(int square) {
    if (squareColour(square) == ColourPlain)
        return squareColour((square & 12) < 12 ? square + 4 : square - 4);
    return squareColour((square & 3) < 2 ? square + 2 : square - 2);
}

// A nonzero byte is one grey pixel; a zero byte is followed by a count of pixels to skip. With
// width 10, the bytes 0 3, four greys, 0 3 fill columns 3 to 6 and put outline pixels in columns 2
// and 7. The counts of a row must add up to exactly the width, since the next row starts at the
// following byte.
bool BlitSprite(CDib& picture, const std::uint8_t* rows, int width, int height, int left,
                int bottom, const BlitStyle& style) {
    if (!picture.pixels) return false;
    const int pictureWidth = picture.width;
    const int pictureHeight = picture.height;
    // Only a sprite reaching past an edge (a third line in the captured panel) pays for the
    // per-pixel tests.
    const bool inside = left >= 0 && left + width <= pictureWidth && bottom >= 0 &&
                        bottom + height <= pictureHeight;
    std::uint8_t* const pixels = picture.pixels;
    auto visible = [&](int px, int py) {
        return inside || (px >= 0 && px < pictureWidth && py >= 0 && py < pictureHeight);
    };
    auto pixelAt = [&](int px, int py) {
        return pixels + 3 * (static_cast<std::ptrdiff_t>(py) * pictureWidth + px);
    };

    bool seen = false;
    const std::uint8_t* in = rows;
    for (int i = 0; i < height; ++i) {
        const int py = bottom + i;
        // Rows 0 to 7 stay plain, 8 to 15 are striped, and so on upwards.
        const bool striped = style.highlight && (i & 8) != 0;
        picture.MarkDrawn(py, left, left + width);
        int count = 0;
        while (count < width) {
            const std::uint8_t v = *in++;
            if (v != 0) {
                const int px = left + count;
                if (visible(px, py)) {
                    std::uint8_t* d = pixelAt(px, py);
                    std::uint32_t four;
                    // Must be read before the pixel is written, which destroys the marker. Skipped
                    // and outline pixels are not tested, so only the sprite's solid part can be
                    // picked.
                    std::memcpy(&four, d, 4);
                    if (four == PickMarker) seen = true;
                    if (striped)
                        putColour(d, style.stripeColour);
                    else if (style.tint)
                        putColour(d, style.tintColour);
                    else
                        d[0] = d[1] = d[2] = v;
                }
                ++count;
            } else {
                const int n = *in++;
                // A wholly empty row has no edge to outline.
                const bool outlined = style.outline && n != width && n != 255;
                if (outlined && count == 0 && visible(left + n - 1, py))
                    putColour(pixelAt(left + n - 1, py), style.outlineColour);
                const int runStart = count;
                count += n;
                if (outlined && count == width && visible(left + runStart, py))
                    putColour(pixelAt(left + runStart, py), style.outlineColour);
            }
        }
    }
    return seen;
}

bool DrawSprite(CDib& picture, int where, int code, bool black, bool highlight, int& flowX,
                int& flowY) {
    // A mode marker follows the piece; with both mode bits the frontal marker wins.
    int marker = -1;
    if (code & PictureSideMode) {
        code &= ~PictureSideMode;
        marker = KindSideMarker;
    }
    if (code & PictureFrontalMode) {
        code &= ~PictureFrontalMode;
        marker = KindFrontalMarker;
    }
    const int kind = code;
    // Has to come before the block is read: SpriteData returns null for a kind out of range, and
    // SpriteSizeOf reads through the pointer.
    if (kind < 0 || kind >= SpriteKindCount || !picture.pixels) return false;
    // Kinds 8 and up are painted in one flat colour in place of their stored greys.
    const bool tint = (kind & 8) != 0;

    const std::uint8_t* data = SpriteData(kind, black);
    const SpriteSize size = SpriteSizeOf(kind, data);
    const bool atSquare = where >= 0 && where < SquareCount;

    int x = 0;
    int y = 0;
    if (atSquare) {
        x = picture.squareShapes[where].anchorX;
        y = picture.squareShapes[where].anchorY;
    } else {
        // Starts a new line a quarter of the picture higher, 125 rows in a panel 500 high. A
        // sprite that would exactly reach the right edge wraps too.
        if (size.width + flowX >= picture.width) {
            flowY += picture.height / 4;
            flowX = 0;
        }
        // x is the sprite's centre, as at a square; the blit takes the same half width off again,
        // so the sprite starts at flowX.
        x = flowX + size.width / 2;
        y = flowY;
    }

    const KindAdjustment& adjust = kindAdjustments[kind];
    int dx = adjust.dx;
    int dy = adjust.dy;
    PaletteColour tintColour = adjust.tint;
    if (kind == KindRowBar) {
        if ((where & 3) == 0) tintColour = tintRed160;
        guideToggle = 0;
    } else if (kind == KindLevelArrow && guideToggle == 1) {
        dx = LevelArrowAfterDepthBarDx;
        dy = LevelArrowAfterDepthBarDy;
    } else if (kind == KindDepthBar) {
        guideToggle = 1;
    }
    x += dx;
    y += dy;

    BlitStyle style;
    style.outline = adjust.outline;
    style.outlineColour = displayPalette[black ? ColourWhite : ColourBlack];
    style.tint = tint;
    style.tintColour = tintColour;
    style.highlight = highlight;
    // Needs a board square in where, so sprites placed by flow must be drawn without highlight.
    if (highlight) style.stripeColour = displayPalette[ContrastColour(where)];
    const bool seen =
        BlitSprite(picture, data + 2, size.width, size.height, x - size.width / 2, y, style);

    // Passes a bare marker kind without mode bits, so the nesting ends after one level. Its result
    // is dropped: a point covered by the marker alone does not pick the piece.
    if (marker >= 0 && atSquare) DrawSprite(picture, where, marker, false, false, flowX, flowY);
    if (!atSquare) flowX += size.width;
    return seen;
}

} // namespace trivane

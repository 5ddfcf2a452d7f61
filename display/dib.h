// The in-memory 24-bit pictures the board, the captured-pieces panel and the help illustrations
// are drawn into, the display palette, and the square map the board pictures share.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace trivane {

struct SquareShape;

// One colour in pixel byte order: blue, green, red.
using PaletteColour = std::array<std::uint8_t, 3>;

// Number of entries of the display palette.
inline constexpr int PaletteSize = 21;

// Display-palette indices the drawing code names.
inline constexpr std::uint8_t ColourRow1 = 0;       // dark blue, coloured squares of row 1
inline constexpr std::uint8_t ColourBackground = 1; // medium blue, around the board
inline constexpr std::uint8_t ColourPlain = 3;      // pale blue, non-coloured squares
inline constexpr std::uint8_t ColourRow2 = 5;       // red, coloured squares of row 2
inline constexpr std::uint8_t ColourRow3 = 7;       // green, coloured squares of row 3
inline constexpr std::uint8_t ColourRow4 = 9;       // magenta, coloured squares of row 4
inline constexpr std::uint8_t ColourWhite = 10;     // highlight bands, outline of Black pieces
inline constexpr std::uint8_t ColourBlack = 11;     // dividing line, outline of White pieces
inline constexpr std::uint8_t ColourBrown = 15;     // background of the captured-pieces panel

// The fixed colours of the board and the piece drawing, copied verbatim into pixels.
extern const std::array<PaletteColour, PaletteSize> displayPalette;

// Sizes of the three pictures of the view.
inline constexpr int BoardImageWidth = 500;
inline constexpr int BoardImageHeight = 1000;
inline constexpr int CapturedImageWidth = 360;
inline constexpr int CapturedImageHeight = 500;

// Bytes of the Windows bitmap information header at the start of a header block.
inline constexpr int BitmapHeaderBytes = 40;

// Bytes past the last pixel that the pixel buffer carries, so that a 4-byte read or write at
// the last pixel (the pick marker) stays inside the buffer.
inline constexpr int PixelSlackBytes = 1;

// Number of colour-table entries for a bit depth: 2, 16, 256, or 0 for 16, 24 and 32 bits.
int ColourCountFor(int bitsPerPixel);

// The columns [from, to) of one pixel row that were drawn over; empty when from >= to.
struct RowSpan {
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// A device-independent picture: a bitmap header block and a bottom-up pixel buffer of
// blue-green-red bytes, rows of exactly 3 x width bytes; the pixel at (x, y) starts at byte
// 3 x (y x width + x), with y counted from the bottom.
class CDib {
public:
    // An empty picture: no header, no pixels; Draw does nothing.
    CDib() = default;
    // A complete picture of the given size and depth; its pixels are undefined until drawn.
    CDib(int width, int height, int bitsPerPixel);
    // Releases what the picture owns.
    ~CDib();
    // Pictures own their buffers and are never copied.
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // Frees the header block and the pixel buffer, lets go of the square map and clears the
    // pointers, counts and ownership flags.
    void Release();

    // Hands the whole picture to the platform's painter, which stretches it into the
    // rectangle (x, y, drawWidth, drawHeight); false, and nothing drawn, for an empty picture.
    // The painter is called as paint(pixels, width, height, x, y, drawWidth, drawHeight).
    template <class Painter>
    bool Draw(Painter&& paint, int x, int y, int drawWidth, int drawHeight) const {
        if (!header) return false;
        paint(static_cast<const std::uint8_t*>(pixels), width, height, x, y, drawWidth, drawHeight);
        return true;
    }

    // Bytes of one pixel row.
    int RowBytes() const { return 3 * width; }

    // Notes that the columns [from, to) of row y were drawn over, so that the next PaintBoard
    // repaints them; clipped to the picture. Does nothing until a PaintBoard is known.
    void MarkDrawn(int y, int from, int to) {
        if (!boardPainted || y < 0 || y >= height) return;
        from = std::max(from, 0);
        to = std::min(to, static_cast<int>(width));
        if (from >= to) return;
        RowSpan& span = drawnSpans[y];
        if (span.from >= span.to) {
            span = {from, to};
        } else {
            span.from = std::min(span.from, from);
            span.to = std::max(span.to, to);
        }
    }
    // Notes that the pixels were written some other way: the next PaintBoard repaints them all.
    void MarkAllDrawn() { boardPainted = 0; }

    std::uint8_t* colourTable =
        nullptr;                    // colour entries after the 40-byte header (none at 24 bits)
    std::uint8_t* pixels = nullptr; // the pixel buffer, bottom row first
    std::uint8_t* header = nullptr; // bitmap information header plus colour entries
    std::int32_t width = 0;         // picture width in pixels
    std::int32_t height = 0;        // picture height in pixels
    std::uint8_t highlightFlags[64] = {}; // one flag per square: band it when painting
    std::int32_t headerOwnership = 0;     // 1 when the picture allocated its header block
    std::int32_t pixelsOwned = 0;         // 1 when the picture allocated its pixel buffer
    std::int32_t pixelBytes = 0;          // size of the pixel buffer (without the slack)
    std::int32_t colourCount = 0;         // number of colour-table entries
    void* paletteHandle = nullptr;        // logical palette; none for 24-bit pictures
    std::uint8_t* squareMap = nullptr;    // the shared square map (palette index per pixel)
    SquareShape* squareShapes = nullptr;  // the program-wide table of 64 square shapes
    // 1 while the pixels show the empty board PaintBoard drew, except the drawnSpans.
    std::int32_t boardPainted = 0;
    std::uint32_t paintedMapVersion = 0;   // SquareMapVersion() of that PaintBoard
    std::unique_ptr<RowSpan[]> drawnSpans; // per pixel row, what was drawn over since

private:
    std::unique_ptr<std::uint8_t[]> headerBlock;   // storage behind header
    std::unique_ptr<std::uint8_t[]> pixelBuffer;   // storage behind pixels, with the slack
    std::shared_ptr<std::uint8_t[]> squareMapHold; // this picture's hold on the shared map
};

// Bytes of the shared square map: one per pixel of a board-sized picture.
inline constexpr int SquareMapBytes = BoardImageWidth * BoardImageHeight;

// True while some picture holds the shared square map.
bool SquareMapExists();

// A number that changes whenever the shared square map is made anew or rebuilt.
std::uint32_t SquareMapVersion();
// Gives the square map a new SquareMapVersion; called after its contents change.
void NoteSquareMapChanged();

} // namespace trivane

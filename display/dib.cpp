#include "display/dib.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "display/boardpicture.h"
#include "display/squaregeometry.h"

namespace trivane {

const std::array<PaletteColour, PaletteSize> displayPalette = {{
    {180, 0, 0},     // 0 dark blue: coloured squares of row 1
    {255, 80, 80},   // 1 medium blue: background around the board
    {128, 128, 128}, // 2 grey
    {255, 200, 200}, // 3 pale blue: non-coloured squares
    {0, 0, 255},     // 4 red
    {0, 0, 255},     // 5 red: coloured squares of row 2
    {0, 255, 0},     // 6 green
    {0, 255, 0},     // 7 green: coloured squares of row 3
    {255, 0, 255},   // 8 magenta
    {255, 0, 255},   // 9 magenta: coloured squares of row 4
    {255, 255, 255}, // 10 white: highlight bands, outline of Black pieces
    {0, 0, 0},       // 11 black: dividing line, outline of White pieces
    {0, 255, 255},   // 12 yellow
    {0, 0, 0},       // 13 black
    {110, 110, 110}, // 14 dark grey
    {0, 64, 128},    // 15 brown: captured-pieces panel
    {0, 128, 255},   // 16 orange
    {0, 0, 0},       // 17 to 20 black
    {0, 0, 0},       {0, 0, 0}, {0, 0, 0},
}};

namespace {

// The square map every picture points to; it lives while some picture holds it.
std::weak_ptr<std::uint8_t[]> sharedSquareMap;
// Counts the makings and rebuilds of the shared square map.
std::atomic<std::uint32_t> squareMapVersion{0};

void putLittleEndian32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void putLittleEndian16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace

int ColourCountFor(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

bool SquareMapExists() {
    return !sharedSquareMap.expired();
}

std::uint32_t SquareMapVersion() {
    return squareMapVersion.load(std::memory_order_relaxed);
}

void NoteSquareMapChanged() {
    squareMapVersion.fetch_add(1, std::memory_order_relaxed);
}

CDib::CDib(int w, int h, int bitsPerPixel) {
    Release();
    colourCount = ColourCountFor(bitsPerPixel);

    const int headerSize = BitmapHeaderBytes + 4 * colourCount;
    headerBlock = std::make_unique<std::uint8_t[]>(headerSize);
    header = headerBlock.get();
    headerOwnership = 1;
    putLittleEndian32(header + 0, BitmapHeaderBytes);
    putLittleEndian32(header + 4, static_cast<std::uint32_t>(w));
    putLittleEndian32(header + 8, static_cast<std::uint32_t>(h)); // positive: bottom-up
    putLittleEndian16(header + 12, 1);                            // planes
    putLittleEndian16(header + 14, static_cast<std::uint16_t>(bitsPerPixel));
    putLittleEndian32(header + 16, 0); // uncompressed
    putLittleEndian32(header + 20, 0); // image size
    putLittleEndian32(header + 24, 0); // resolution
    putLittleEndian32(header + 28, 0);
    putLittleEndian32(header + 32, static_cast<std::uint32_t>(colourCount));
    putLittleEndian32(header + 36, static_cast<std::uint32_t>(colourCount));

    // Rows rounded to whole 32-bit words; the pictures made here have no padding, so the
    // buffer below replaces this figure.
    pixelBytes = ((bitsPerPixel * w + 31) / 32) * 4 * h;
    colourTable = header + BitmapHeaderBytes;
    std::memset(colourTable, 0, 4 * static_cast<std::size_t>(colourCount));

    pixelBytes = w * h * 3;
    pixelBuffer = std::make_unique<std::uint8_t[]>(pixelBytes + PixelSlackBytes);
    pixels = pixelBuffer.get();
    pixelsOwned = 1;
    headerOwnership = 1;
    width = w;
    height = h;

    // The map always has the board picture's size, whichever picture is made first.
    squareMapHold = sharedSquareMap.lock();
    if (!squareMapHold) {
        squareMapHold = std::make_shared<std::uint8_t[]>(SquareMapBytes);
        sharedSquareMap = squareMapHold;
        NoteSquareMapChanged();
        boardScene.pictureBoard.fill(NoPicture);
        boardScene.capturedList.fill(NoPicture);
    }
    squareMap = squareMapHold.get();

    squareShapes = trivane::squareShapes;
    std::fill(std::begin(highlightFlags), std::end(highlightFlags), 0);
    drawnSpans = std::make_unique<RowSpan[]>(static_cast<std::size_t>(h));
}

CDib::~CDib() {
    Release();
}

void CDib::Release() {
    if (headerOwnership == 1) headerBlock.reset();
    if (pixelsOwned == 1) pixelBuffer.reset();
    // The shared map goes when the last picture holding it lets go.
    squareMapHold.reset();
    paletteHandle = nullptr;
    pixelsOwned = 0;
    headerOwnership = 0;
    header = nullptr;
    pixels = nullptr;
    colourTable = nullptr;
    colourCount = 0;
    pixelBytes = 0;
    squareMap = nullptr;
    boardPainted = 0;
    drawnSpans.reset();
}

} // namespace trivane

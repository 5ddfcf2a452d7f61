#include "display/boardpicture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "display/dib.h"
#include "display/squaregeometry.h"

namespace trivane {

BoardScene boardScene;
std::mutex pictureMutex;

namespace {

// Squares in drawing order: levels bottom to top, columns a to d, rows back to front, so that
// nearer pieces cover those behind them.
constexpr std::array<std::uint8_t, SquareCount> drawingOrder = [] {
    std::array<std::uint8_t, SquareCount> order{};
    int n = 0;
    for (int column = 0; column < 16; ++column)
        for (int row = 3; row >= 0; --row) order[n++] = static_cast<std::uint8_t>(column * 4 + row);
    return order;
}();

// The board picture as it was before a pick drew the pieces over it once more.
std::vector<std::uint8_t> pickedPicture;

void putColour(std::uint8_t* at, const PaletteColour& colour) {
    at[0] = colour[0];
    at[1] = colour[1];
    at[2] = colour[2];
}

// The empty board without bands, painted once from the square map: the palette colour of every
// map byte. PaintBoard copies from it instead of looking every pixel up again.
struct EmptyBoard {
    const std::uint8_t* map = nullptr; // the square map it was painted from
    std::uint32_t version = 0;         // the map's SquareMapVersion then
    std::vector<std::uint8_t> pixels;  // 3 bytes per pixel of the map
};
EmptyBoard emptyBoard;
// Held while the empty board is painted or copied: the board and the illustration share it.
std::mutex emptyBoardMutex;

// The empty board of the map, painted anew when the map was made or rebuilt since.
const std::uint8_t* emptyBoardPixels(const std::uint8_t* map, std::uint32_t version) {
    if (emptyBoard.map != map || emptyBoard.version != version || emptyBoard.pixels.empty()) {
        emptyBoard.pixels.resize(3 * static_cast<std::size_t>(SquareMapBytes));
        std::uint8_t* out = emptyBoard.pixels.data();
        for (int p = 0; p < SquareMapBytes; ++p, out += 3) putColour(out, displayPalette[map[p]]);
        emptyBoard.map = map;
        emptyBoard.version = version;
    }
    return emptyBoard.pixels.data();
}

} // namespace

void SetHighlight(CDib& picture, int square, bool on) {
    if (square >= 0 && square < SquareCount) picture.highlightFlags[square] = on ? 1 : 0;
}

void ClearHighlights(CDib& picture, BoardScene& scene) {
    std::fill(std::begin(picture.highlightFlags), std::end(picture.highlightFlags), 0);
    scene.targetCount = 0;
}

void PaintBoard(CDib& picture) {
    const std::uint8_t* map = picture.squareMap;
    std::uint8_t* out = picture.pixels;
    if (!map || !out) return;
    const int count = std::min(picture.width * picture.height, SquareMapBytes);
    const std::uint32_t version = SquareMapVersion();

    std::lock_guard lock(emptyBoardMutex);
    const std::uint8_t* empty = emptyBoardPixels(map, version);
    if (picture.boardPainted && picture.paintedMapVersion == version) {
        // Only what was drawn over since the last paint differs from the empty board.
        for (int y = 0; y < picture.height; ++y) {
            RowSpan& span = picture.drawnSpans[y];
            const int from = std::min(y * picture.width + span.from, count);
            const int to = std::min(y * picture.width + span.to, count);
            if (from < to) std::memcpy(out + 3 * from, empty + 3 * from, 3 * (to - from));
            span = {};
        }
    } else {
        std::memcpy(out, empty, 3 * static_cast<std::size_t>(count));
        if (picture.drawnSpans)
            std::fill(picture.drawnSpans.get(), picture.drawnSpans.get() + picture.height,
                      RowSpan{});
    }
    // A picture without span rows (pixels handed in from outside) is painted whole every time.
    picture.boardPainted = picture.drawnSpans ? 1 : 0;
    picture.paintedMapVersion = version;

    // The bands go straight into the pixels, so the map (and the dividing line in it) is
    // never changed and never needs restoring.
    const PaletteColour& band = displayPalette[ColourWhite];
    for (int square = 0; square < SquareCount; ++square) {
        if (!picture.highlightFlags[square]) continue;
        const SquareShape& shape = picture.squareShapes[square];
        for (std::uint32_t i = 0; i < shape.bandCount; ++i) {
            const std::uint32_t p = shape.bandPixels[i];
            if (p >= static_cast<std::uint32_t>(count)) continue;
            putColour(picture.pixels + 3 * p, band);
            const int x = static_cast<int>(p % static_cast<std::uint32_t>(picture.width));
            picture.MarkDrawn(static_cast<int>(p / static_cast<std::uint32_t>(picture.width)), x,
                              x + 1);
        }
    }
}

Square DrawAllPieces(CDib& picture, const BoardScene& scene) {
    Square found = OffBoardShown;
    int flowX = 0;
    int flowY = 0;
    for (std::uint8_t square : drawingOrder) {
        const std::uint8_t code = scene.pictureBoard[square];
        if (code == NoPicture) continue;
        if (DrawSprite(picture, square, code & ~PictureBlack, (code & PictureBlack) != 0, false,
                       flowX, flowY))
            found = square;
    }
    return found;
}

PiecePicture PieceAt(const BoardScene& scene, int square) {
    const std::uint8_t code = scene.pictureBoard[square];
    if (code == NoPicture) return {NoPicture, false};
    return {static_cast<std::uint8_t>(code & ~PictureBlack), (code & PictureBlack) != 0};
}

void MarkLastMove(CDib& picture, const BoardScene& scene, int phase) {
    if (scene.enteredFrom >= SquareCount || scene.enteredTo >= SquareCount) return;
    if (phase == 1) {
        SetHighlight(picture, scene.enteredFrom, true);
        return;
    }
    const PiecePicture piece = PieceAt(scene, scene.enteredTo);
    if (piece.code == NoPicture) return;
    int flowX = 0;
    int flowY = 0;
    DrawSprite(picture, scene.enteredTo, piece.code, piece.black, true, flowX, flowY);
}

void StripeThreats(CDib& picture, const BoardScene& scene) {
    for (const Square square : {scene.checkingSquare, scene.pinningSquare}) {
        if (square >= SquareCount) continue;
        const PiecePicture piece = PieceAt(scene, square);
        if (piece.code == NoPicture) continue;
        int flowX = 0;
        int flowY = 0;
        DrawSprite(picture, square, piece.code, piece.black, true, flowX, flowY);
    }
}

void ShowSelection(CDib& picture, BoardScene& scene, bool showTargets) {
    ClearHighlights(picture, scene);
    PiecePicture piece{NoPicture, false};
    if (scene.selectedSquare < SquareCount) {
        piece = PieceAt(scene, scene.selectedSquare);
        if (showTargets && piece.code != NoPicture && scene.collectTargets) {
            scene.collectTargets(scene, scene.selectedSquare);
            const int count = std::min(scene.targetCount, SquareCount);
            for (int i = 0; i < count; ++i) SetHighlight(picture, scene.targetList[i], true);
        }
    }
    PaintBoard(picture);
    DrawAllPieces(picture, scene);
    if (piece.code != NoPicture) {
        int flowX = 0;
        int flowY = 0;
        DrawSprite(picture, scene.selectedSquare, piece.code, piece.black, true, flowX, flowY);
    }
    StripeThreats(picture, scene);
}

bool PickSquare(CDib& picture, BoardScene& scene, int x, int y) {
    // A point outside the picture (a click in the message area) is off the board; nothing is
    // written for it.
    if (x < 0 || x >= picture.width || y < 0 || y >= picture.height || !picture.pixels) {
        scene.selectedSquare = OffBoardShown;
        return scene.entryStage != 0;
    }
    scene.selectedSquare = SquareAt(x, y);

    // The redraw below paints every piece plain, which would wipe the stripes of the piece that
    // just moved or is selected, so the whole picture is kept and put back afterwards.
    pickedPicture.assign(picture.pixels, picture.pixels + picture.pixelBytes + PixelSlackBytes);
    std::uint8_t* at = picture.pixels + 3 * (static_cast<std::ptrdiff_t>(y) * picture.width + x);
    const std::uint32_t marker = PickMarker;
    std::memcpy(at, &marker, 4);

    const Square hit = DrawAllPieces(picture, scene);

    std::memcpy(picture.pixels, pickedPicture.data(), pickedPicture.size());

    if (hit != OffBoardShown) scene.selectedSquare = hit;
    return scene.entryStage != 0 || scene.selectedSquare < SquareCount;
}

bool IsTarget(const BoardScene& scene, int square) {
    const int count = std::min(scene.targetCount, SquareCount);
    for (int i = 0; i < count; ++i)
        if (scene.targetList[i] == square) return true;
    return false;
}

void DrawCapturedPanel(CDib& panel, const BoardScene& scene) {
    if (!panel.pixels) return;
    panel.MarkAllDrawn();
    const PaletteColour& brown = displayPalette[ColourBrown];
    std::uint8_t* out = panel.pixels;
    for (int p = 0; p < panel.width * panel.height; ++p, out += 3) putColour(out, brown);

    int flowX[2] = {0, 0};
    int flowY[2] = {0, panel.height / 2};
    for (int i = 0; i < CapturedDrawLimit; ++i) {
        const std::uint8_t code = scene.capturedList[i];
        if (code == NoPicture) break;
        const int side = (code & PictureBlack) ? 1 : 0;
        DrawSprite(panel, FlowPlacement, code & ~PictureBlack, side == 1, false, flowX[side],
                   flowY[side]);
    }
}

void RedrawBoardPictures(CDib& board, CDib& panel, BoardScene& scene) {
    ClearHighlights(board, scene);
    scene.pinningSquare = OffBoardShown;
    MarkLastMove(board, scene, 1);
    PaintBoard(board);
    DrawAllPieces(board, scene);
    MarkLastMove(board, scene, 0);
    StripeThreats(board, scene);
    DrawCapturedPanel(panel, scene);
}

} // namespace trivane

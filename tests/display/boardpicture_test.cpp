// The board picture: picking, selection with targets, highlight bands, the last move and the
// captured-pieces panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "display/boardpicture.h"
#include "display/dib.h"
#include "display/squaregeometry.h"
#include "display_fixture.h"

namespace trivane {
namespace {

using displaytest::pixelAt;

class BoardPictureTest : public displaytest::BoardPictureSuite {
protected:
    void SetUp() override { ClearHighlights(*board, scene); }

    void redraw() {
        PaintBoard(*board);
        DrawAllPieces(*board, scene);
    }
    std::vector<std::uint8_t> pixels() const {
        return {board->pixels, board->pixels + board->pixelBytes};
    }
    static bool isWhite(const PaletteColour& c) { return c == displayPalette[ColourWhite]; }

    BoardScene scene;
};

constexpr int KingSquare = 5; // 1b2

TEST_F(BoardPictureTest, PickFindsThePieceUnderItsHeadAndOtherwiseTheSquare) {
    scene.pictureBoard[KingSquare] = KindKing;
    redraw();
    const std::vector<std::uint8_t> before = pixels();

    // The king's cross, high above its own square.
    const int headX = squareShapes[KingSquare].anchorX;
    const int headY = squareShapes[KingSquare].anchorY + 125;
    ASSERT_NE(SquareAt(headX, headY), KingSquare);
    EXPECT_TRUE(PickSquare(*board, scene, headX, headY));
    EXPECT_EQ(scene.selectedSquare, KingSquare);
    EXPECT_EQ(pixels(), before); // the marker leaves no trace

    // The outline pixel right of the cross is drawn over the marker's first three bytes but
    // not over the fourth, which lies in the next pixel.
    int outlineX = headX;
    while (pixelAt(*board, outlineX, headY) != displayPalette[ColourBlack]) ++outlineX;
    PickSquare(*board, scene, outlineX, headY);
    EXPECT_EQ(scene.selectedSquare, SquareAt(outlineX, headY));
    EXPECT_EQ(pixels(), before);

    // Empty board: the square under the point.
    EXPECT_TRUE(PickSquare(*board, scene, 250, 500));
    EXPECT_EQ(scene.selectedSquare, 40);
    EXPECT_EQ(pixels(), before);
}

TEST_F(BoardPictureTest, PickOffTheBoardGivesNoSquareAndWritesNothing) {
    scene.pictureBoard[KingSquare] = KindKing;
    redraw();
    const std::vector<std::uint8_t> before = pixels();
    struct Case {
        int x;
        int y;
    };
    // Background inside the picture, the last pixel (its marker reaches past the last pixel),
    // and points outside the picture such as the message area to its right.
    const Case cases[] = {{0, 0},    {250, 200}, {499, 999}, {-1, 10},
                          {500, 10}, {620, 400}, {10, 1000}, {10, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        scene.entryStage = 0;
        EXPECT_FALSE(PickSquare(*board, scene, c.x, c.y));
        EXPECT_EQ(scene.selectedSquare, OffBoardShown);
        scene.entryStage = 1; // a move entry under way takes the click all the same
        EXPECT_TRUE(PickSquare(*board, scene, c.x, c.y));
        EXPECT_EQ(scene.selectedSquare, OffBoardShown);
        EXPECT_EQ(pixels(), before);
    }
}

TEST_F(BoardPictureTest, PickLeavesTheStripesOfTheLastMoveAndTheSelection) {
    // As after a move: the king moved from 1b1 to 1b2 is striped; a knight stands on 3c3.
    scene.pictureBoard[KingSquare] = KindKing;
    scene.pictureBoard[42] = KindKnight | PictureBlack;
    scene.enteredFrom = 4;
    scene.enteredTo = KingSquare;
    MarkLastMove(*board, scene, 1);
    PaintBoard(*board);
    DrawAllPieces(*board, scene);
    MarkLastMove(*board, scene, 0);
    const std::vector<std::uint8_t> afterMove = pixels();

    const int ax = squareShapes[KingSquare].anchorX;
    const int ay = squareShapes[KingSquare].anchorY;
    struct Case {
        int x;
        int y;
    };
    // The background, an empty square, the striped king itself and the other piece.
    const Case cases[] = {{250, 200},
                          {250, 500},
                          {ax, ay + 10},
                          {squareShapes[42].anchorX, squareShapes[42].anchorY + 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        PickSquare(*board, scene, c.x, c.y);
        EXPECT_TRUE(pixels() == afterMove);
    }

    // A selected piece keeps its stripes when a click goes elsewhere.
    scene.selectedSquare = 42;
    ShowSelection(*board, scene, false);
    const std::vector<std::uint8_t> selected = pixels();
    PickSquare(*board, scene, 250, 500);
    EXPECT_TRUE(pixels() == selected);
}

// Stands in for the rules: the king on 1b2 may go to 1a1, 1c3 and 2b2.
void collectKingTargets(BoardScene& scene, int) {
    const std::uint8_t targets[] = {0, 10, 21};
    scene.targetCount = 0;
    for (std::uint8_t t : targets) scene.targetList[scene.targetCount++] = t;
}

TEST_F(BoardPictureTest, SelectionBandsTheTargetsAndStripesThePiece) {
    scene.pictureBoard[KingSquare] = KindKing;
    scene.collectTargets = collectKingTargets;
    scene.selectedSquare = KingSquare;
    ShowSelection(*board, scene, true);

    for (int s = 0; s < SquareCount; ++s) {
        const bool target = s == 0 || s == 10 || s == 21;
        EXPECT_EQ(board->highlightFlags[s] != 0, target) << s;
        EXPECT_EQ(IsTarget(scene, s), target) << s;
        const SquareShape& shape = squareShapes[s];
        const std::uint32_t p = shape.bandPixels[shape.bandCount / 2];
        // The king stands over part of its own square; sample a band pixel beside it.
        if (s != KingSquare) {
            EXPECT_EQ(isWhite(pixelAt(*board, p % BoardImageWidth, p / BoardImageWidth)), target)
                << s;
        }
    }
    const int ax = squareShapes[KingSquare].anchorX;
    const int ay = squareShapes[KingSquare].anchorY;
    EXPECT_EQ(pixelAt(*board, ax, ay + 10), displayPalette[ContrastColour(KingSquare)]);

    // Without targets the piece is still shown selected, nothing banded.
    ShowSelection(*board, scene, false);
    EXPECT_EQ(scene.targetCount, 0);
    for (int s = 0; s < SquareCount; ++s) EXPECT_EQ(board->highlightFlags[s], 0) << s;
    EXPECT_EQ(pixelAt(*board, ax, ay + 10), displayPalette[ContrastColour(KingSquare)]);
}

TEST_F(BoardPictureTest, SelectingAnEmptySquareHighlightsNothing) {
    scene.pictureBoard[KingSquare] = KindKing;
    scene.collectTargets = collectKingTargets;
    redraw();
    const std::vector<std::uint8_t> plain = pixels();
    scene.selectedSquare = 40;
    ShowSelection(*board, scene, true);
    EXPECT_EQ(scene.targetCount, 0);
    for (int s = 0; s < SquareCount; ++s) EXPECT_EQ(board->highlightFlags[s], 0) << s;
    EXPECT_EQ(pixels(), plain); // nothing banded, nothing striped
}

TEST_F(BoardPictureTest, TargetEntriesWithTheFlagNeverMatch) {
    scene.targetList[0] = 5 | 0x40;
    scene.targetList[1] = 9;
    scene.targetCount = 2;
    EXPECT_FALSE(IsTarget(scene, 5));
    EXPECT_TRUE(IsTarget(scene, 9));
    scene.targetCount = 1; // only the first targetCount entries count
    EXPECT_FALSE(IsTarget(scene, 9));
}

TEST_F(BoardPictureTest, BandsGoWhenTheHighlightsAreCleared) {
    PaintBoard(*board);
    const std::vector<std::uint8_t> plain = pixels();
    // Columns b and c of level 2: their bands cross the dividing line.
    SetHighlight(*board, 21, true);
    SetHighlight(*board, 26, true);
    PaintBoard(*board);
    EXPECT_NE(pixels(), plain);
    for (int s : {21, 26}) {
        const SquareShape& shape = squareShapes[s];
        for (std::uint32_t i = 0; i < shape.bandCount; ++i) {
            const std::uint32_t p = shape.bandPixels[i];
            ASSERT_TRUE(isWhite(pixelAt(*board, p % BoardImageWidth, p / BoardImageWidth)));
        }
    }
    scene.targetCount = 3;
    ClearHighlights(*board, scene);
    EXPECT_EQ(scene.targetCount, 0);
    PaintBoard(*board);
    EXPECT_EQ(pixels(), plain); // the dividing line included
}

TEST_F(BoardPictureTest, LastMoveBandsTheFromSquareAndStripesTheMovedPiece) {
    scene.pictureBoard[21] = KindPawn; // moved from 2b1 to 2b2
    scene.enteredFrom = 20;
    scene.enteredTo = 21;
    MarkLastMove(*board, scene, 1);
    EXPECT_EQ(board->highlightFlags[20], 1);
    PaintBoard(*board);
    DrawAllPieces(*board, scene);
    MarkLastMove(*board, scene, 0);
    const int ax = squareShapes[21].anchorX;
    const int ay = squareShapes[21].anchorY;
    EXPECT_EQ(pixelAt(*board, ax, ay + 10), displayPalette[ContrastColour(21)]);

    // Nothing is marked unless both squares are on the board.
    ClearHighlights(*board, scene);
    scene.enteredTo = OffBoardShown;
    MarkLastMove(*board, scene, 1);
    EXPECT_EQ(board->highlightFlags[20], 0);
}

// The pieces of a position and targets for any selected piece, for the repaint test.
void threeTargets(BoardScene& scene, int square) {
    const std::uint8_t targets[] = {static_cast<std::uint8_t>((square + 16) % SquareCount), 26, 21};
    scene.targetCount = 3;
    std::copy(std::begin(targets), std::end(targets), scene.targetList);
}

// PaintBoard repaints only what was drawn since it last painted; after every step of a game's
// drawing the picture must equal a fresh one on which the same step is drawn from scratch.
TEST_F(BoardPictureTest, RepaintingOnlyWhatChangedMatchesAFreshPicture) {
    CDib panel(CapturedImageWidth, CapturedImageHeight, 24);
    scene.collectTargets = threeTargets;
    const auto expectSameAsFresh = [&](const char* step, auto&& draw) {
        SCOPED_TRACE(step);
        BoardScene freshScene = scene;
        draw(*board, scene);
        CDib fresh(BoardImageWidth, BoardImageHeight, 24);
        draw(fresh, freshScene);
        EXPECT_TRUE(std::equal(board->pixels, board->pixels + board->pixelBytes, fresh.pixels));
    };
    const auto redrawAfterMove = [&](CDib& picture, BoardScene& s) {
        RedrawBoardPictures(picture, panel, s);
    };
    const auto select = [](bool targets) {
        return [targets](CDib& picture, BoardScene& s) { ShowSelection(picture, s, targets); };
    };

    for (int square : {0, 5, 21, 26, 42, 63}) scene.pictureBoard[square] = KindQueen;
    scene.pictureBoard[17] = KindRook | PictureFrontalMode | PictureBlack;
    scene.enteredFrom = 1;
    scene.enteredTo = 5;
    expectSameAsFresh("redraw after a move", redrawAfterMove);
    scene.selectedSquare = 21;
    expectSameAsFresh("a piece selected with its targets", select(true));
    PickSquare(*board, scene, squareShapes[42].anchorX, squareShapes[42].anchorY + 20);
    ASSERT_EQ(scene.selectedSquare, 42);
    expectSameAsFresh("another piece selected after a pick", select(true));
    expectSameAsFresh("the selection dropped", select(false));

    // The pieces move away: where they stood the empty board comes back.
    scene.pictureBoard.fill(NoPicture);
    scene.pictureBoard[10] = KindKing | PictureBlack;
    scene.enteredFrom = 63;
    scene.enteredTo = 10;
    expectSameAsFresh("the next position", redrawAfterMove);

    // Pixels written by other means are all repainted once they are noted.
    std::fill(board->pixels, board->pixels + board->pixelBytes, 7);
    board->MarkAllDrawn();
    expectSameAsFresh("pixels written directly", redrawAfterMove);
}

class CapturedPanelTest : public ::testing::Test {
protected:
    CDib panel{CapturedImageWidth, CapturedImageHeight, 24};
    BoardScene scene;
    bool brownAt(int x, int y) const { return pixelAt(panel, x, y) == displayPalette[ColourBrown]; }
};

TEST_F(CapturedPanelTest, EmptyListLeavesThePanelPlainBrown) {
    scene.capturedList[1] = KindQueen; // after the end mark: never drawn
    DrawCapturedPanel(panel, scene);
    for (int y = 0; y < panel.height; ++y)
        for (int x = 0; x < panel.width; ++x) ASSERT_TRUE(brownAt(x, y)) << x << ", " << y;
}

TEST_F(CapturedPanelTest, SidesFillTheirHalvesFromTheLeft) {
    scene.capturedList[0] = KindQueen | PictureBlack;
    scene.capturedList[1] = KindPawn;
    scene.capturedList[2] = NoPicture;
    DrawCapturedPanel(panel, scene);
    EXPECT_FALSE(brownAt(18, 5));   // White's pawn at the bottom left
    EXPECT_FALSE(brownAt(24, 260)); // Black's queen from the middle
    EXPECT_TRUE(brownAt(60, 5));
    EXPECT_TRUE(brownAt(24, 240));
}

TEST_F(CapturedPanelTest, AtMostThirtyTwoEntriesAreDrawn) {
    // White pawns, 36 wide: nine to a line, so entries 28 to 32 make a fourth line of five.
    scene.capturedList.fill(KindPawn);
    DrawCapturedPanel(panel, scene);
    const int fourthLine = 3 * CapturedImageHeight / 4;
    EXPECT_FALSE(brownAt(4 * 36 + 18, fourthLine + 5));
    EXPECT_TRUE(brownAt(5 * 36 + 18, fourthLine + 5));
}

TEST_F(CapturedPanelTest, AThirdLineOfBlackPiecesIsClippedAtTheTop) {
    // Black queens, 48 wide: seven to a line; the third line would start at the top edge.
    for (int i = 0; i < 20; ++i) scene.capturedList[i] = KindQueen | PictureBlack;
    scene.capturedList[20] = NoPicture;
    DrawCapturedPanel(panel, scene);
    for (int y = 0; y < CapturedImageHeight / 2; ++y)
        for (int x = 0; x < CapturedImageWidth; ++x) ASSERT_TRUE(brownAt(x, y)) << x << ", " << y;
    EXPECT_FALSE(brownAt(24, 3 * CapturedImageHeight / 4 + 5)); // the second line is there
}

} // namespace
} // namespace trivane

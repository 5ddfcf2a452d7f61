// Whole pictures drawn from positions the rules set up, compared pixel for pixel with the
// checked-in images. The drawing is integer arithmetic, so any change of the picture shows.
// After an intended change, remake the images with trivane-cli (from the source directory):
//   trivane-cli render -o tests/display/data/standard.png
//   trivane-cli render -o tests/display/data/select-1b2.png --select 1b2
//   trivane-cli render -p PUZZLE -o tests/display/data/puzzle-board.png --last 4c4-4d4
//       --captured tests/display/data/puzzle-captured.png
//   trivane-cli render -p CHECK -o tests/display/data/check-knight.png
//   trivane-cli render -p PIN -o tests/display/data/pin-1b1.png --select 1b1
// where PUZZLE is a file holding the position text of the built-in puzzle "Mate in 1", CHECK
// one holding KnightCheckPosition and PIN one holding RookPinPosition (below).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "display/boardpicture.h"
#include "display/dib.h"
#include "display/squaregeometry.h"
#include "display_fixture.h"
#include "game/flags.h"
#include "game/notation.h"
#include "game/positions.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

// White to move in check from the knight on 1c4.
constexpr const char* KnightCheckPosition = "Q1d4 K1a3 R2d1\n k1b1 n1c4";
// The rook on 1b1 is pinned to its king by the Black rook on 1d1.
constexpr const char* RookPinPosition = "R1b1 K1a1\n r1d1 k4d4";

void collectFromRules(BoardScene& scene, int square) {
    engine().collectPieceTargets(square, true, false, nullptr);
    scene.targetCount = std::min<int>(engine().targetCount, SquareCount);
    std::copy(engine().targetList, engine().targetList + scene.targetCount, scene.targetList);
}

class GoldenTest : public ::testing::Test {
protected:
    // Sets the game up from a position text (empty: the standard position) and draws the
    // pictures as after a move.
    void setUpAndDraw(const char* position, int from = OffBoardShown, int to = OffBoardShown) {
        std::strncpy(engine().pendingPositionText, position, PendingPositionCapacity - 1);
        ASSERT_EQ(engine().setUpGame(), 0);
        {
            std::lock_guard lock(engine().displayMutex);
            std::copy(engine().pictureBoard.begin(), engine().pictureBoard.end(),
                      scene.pictureBoard.begin());
            std::copy(engine().capturedList.begin(), engine().capturedList.end(),
                      scene.capturedList.begin());
            scene.checkingSquare = engine().shownCheckingSquare;
        }
        scene.collectTargets = collectFromRules;
        scene.enteredFrom = static_cast<Square>(from);
        scene.enteredTo = static_cast<Square>(to);
        BuildSquareMap(board);
        RedrawBoardPictures(board, panel, scene);
    }

    static void expectLooksLike(const CDib& picture, const std::string& name) {
        displaytest::expectLooksLike(picture, TRIVANE_TEST_DATA_DIR, name);
    }

    CDib board{BoardImageWidth, BoardImageHeight, 24};
    CDib panel{CapturedImageWidth, CapturedImageHeight, 24};
    BoardScene scene;
};

TEST_F(GoldenTest, StandardPosition) {
    setUpAndDraw("");
    expectLooksLike(board, "standard.png");
}

TEST_F(GoldenTest, KnightSelectedWithItsTargets) {
    setUpAndDraw("");
    scene.selectedSquare = static_cast<Square>(parseSquareText("1b2"));
    ShowSelection(board, scene, true);
    EXPECT_GT(scene.targetCount, 0);
    expectLooksLike(board, "select-1b2.png");
}

TEST_F(GoldenTest, PuzzleWithModesLastMoveAndCapturedPieces) {
    setUpAndDraw(builtInPuzzles[6].position, parseSquareText("4c4"), parseSquareText("4d4"));
    expectLooksLike(board, "puzzle-board.png");
    expectLooksLike(panel, "puzzle-captured.png");
}

// The piece that gives check is striped as long as the check lasts.
TEST_F(GoldenTest, CheckingPieceIsStriped) {
    setUpAndDraw(KnightCheckPosition);
    EXPECT_EQ(scene.checkingSquare, parseSquareText("1c4"));
    expectLooksLike(board, "check-knight.png");
}

// A pinned piece, selected, shows the piece that pins it striped beside its own stripes.
TEST_F(GoldenTest, PinnedPieceShowsItsPinner) {
    setUpAndDraw(RookPinPosition);
    EXPECT_GE(scene.checkingSquare, SquareCount); // no check
    scene.selectedSquare = static_cast<Square>(parseSquareText("1b1"));
    {
        std::lock_guard lock(engine().displayMutex);
        scene.pinningSquare = engine().pinningSquares[scene.selectedSquare];
    }
    EXPECT_EQ(scene.pinningSquare, parseSquareText("1d1"));
    ShowSelection(board, scene, true);
    expectLooksLike(board, "pin-1b1.png");
}

} // namespace
} // namespace trivane

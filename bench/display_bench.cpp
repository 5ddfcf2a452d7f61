// The board display: building the square map at start-up, the full redraw after a move, and a
// click on a piece up to its highlighted destinations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

#include "display/boardpicture.h"
#include "display/dib.h"
#include "display/squaregeometry.h"

namespace trivane {
namespace {

// The standard position's picture codes, with two captured pieces in the panel.
void setUpScene(BoardScene& scene) {
    scene.pictureBoard.fill(NoPicture);
    const std::uint8_t back[4] = {KindRook, KindQueen, KindKing, KindRook};
    for (int column = 0; column < 4; ++column) {
        scene.pictureBoard[column * 4] = back[column];
        scene.pictureBoard[column * 4 + 1] = column == 0 || column == 3 ? KindBishop : KindKnight;
        scene.pictureBoard[16 + column * 4] = KindPawn;
        scene.pictureBoard[17 + column * 4] = KindPawn;
        scene.pictureBoard[34 + column * 4] = KindPawn | PictureBlack;
        scene.pictureBoard[35 + column * 4] = KindPawn | PictureBlack;
        scene.pictureBoard[51 + column * 4] = back[3 - column] | PictureBlack;
        scene.pictureBoard[50 + column * 4] =
            (column == 0 || column == 3 ? KindBishop : KindKnight) | PictureBlack;
    }
    scene.capturedList.fill(NoPicture);
    scene.capturedList[0] = KindKnight | PictureBlack;
    scene.capturedList[1] = KindPawn;
    scene.enteredFrom = 17;
    scene.enteredTo = 18;
}

void BM_BuildSquareMap(benchmark::State& state) {
    CDib board(BoardImageWidth, BoardImageHeight, 24);
    for (auto _ : state) {
        BuildSquareMap(board);
        benchmark::DoNotOptimize(board.squareMap[0]);
    }
}
BENCHMARK(BM_BuildSquareMap)->Unit(benchmark::kMillisecond);

// What the picture goes through after every played move.
void BM_FullRedrawAfterMove(benchmark::State& state) {
    CDib board(BoardImageWidth, BoardImageHeight, 24);
    CDib panel(CapturedImageWidth, CapturedImageHeight, 24);
    BuildSquareMap(board);
    BoardScene scene;
    setUpScene(scene);
    for (auto _ : state) {
        RedrawBoardPictures(board, panel, scene);
        benchmark::DoNotOptimize(board.pixels[0]);
        benchmark::DoNotOptimize(panel.pixels[0]);
    }
}
BENCHMARK(BM_FullRedrawAfterMove)->Unit(benchmark::kMicrosecond);

// A mouse pick: the marker and one more drawing of all pieces.
void BM_PickSquare(benchmark::State& state) {
    CDib board(BoardImageWidth, BoardImageHeight, 24);
    BuildSquareMap(board);
    BoardScene scene;
    setUpScene(scene);
    PaintBoard(board);
    DrawAllPieces(board, scene);
    for (auto _ : state) benchmark::DoNotOptimize(PickSquare(board, scene, 250, 500));
}
BENCHMARK(BM_PickSquare)->Unit(benchmark::kMicrosecond);

// A fixed list of destinations for the knight on 1b2, as the rules would give them.
void knightTargets(BoardScene& scene, int) {
    const std::uint8_t targets[] = {16, 18, 20, 22, 32, 34};
    scene.targetCount = static_cast<int>(sizeof targets);
    std::copy(std::begin(targets), std::end(targets), scene.targetList);
}

// The pictures as they stand after a played move.
struct ShownPosition {
    CDib board{BoardImageWidth, BoardImageHeight, 24};
    CDib panel{CapturedImageWidth, CapturedImageHeight, 24};
    BoardScene scene;
    ShownPosition() {
        BuildSquareMap(board);
        setUpScene(scene);
        scene.collectTargets = knightTargets;
        RedrawBoardPictures(board, panel, scene);
    }
};

// The empty board painted over a picture that shows the position, a move and its pieces.
void BM_PaintBoard(benchmark::State& state) {
    ShownPosition shown;
    for (auto _ : state) {
        PaintBoard(shown.board);
        benchmark::DoNotOptimize(shown.board.pixels[0]);
        state.PauseTiming();
        DrawAllPieces(shown.board, shown.scene);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PaintBoard)->Unit(benchmark::kMicrosecond);

// A click on a piece: the pick, then the selection with its destinations banded, alternating
// with the click that drops it again.
void BM_ClickToHighlights(benchmark::State& state) {
    ShownPosition shown;
    const SquareShape& knight = shown.board.squareShapes[1];
    bool selected = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            PickSquare(shown.board, shown.scene, knight.anchorX, knight.anchorY + 20));
        selected = !selected;
        ShowSelection(shown.board, shown.scene, selected);
        benchmark::DoNotOptimize(shown.board.pixels[0]);
    }
}
BENCHMARK(BM_ClickToHighlights)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace trivane

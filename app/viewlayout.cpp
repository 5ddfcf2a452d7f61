#include "app/viewlayout.h"

#include <algorithm>
#include <cmath>

#include "display/dib.h"
#include "game/frontend.h"

namespace trivane {
namespace {

// Three quarters of the height as the original arithmetic computes it: 360 / 480 in single
// precision.
constexpr float BoardAspect = 0.0020833334f;
constexpr int BoardAspectWidth = 360;
// The board's shape, width to height.
constexpr int BoardShapeWide = 3;
constexpr int BoardShapeHigh = 4;

// Font size rule: 100 x sqrt(area) / length tenths of a point.
constexpr double FontSizeFactor = 100.0;

} // namespace

ViewLayout computeViewLayout(int clientWidth, int clientHeight) {
    ViewLayout layout;
    // A client area smaller than the room for the bars leaves nothing to draw into.
    const int height = std::max(clientHeight - ToolAndStatusRoom, 0);
    layout.boardHeight = height;
    layout.boardWidth = static_cast<int>(static_cast<float>(BoardAspectWidth) *
                                         static_cast<float>(layout.boardHeight) * BoardAspect);
    const int besideSide = std::max(clientWidth - MinimumSideWidth, 0);
    if (layout.boardWidth > besideSide) {
        layout.boardWidth = besideSide;
        layout.boardHeight = besideSide * BoardShapeHigh / BoardShapeWide;
    }
    layout.sideWidth = std::max(clientWidth - layout.boardWidth, 0);
    // The side areas share the whole height, also where the board is shorter.
    layout.halfHeight = height / 2;
    return layout;
}

QSize leastClientSize() {
    return {LeastBoardHeight * BoardShapeWide / BoardShapeHigh + MinimumSideWidth,
            LeastBoardHeight + ToolAndStatusRoom};
}

ViewLayout printLayout(const ViewLayout& screen) {
    ViewLayout layout = screen;
    layout.boardWidth = screen.boardWidth * PrintScaleNumerator / PrintScaleDenominator;
    layout.boardHeight = screen.boardHeight * PrintScaleNumerator / PrintScaleDenominator;
    return layout;
}

int messageFontTenths(int sideWidth, int halfHeight, int length) {
    // The original divides by the length; an empty message would divide by zero.
    if (length <= 0) return MessageFontMinimum;
    const double area = static_cast<double>(std::max(sideWidth, 0)) * std::max(halfHeight, 0);
    const double size = FontSizeFactor * std::sqrt(area) / length;
    if (size >= MessageFontMaximum) return MessageFontMaximum;
    return std::max(static_cast<int>(size), MessageFontMinimum);
}

PicturePoint toPicturePoint(int x, int y, int boardWidth, int boardHeight) {
    if (boardWidth <= 0 || boardHeight <= 0 || x < 0 || y < 0 || x >= boardWidth ||
        y >= boardHeight)
        return {-1, -1, false};
    const int px = static_cast<int>(static_cast<float>(x) * BoardImageWidth / boardWidth);
    const int py = static_cast<int>(static_cast<float>(BoardImageHeight) -
                                    static_cast<float>(y) * BoardImageHeight / boardHeight);
    return {px, py, true};
}

int planeAfterStraightMove(int from, int to) {
    const bool level = levelOf(from) != levelOf(to);
    const bool column = columnOf(from) != columnOf(to);
    const bool row = rowOf(from) != rowOf(to);
    if (level + column + row != 1) return -1;
    if (level) return ModeHorizontal;
    return row ? ModeFrontal : ModeSide;
}

} // namespace trivane

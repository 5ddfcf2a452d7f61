// The arithmetic of the view: where the board picture, the message area and the lower right
// area go for a main-window client size, the message font size, and the mapping of a view
// point to board-picture coordinates.
#pragma once

#include <QSize>

namespace trivane {

// Sizes of the view's parts, in view pixels.
struct ViewLayout {
    int boardWidth = 360;  // width of the board picture
    int boardHeight = 480; // height of the board picture
    int sideWidth = 180;   // width of the message area and the lower right area
    int halfHeight = 240;  // height of each of the two right-hand areas
};

// Room the client area gives to the toolbar and the status bar.
inline constexpr int ToolAndStatusRoom = 60;

// The message area and the captured pieces keep at least this width beside the board.
inline constexpr int MinimumSideWidth = 160;
// The least board height of the main window's least size.
inline constexpr int LeastBoardHeight = 240;
// Blank pixels between the message area's edge and its text.
inline constexpr int MessageMargin = 4;

// The layout for a client area of the main window (toolbar, view and status bar; no menu).
// The board keeps its shape (three wide to four high): in a window too narrow for the board
// the client height gives, the board takes the width beside the side areas' least width and
// the height that width gives.
ViewLayout computeViewLayout(int clientWidth, int clientHeight);

// The least client size (toolbar, view and status bar; no menu): room for a board of the least
// height beside side areas of the least width.
QSize leastClientSize();

// The printed board is this many times its size on the screen (numerator over denominator).
inline constexpr int PrintScaleNumerator = 40;
inline constexpr int PrintScaleDenominator = 10;

// The layout of a print: the board picture only, four times as large.
ViewLayout printLayout(const ViewLayout& screen);

// Limits of the message font in tenths of a point.
inline constexpr int MessageFontMinimum = 90;
inline constexpr int MessageFontMaximum = 180;
// How much smaller, in tenths of a point, each try at fitting a long text into the area is.
inline constexpr int MessageFontStep = 5;

// The message font size in tenths of a point for a text of `length` characters in an area of
// sideWidth x halfHeight. An empty text gets the smallest size.
int messageFontTenths(int sideWidth, int halfHeight, int length);

// A point of the view in board-picture coordinates (from the left and from the bottom).
struct PicturePoint {
    int x;
    int y;
    bool onPicture; // false for a point outside the board picture: it picks no square
};

// Converts a view point to board-picture coordinates for a board of the given size.
PicturePoint toPicturePoint(int x, int y, int boardWidth, int boardHeight);

// The plane a rook or queen moves in after a straight move from -> to: 0 horizontal (a level
// changed), 1 frontal (a row changed), 2 side (a column changed); -1 unless exactly one
// coordinate changed. The engine's three-argument modeAfterMove keeps the old mode instead.
int planeAfterStraightMove(int from, int to);

} // namespace trivane

// The printed page: a caption line with whose move it is, the move number and the date, and the
// board picture centred below it, on its blue background or on white.
#pragma once

#include <QDate>
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <optional>

class QPainter;

namespace trivane {

// The group and key of trivane.ini that keep the print dialog's "White background" choice.
inline constexpr const char* PrintGroup = "print";
inline constexpr const char* WhiteBackgroundKey = "whiteBackground";

// What the page shows besides the board.
struct PrintedPage {
    QString caption;              // the line above the board
    bool whiteBackground = false; // the board's blue background printed white
};

// The caption of a page: "White to move, move 12 — Saturday, 19 December 2026" in the locale's
// long date form; `halfMoves` played so far.
QString printCaption(int sideToMove, int halfMoves, const QDate& date);

// The board picture with its background colour replaced by white.
QImage withWhiteBackground(const QImage& board);

// Draws the page into `page`: the caption at the top, the board below it at `boardSize` (made
// smaller, keeping its shape, where the page is too small) and centred in what is left.
void drawPrintedPage(QPainter& painter, const QRect& page, const QImage& board, QSizeF boardSize,
                     const PrintedPage& content);

// The stored "White background" choice of `iniPath`; false when there is none.
bool readWhiteBackground(const QString& iniPath);

// Stores the "White background" choice in `iniPath`; the reason, naming the file, when it could
// not be written.
std::optional<QString> writeWhiteBackground(const QString& iniPath, bool white);

} // namespace trivane

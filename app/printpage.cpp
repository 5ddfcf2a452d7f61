/*
 * Lays out a printed page with a caption line above the board picture, and keeps the choice of a
 * white background in the settings file. The drawing takes that choice from the content it is
 * given and does not read the setting itself. Whitening works on a copy, so the caller's picture
 * keeps its colours.
 */
#include "app/printpage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include "app/settingsstore.h"
#include "board/types.h"
#include "display/dib.h"

namespace trivane {

namespace {

// The caption's face, in points, and the gap between it and the board, in caption heights.
constexpr int CaptionPoints = 12;
constexpr double CaptionGapLines = 0.5;

// Palette entries hold blue, green, red in that order, so the indexes run backwards for qRgb.
QRgb backgroundRgb() {
    const PaletteColour& colour = displayPalette[ColourBackground];
    return qRgb(colour[2], colour[1], colour[0]);
}

} // namespace

// Half-moves 0 and 1 belong to move 1, and 2 begins move 2.
QString printCaption(int sideToMove, int halfMoves, const QDate& date) {
    const QString side = sideToMove == White ? QCoreApplication::translate("PrintPage", "White")
                                             : QCoreApplication::translate("PrintPage", "Black");
    return QCoreApplication::translate("PrintPage", "%1 to move, move %2 \u2014 %3")
        .arg(side)
        .arg(halfMoves / 2 + 1)
        .arg(QLocale().toString(date, QLocale::LongFormat));
}

// The 32-bit format lets each line be read as QRgb values. Matching is by exact colour with alpha
// masked out, so a pixel of that colour inside a piece turns white as well.
QImage withWhiteBackground(const QImage& board) {
    QImage white = board.convertToFormat(QImage::Format_RGB32);
    const QRgb background = backgroundRgb();
    for (int y = 0; y < white.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(white.scanLine(y));
        for (int x = 0; x < white.width(); ++x)
            if ((line[x] & RGB_MASK) == (background & RGB_MASK)) line[x] = qRgb(255, 255, 255);
    }
    return white;
}

void drawPrintedPage(QPainter& painter, const QRect& page, const QImage& board, QSizeF boardSize,
                     const PrintedPage& content) {
    QFont font = painter.font();
    font.setPointSize(CaptionPoints);
    painter.setFont(font);
    // Measured after setFont(), since both the gap and the board's top follow from it: a height of
    // 20 puts the board 30 below the page's top.
    const int captionHeight = painter.fontMetrics().height();
    const QRect captionArea(page.left(), page.top(), page.width(), captionHeight);
    painter.setPen(Qt::black);
    painter.drawText(captionArea, Qt::AlignHCenter | Qt::AlignTop, content.caption);

    const int gap = static_cast<int>(captionHeight * CaptionGapLines);
    const QRect boardArea = page.adjusted(0, captionHeight + gap, 0, 0);
    // The board is only ever shrunk: 400 by 400 in an area of 300 by 500 becomes 300 by 300.
    if (boardSize.width() > boardArea.width() || boardSize.height() > boardArea.height())
        boardSize.scale(boardArea.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), boardSize.toSize());
    target.moveCenter(boardArea.center());
    // Comes after moveCenter(), keeping the horizontal centring but moving the board up under the
    // caption.
    target.moveTop(boardArea.top());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, content.whiteBackground ? withWhiteBackground(board) : board);
}

// Any text other than exactly "true" counts as off.
bool readWhiteBackground(const QString& iniPath) {
    return readWindowSetting(iniPath, PrintGroup, WhiteBackgroundKey) == QLatin1String("true");
}

std::optional<QString> writeWhiteBackground(const QString& iniPath, bool white) {
    return storeWindowSetting(iniPath, PrintGroup, WhiteBackgroundKey,
                              white ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace trivane

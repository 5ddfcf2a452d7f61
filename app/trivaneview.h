// The one view of the window: the board picture on the left, the grey message area above the
// captured-pieces panel (or a piece's illustration) on the right; its layout, the mouse and
// keyboard move entry, the hint's bands and the review of an earlier position. The commands
// and the game's outlets are the GameController's; the view follows its signals.
#pragma once

#include <QMutex>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "app/viewlayout.h"
#include "display/dib.h"
#include "game/frontend.h"

class QKeyEvent;

namespace trivane {

class CMainFrame;
class GameController;

// Capacity of the message area's text; longer texts are cut.
inline constexpr int MessageTextCapacity = 2000;

class CTrivaneView : public QWidget {
    Q_OBJECT

public:
    // Creates the pictures, builds the square map, installs the start steps of a game and
    // follows the controller's signals.
    CTrivaneView(CMainFrame* frame, GameController* controller);
    // Frees the pictures; the controller has ended the game before.
    ~CTrivaneView() override;

    // Paints the view where `area` needs it, or on a printer the board picture at four times
    // its size below a caption, centred on the page `area` and fitted into it.
    void OnDraw(QPainter& painter, bool printing, const QRegion& area);

    // Shows a text in the message area (at most 1999 characters). Any thread.
    void showMessage(const QString& text);
    // Rebuilds the board and captured pictures from a display snapshot (the one of now when
    // none is given).
    void redrawBoardImages();
    void showBoard(const DisplaySnapshot& snapshot);
    // The demonstration text in a demonstration game, the puzzle's description in a puzzle,
    // else the instructions.
    void showInstructions();
    // What the message area shows when nothing is selected: that the game is over, or the
    // text of showInstructions.
    void showRestingMessage();

    // The first click on a piece, and the second click of a move.
    void selectPiece();
    void completeMove();
    // Explains a clicked piece, or after a move the plane a rook or queen now moves in.
    void showPieceInfo(int result, bool castleFlag, char letter, bool afterMove, int from = -1,
                       int to = -1);
    // Shows a piece's text with the help suffix when it is short.
    void explainPiece(const QString& text);
    // Marks the selected piece and its destinations.
    void highlightSelection();
    // Removes the selection marks; repaints when redraw is true.
    void clearSelection(bool redraw);

    // The mouse press of both buttons at a view point.
    void OnLButtonDown(const QPoint& point);

    // Enters a move as two clicks on its squares would: the same explanations and refusals.
    void enterMove(int from, int to);
    // Takes a typed key of a move ("2b2-2b3" or "2b2 2b3", then Enter); false when the key is
    // no part of one.
    bool typeMoveKey(const QKeyEvent& event);
    // The square of the piece selected for a move entry (65 for none since the start).
    Square entryFrom() const { return entryFrom_; }
    // What has been typed of a move so far.
    QString typedMove() const { return typed_; }

    // Shows the position after half-move `index` of the move list, read-only, or the game
    // again for -1; the game goes on underneath.
    void showReview(int index);
    // The half-move shown instead of the game, or -1, and what the message area says of it.
    int reviewedMove() const { return reviewIndex_; }
    QString reviewText() const { return reviewIndex_ >= 0 ? reviewText_ : QString(); }

    // A hint has been asked for: the view bands it once the game has found it.
    void awaitHint();
    // Bands the hint the game has published, if it is still wanted.
    void showHint();
    // Cancels a hint asked for and takes a shown one away (a click, a key or a move did).
    void clearHint();
    // True while a hint is banded on the board.
    bool hintShown() const { return hintShown_; }
    // True when the board picture bands the square (a hint, a selected piece's destinations).
    bool squareBanded(int square) const;

    // The main window around the view; set once at construction, so any thread may ask.
    CMainFrame* frame() const { return frame_; }

    // What the view last computed and shows.
    const ViewLayout& layout() const { return layout_; }
    QRect messageRect() const { return messageRect_; }
    // Where the message text goes: the message area inside its margin.
    QRect messageTextRect() const {
        return messageRect_.adjusted(MessageMargin, MessageMargin, -MessageMargin, -MessageMargin);
    }
    QString messageText() const;
    int lastMessageFontTenths() const { return messageFontTenths_; }
    // True once the first paint has started the first game.
    bool firstPaintDone() const;

    // The square a click at a view point would pick (65 for none); picks nothing for real.
    int pickedSquareAt(const QPoint& point);

    // A copy of the board picture as it is now, the right way up.
    QImage boardPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // After any start of a game: no selection, no review, nothing typed, a new move list.
    void followStartedGame();
    // The instructions, unless an illustration is still to be shown.
    void showInstructionsUnlessIllustrated();
    // The main window's client size: toolbar, view and status bar, without the menu bar.
    QSize clientSize() const;
    // Draws a picture stretched into a rectangle, under the picture lock.
    void drawPicture(QPainter& painter, const CDib& picture, const QRect& target) const;
    // Draws the illustration with its caption and edge into the lower right area.
    void drawIllustration(QPainter& painter, const QRect& area);
    // Ends a drag: a release over a destination enters the move.
    void finishDrag(const QPoint& point);

    CMainFrame* const frame_;
    GameController* const controller_;
    std::unique_ptr<CDib> boardImage_;
    std::unique_ptr<CDib> capturedImage_;
    std::unique_ptr<CDib> illustrationImage_;
    ViewLayout layout_;
    QRect messageRect_;
    mutable QMutex messageMutex_; // guards messageText_: any thread may show a message
    QString messageText_;
    int messageFontTenths_ = MessageFontMinimum;
    bool firstPaint_ = true;
    char selectedPieceCode_ = 0;
    Square entryFrom_ = OffBoardShown; // the selected piece's square, the move's from-square
    bool dragging_ = false;
    int dragFrom_ = -1;
    std::unique_ptr<CDib> reviewBoard_;    // the position the review shows
    std::unique_ptr<CDib> reviewCaptured_; // its captured pieces
    int reviewIndex_ = -1;
    QString reviewText_;
    QString typed_;          // what has been typed of a move
    bool hintAsked_ = false; // a hint was asked for and not yet cleared
    bool hintShown_ = false; // its squares are banded
};

} // namespace trivane

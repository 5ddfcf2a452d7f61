// The one view of the window: the board picture on the left, the grey message area above the
// captured-pieces panel (or a piece's illustration) on the right; mouse move entry, the game
// commands, printing, and the outlets through which the game thread shows the game.
#pragma once

#include <QMutex>
#include <QPrinter>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/printpage.h"
#include "app/slotformat.h"
#include "app/viewlayout.h"
#include "display/dib.h"

class QPrintDialog;
class QPrintPreviewDialog;
class QKeyEvent;

namespace trivane {

class CMainFrame;

// Capacity of the message area's text; longer texts are cut.
inline constexpr int MessageTextCapacity = 2000;

class CTrivaneView : public QWidget {
    Q_OBJECT

public:
    // Creates the three pictures, builds the square map and installs the outlets.
    explicit CTrivaneView(CMainFrame* frame);
    // Ends the game thread if shutDown has not, then frees the pictures and the engine tables.
    ~CTrivaneView() override;

    // Exit order before the pictures go: the window's place and panels, help window, game
    // thread, outlets, then trivane.gam with the game at exit in slot 0. Runs once; the reason
    // when the game could not be saved.
    std::optional<QString> shutDown();
    // True once shutDown has run.
    bool isShutDown() const { return shutDown_; }

    // Paints the view where `area` needs it, or on a printer the board picture at four times
    // its size below a caption, centred on the page `area` and fitted into it.
    void OnDraw(QPainter& painter, bool printing, const QRegion& area);

    // Shows a text in the message area (at most 1999 characters). Any thread.
    void showMessage(const QString& text);
    // Rebuilds the board and captured pictures from the display snapshot. Any thread.
    void redrawBoardImages();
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

    // Asks the game for the move the computer would choose for the human to move; the view
    // bands its squares and names it once found.
    void OnShowHint();
    // Bands the hint the game has published, if it is still wanted.
    void showHint();
    // Cancels a hint asked for and takes a shown one away (a click, a key or a move did).
    void clearHint();
    // True while a hint is banded on the board.
    bool hintShown() const { return hintShown_; }
    // True when the board picture bands the square (a hint, a selected piece's destinations).
    bool squareBanded(int square) const;

    // Asks before a command throws away a game that differs from the one last written to a
    // slot; true when the command may go on.
    bool confirmDiscard();
    // The game as it stands now counts as kept (just saved, restored or started).
    void noteGameKept();
    // True when the game differs from the one last kept.
    bool gameIsUnsaved() const;

    // Game commands of the menus and the toolbar.
    void OnNewGame();
    void OnDemonstrationGame();
    void OnBackupMove();
    // Plays the next taken-back move again, as the mouse would enter it.
    void OnRedoMove();
    void OnStopComputer();
    void OnContinueComputer();
    void OnComputerMoveNow();
    void OnComputerDoMove();
    void OnQuickSaveGame();
    void OnSaveDescribedGame();
    void OnQuickRestoreGame();
    void OnRestoreLastExitedGame();
    void OnRestoreDescribedGame();
    void OnSaveGameRecord();
    void OnOpenGameRecord();
    // Writes the game's record to `path`; the reason when it could not.
    std::optional<QString> saveGameRecordTo(const QString& path);
    // Opens the record at `path` and goes on from its last move; the reason when it was
    // refused (the game in progress then goes on). Asks first when the game would be lost.
    std::optional<QString> openGameRecordFrom(const QString& path);
    void OnPlayPuzzle();
    void OnGameOptions();
    void OnAdvancedOptions();
    void OnHelpTopics();
    void OnPrint();
    void OnPrintPreview();
    void OnPrintSetup();

    // Draws the board picture onto a printer's pages.
    void printBoard(QPrinter& printer);
    // The print dialog with the "White background" choice, not yet shown; accepting it keeps
    // the choice in the settings.
    std::unique_ptr<QPrintDialog> createPrintDialog();
    // What a printed page shows besides the board: its caption and background.
    PrintedPage printedPage() const;
    // The print preview dialog of the board picture, not yet shown.
    std::unique_ptr<QPrintPreviewDialog> createPrintPreview();
    // The printer the print commands share with Print Setup.
    QPrinter& printer() { return printer_; }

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
    bool firstPaintDone() const { return !firstPaint_; }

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
    // shutDown without the window's place and panels, for the destructor.
    std::optional<QString> shutDownGame();
    // The first paint: the status re-show, the first game, the window's place.
    void firstPaintSteps();
    // The main window's client size: toolbar, view and status bar, without the menu bar.
    QSize clientSize() const;
    // Draws a picture stretched into a rectangle, under the picture lock.
    void drawPicture(QPainter& painter, const CDib& picture, const QRect& target) const;
    // Draws the illustration with its caption and edge into the lower right area.
    void drawIllustration(QPainter& painter, const QRect& area);
    // Ends a drag: a release over a destination enters the move.
    void finishDrag(const QPoint& point);
    // Ends the running game and starts a new one, a demonstration when asked; false when the
    // player kept the game in progress.
    bool startNewGame(std::uint8_t demonstration);
    // Shows "Saved the game", or why the game was not saved.
    void reportSave(const std::optional<QString>& failure);
    // Starts a game from a slot (startFromSlot); shows why when its position is refused.
    void startFromTable(const SlotTable& table, int index, bool isPuzzle);
    // Writes the settings to trivane.ini after an options dialog stored them.
    void saveOptions();
    // After any start of a game: the move list, the review and the kept game follow it.
    void gameStarted();
    // The position text and the squares of every shown half-move: what a save keeps.
    struct KeptGame {
        std::string position;
        std::vector<int> moves; // from * 64 + to
        bool operator==(const KeptGame&) const = default;
    };
    static KeptGame currentGame();

    CMainFrame* const frame_;
    std::unique_ptr<CDib> boardImage_;
    std::unique_ptr<CDib> capturedImage_;
    std::unique_ptr<CDib> illustrationImage_;
    ViewLayout layout_;
    QRect messageRect_;
    mutable QMutex messageMutex_; // guards messageText_: any thread may show a message
    QString messageText_;
    int messageFontTenths_ = MessageFontMinimum;
    bool firstPaint_ = true;
    bool shutDown_ = false;
    char selectedPieceCode_ = 0;
    Square entryFrom_ = OffBoardShown; // the selected piece's square, the move's from-square
    QString puzzleDescription_;        // the running puzzle's description, empty outside puzzles
    bool dragging_ = false;
    int dragFrom_ = -1;
    QPrinter printer_;
    std::unique_ptr<CDib> reviewBoard_;    // the position the review shows
    std::unique_ptr<CDib> reviewCaptured_; // its captured pieces
    int reviewIndex_ = -1;
    QString reviewText_;
    QString typed_;          // what has been typed of a move
    bool hintAsked_ = false; // a hint was asked for and not yet cleared
    bool hintShown_ = false; // its squares are banded
    KeptGame kept_;
    bool printWhiteBackground_ = false; // the print dialog's "White background"
};

} // namespace trivane

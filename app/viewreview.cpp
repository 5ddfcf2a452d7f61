// The view's part in keeping the game readable: the review of an earlier position, moves
// typed on the keyboard, the hint's bands, and what a new game starts with.
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStatusBar>

#include <mutex>

#include "app/mainframe.h"
#include "app/movelist.h"
#include "app/trivaneview.h"
#include "display/boardpicture.h"
#include "game/frontend.h"

namespace trivane {
namespace {

// The longest text a typed move may grow to ("2b2 - 2b3" with some blanks).
constexpr int TypedMoveCapacity = 16;

// The static pattern is compiled once, on the first call. A dash or at least one blank must part
// the two squares, so "2b2-2b3", "2b2 2b3" and "2b2 - 2b3" match and "2b22b3" does not. Captures 1
// and 2 are the from-square and the to-square.
const QRegularExpression& typedMovePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([1-4][a-d][1-4])\\s*(?:-|\\s)\\s*([1-4][a-d][1-4])\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

// --- Review ------------------------------------------------------------------------------

void CTrivaneView::showReview(int index) {
    // A negative index ends the review. When none is shown it returns without a repaint, so
    // repeated calls cost nothing.
    if (index < 0) {
        if (reviewIndex_ < 0) return;
        reviewIndex_ = -1;
        update();
        return;
    }
    const DisplaySnapshot snapshot = displaySnapshot();
    // An index past the snapshot's moves leaves whatever is shown now as it is.
    if (index >= snapshot.halfMoveCount) return;
    const ShownMove& shown = snapshot.moves[static_cast<std::size_t>(index)];
    BoardScene scene;
    scene.pictureBoard = shown.pictureBoard;
    std::copy(shown.capturedList.begin(), shown.capturedList.end(), scene.capturedList.begin());
    scene.enteredFrom = shown.from;
    scene.enteredTo = shown.to;
    // Any value that is no board square becomes the one off-board marker.
    scene.checkingSquare = shown.checking < SquareCount ? shown.checking : OffBoardShown;
    const ListedMove move{QString::fromLatin1(shown.text), shown.from, shown.to, shown.marks};
    const int firstSide = snapshot.firstSide;
    {
        // The square map and the sprites are shared with the game's pictures.
        std::lock_guard lock(pictureMutex);
        RedrawBoardPictures(*reviewBoard_, *reviewCaptured_, scene);
    }
    reviewIndex_ = index;
    reviewText_ = tr("Showing the position after %1 — End returns to the game")
                      .arg(numberedMoveText(move, index, firstSide));
    update();
}

// --- Typed moves and Redo ----------------------------------------------------------------

void CTrivaneView::enterMove(int from, int to) {
    clearHint();
    // The review ends first, so that the move is entered with the game's own position in view.
    frame_->moveList()->review(-1);
    // A piece selected by the mouse gives way to the typed move.
    if (entryState().entryStage == 1) {
        clearSelection(true);
        setEntryStage(0);
    }
    // Two clicks, each as OnLButtonDown takes it once it has picked the square.
    for (const int square : {from, to}) {
        {
            std::lock_guard lock(pictureMutex);
            boardScene.entryStage = static_cast<std::uint8_t>(entryState().entryStage);
            boardScene.selectedSquare = static_cast<Square>(square);
        }
        // The state is read anew for each square, because the first click may change the stage. If
        // selectPiece leaves it at 0, the second square is handled as a first click too. While the
        // game waits at a stage other than 0 or 1, the click does nothing.
        const EntryState state = entryState();
        if (state.entryStage != 0 && state.waitingForHuman) {
            if (state.entryStage == 1) completeMove();
        } else {
            selectPiece();
        }
    }
}

// Collects the keys in typed_ and echoes them in the status bar until Enter hands the move to
// enterMove. True means the key was used up here; on false keyPressEvent handles it further.
bool CTrivaneView::typeMoveKey(const QKeyEvent& event) {
    QStatusBar* bar = frame_->statusBar();
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        if (typed_.isEmpty()) return false;
        const QRegularExpressionMatch match = typedMovePattern().match(typed_);
        typed_.clear();
        bar->clearMessage();
        if (!match.hasMatch()) {
            showMessage(tr("Type a move as its two squares, such as 2b2-2b3 or 2b2 2b3, then "
                           "press Enter."));
            return true;
        }
        // The pattern ignores case, so "2B2" is lowered to "2b2" before the lookup.
        const QByteArray fromText = match.captured(1).toLower().toLatin1();
        const QByteArray toText = match.captured(2).toLower().toLatin1();
        enterMove(squareOfName(fromText.toStdString()), squareOfName(toText.toStdString()));
        return true;
    }
    if (event.key() == Qt::Key_Backspace && !typed_.isEmpty()) {
        typed_.chop(1);
    } else if (event.key() == Qt::Key_Escape && !typed_.isEmpty()) {
        typed_.clear();
    } else {
        const QString text = event.text();
        if (text.size() != 1 || event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const QChar c = text.front().toLower();
        const bool partOfMove = (c >= QLatin1Char('1') && c <= QLatin1Char('4')) ||
                                (c >= QLatin1Char('a') && c <= QLatin1Char('d')) ||
                                c == QLatin1Char('-') || c == QLatin1Char(' ');
        // A move must begin with a digit from 1 to 4; until then letters, dashes and blanks are
        // left to other handling.
        if (!partOfMove || (typed_.isEmpty() && !c.isDigit())) return false;
        // At 16 characters a further key is dropped but still counts as used.
        if (typed_.size() < TypedMoveCapacity) typed_ += c;
    }
    if (typed_.isEmpty())
        bar->clearMessage();
    else
        bar->showMessage(tr("Move: %1").arg(typed_));
    return true;
}

// Escape works in steps: it first discards a half-typed move, and only a press with nothing typed
// ends the review.
void CTrivaneView::keyPressEvent(QKeyEvent* event) {
    clearHint();
    if (typeMoveKey(*event)) return;
    if (event->key() == Qt::Key_Escape && reviewIndex_ >= 0) {
        frame_->moveList()->review(-1);
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- The hint ----------------------------------------------------------------------------

void CTrivaneView::awaitHint() {
    hintAsked_ = true;
}

void CTrivaneView::showHint() {
    const HintMove hint = shownHint();
    // A hint that arrives after clearHint finds hintAsked_ false and is dropped.
    if (!hintAsked_ || hint.from >= SquareCount || hint.to >= SquareCount) return;
    {
        std::lock_guard lock(pictureMutex);
        // Old marks go before the new ones are set, and the board is painted before the pieces and
        // stripes, which would otherwise be covered.
        ClearHighlights(*boardImage_, boardScene);
        SetHighlight(*boardImage_, hint.from, true);
        SetHighlight(*boardImage_, hint.to, true);
        PaintBoard(*boardImage_);
        DrawAllPieces(*boardImage_, boardScene);
        StripeThreats(*boardImage_, boardScene);
    }
    hintShown_ = true;
    const QString move = QString::fromStdString(squareName(hint.from) + '-' + squareName(hint.to));
    showMessage(tr("Hint: %1").arg(move));
    update();
}

bool CTrivaneView::squareBanded(int square) const {
    std::lock_guard lock(pictureMutex);
    // The range is tested before the flags are indexed, so -1 or 65 simply gives false.
    return square >= 0 && square < SquareCount && boardImage_ &&
           boardImage_->highlightFlags[square] != 0;
}

void CTrivaneView::clearHint() {
    // Every key press comes through here, so without a pending or shown hint the message area must
    // stay untouched.
    if (!hintAsked_) return;
    request(Request::CancelHint);
    hintAsked_ = false;
    const bool wasShown = hintShown_;
    hintShown_ = false;
    // A hint that was asked for but never banded left no marks, so the pictures need no rebuild.
    if (wasShown) redrawBoardImages();
    showRestingMessage();
}

// --- The game in progress ------------------------------------------------------------------

void CTrivaneView::followStartedGame() {
    // A drag or half-typed move from the previous game must not carry over into the new one, and a
    // reviewed index would refer to the old move list.
    dragging_ = false;
    selectedPieceCode_ = 0;
    reviewIndex_ = -1;
    typed_.clear();
    frame_->moveList()->restart();
}

} // namespace trivane

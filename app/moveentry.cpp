// The view's mouse move entry: two clicks (or a drag) enter a move, and every click on a piece
// explains it.
#include <QMouseEvent>

#include <algorithm>
#include <mutex>

#include "app/entrytexts.h"
#include "app/trivaneview.h"
#include "display/boardpicture.h"
#include "game/frontend.h"
#include "help/illustration.h"

namespace trivane {
namespace {

using namespace entrytexts;

// Capacity of a piece explanation; shorter texts than the limit get the help suffix.
constexpr int ExplanationCapacity = 1000;
constexpr int HelpSuffixBelow = 120;

// Stages of the move entry.
constexpr std::uint8_t StageNone = 0;
constexpr std::uint8_t StagePiece = 1;

// Where a Black pawn's straight-down special move starts: level 3, row 4.
constexpr int SpecialMoveLevel = 2;
constexpr int SpecialMoveRow = 3;

bool isLowerLetter(int result) {
    return result >= 'a' && result <= 'z';
}

bool sideToMoveIsHuman() {
    return entryState().sideToMoveHuman();
}

int stage() {
    return entryState().entryStage;
}

bool waitingForHuman() {
    return entryState().waitingForHuman;
}

// True when the players setting gives White to the computer and Black not to a human.
bool neitherPlayerHuman() {
    if (gameKind() == GameKind::Demonstration) return true;
    const GameSettings settings = gameSettings();
    return settings.white != Player::Human && settings.black != Player::Human;
}

// The plane mode a rook or queen letter carries (either case), or -1 for other letters.
int rookMode(char letter) {
    switch (letter) {
    case 'R':
    case 'r':
        return ModeHorizontal;
    case 'S':
    case 's':
        return ModeFrontal;
    case 'T':
    case 't':
        return ModeSide;
    default:
        return -1;
    }
}
int queenMode(char letter) {
    switch (letter) {
    case 'Q':
    case 'q':
        return ModeHorizontal;
    case 'O':
    case 'o':
        return ModeFrontal;
    case 'M':
    case 'm':
        return ModeSide;
    default:
        return -1;
    }
}

QString rookText(int mode) {
    return entryText(RookModes[mode]) + entryText(RookSuffix);
}

// What a click on a square found: collectPieceTargets' result, the display letter and the
// castling hint. The piece's illustration is asked for on the way.
struct ClickedPiece {
    int result;
    char letter;
    bool castleFlag;
};

ClickedPiece examineSquare(Square square) {
    const PieceInfo info = pieceInfo(square);
    ShowPieceIllustration(info.displayLetter, info.castlingHint, -1);
    return {info.code, info.displayLetter, info.castlingHint};
}

Square selectedSquareNow() {
    std::lock_guard lock(pictureMutex);
    return boardScene.selectedSquare;
}

} // namespace

void CTrivaneView::OnLButtonDown(const QPoint& point) {
    // 1, 2. The click's point in the board picture, and the square drawn there.
    const PicturePoint at =
        toPicturePoint(point.x(), point.y(), layout_.boardWidth, layout_.boardHeight);
    bool picked;
    {
        std::lock_guard lock(pictureMutex);
        boardScene.entryStage = static_cast<std::uint8_t>(stage());
        if (at.onPicture) {
            picked = PickSquare(*boardImage_, boardScene, at.x, at.y);
        } else {
            // Off the board picture (the message area, below the board) nothing is picked.
            boardScene.selectedSquare = OffBoardShown;
            picked = stage() != StageNone;
        }
    }
    if (!picked) return;
    // 3. A move already entered is not changed by further clicks until the game takes it.
    if (stage() != StageNone && waitingForHuman()) {
        if (stage() == StagePiece) completeMove();
    } else {
        selectPiece();
    }
}

void CTrivaneView::selectPiece() {
    Square square;
    bool clickedTarget;
    {
        std::lock_guard lock(pictureMutex);
        square = boardScene.selectedSquare;
        clickedTarget = IsTarget(boardScene, square);
    }
    // 1, 2. What stands on the square: a piece's letter and targets, or why it cannot move.
    const ClickedPiece clicked = examineSquare(square);
    const int result = clicked.result;
    const char letter = clicked.letter;
    // 3. An empty square ends what an earlier click showed: nothing stays marked that the next
    // click would not act on.
    if (isTargetsCode(result)) {
        setEntryStage(StageNone);
        if (result == TargetsNoPiece) clearSelection(true);
        if (clickedTarget) {
            if (entryState().gameEnded)
                showMessage(entryText(GameOver));
            else if (neitherPlayerHuman())
                showMessage(entryText(ComputerAlone));
            else
                showMessage(entryText(WrongSide));
        } else if (result == TargetsNoPiece) {
            showRestingMessage();
        }
        if (result == TargetsNoPiece) return;
    }
    // 4. The last explanation goes on the human's turn.
    if (sideToMoveIsHuman()) showMessage(QString());
    // 5. The piece is explained and its destinations banded.
    showPieceInfo(result, clicked.castleFlag, letter, false);
    highlightSelection();
    // 6. After a draw the explanation gives way to saying the game is over.
    const EntryState state = entryState();
    if (state.drawn) showMessage(entryText(DrawOver));
    // 7. A stopped computer keeps the human's turn open; on its own turn nobody enters a move.
    if (!state.sideToMoveHuman() || isLowerLetter(result) || isTargetsCode(result) || state.drawn) {
        setEntryStage(StageNone);
    } else {
        entryFrom_ = square;
        selectedPieceCode_ = letter;
        if (state.waitingForHuman && !state.checkmated) setEntryStage(StagePiece);
    }
}

void CTrivaneView::completeMove() {
    // A move entered and not yet taken stays as it is.
    if (stage() != StagePiece) return;
    // 1. The piece's explanation goes on the human's turn.
    if (sideToMoveIsHuman()) showMessage(QString());
    const Square square = selectedSquareNow();
    // 2. A click off the board drops the selection.
    if (square >= SquareCount) {
        clearSelection(true);
        setEntryStage(StageNone);
        showRestingMessage();
        return;
    }
    // 3. A destination enters the move; the game takes it once it sees stage 2.
    bool target;
    {
        std::lock_guard lock(pictureMutex);
        target = IsTarget(boardScene, square);
    }
    if (target) {
        const int from = entryFrom_;
        const int to = square;
        clearSelection(false);
        // The plane text goes first, so that what the game then says about the move (a
        // checkmate, a promotion) is not covered by it.
        showPieceInfo(0, false, selectedPieceCode_, true, from, to);
        trivane::enterMove(static_cast<Square>(from), static_cast<Square>(to));
        return;
    }
    // 4. The click chooses another piece; an empty square that is no destination drops the
    // selection, marks and all, as a click off the board does.
    clearSelection(true);
    const ClickedPiece clicked = examineSquare(square);
    const int result = clicked.result;
    const char letter = clicked.letter;
    if (result == TargetsNoPiece) {
        setEntryStage(StageNone);
        showRestingMessage();
        return;
    }
    highlightSelection();
    selectedPieceCode_ = letter;
    setEntryStage(isLowerLetter(result) || isTargetsCode(result) ? StageNone : StagePiece);
    showPieceInfo(result, clicked.castleFlag, letter, false);
}

void CTrivaneView::showPieceInfo(int result, bool castleFlag, char letter, bool afterMove, int from,
                                 int to) {
    // 1. After a straight move a rook or queen tells the plane it now moves in.
    if (afterMove) {
        if (rookMode(letter) < 0 && queenMode(letter) < 0) return;
        const int mode = planeAfterStraightMove(from, to);
        if (mode < 0) return;
        showMessage(entryText(PlaneAfterMove[mode]));
        ShowPieceIllustration(letter, false, mode);
        return;
    }
    // 2. A piece that cannot move says why.
    switch (result) {
    case TargetsBlocked:
        showMessage(entryText(Blocked));
        return;
    case TargetsCannotHelp:
        showMessage(entryText(PieceCannotHelp));
        return;
    case TargetsKingCannotEscape: {
        // "You" are mated only where the mated side is the one human player.
        const EntryState state = entryState();
        if (!state.checkmated)
            showMessage(entryText(KingCannotEscape));
        else if (state.sideToMoveHuman() && !state.otherSideHuman())
            showMessage(entryText(Mated));
        else
            showMessage(entryText(SideMated[state.sideToMove == White ? 0 : 1]));
        return;
    }
    case TargetsExposesKing:
        showMessage(entryText(ExposesKing));
        return;
    default:
        break;
    }
    // 3. A piece that can move: how it moves, by its letter (a rook and a queen by their mode).
    if (const int mode = queenMode(letter); mode >= 0) {
        explainPiece(entryText(QueenIntro) + entryText(QueenModeLines[mode]) + entryText(Bishop) +
                     QStringLiteral("\r\n\r\n") + rookText(mode));
        return;
    }
    if (const int mode = rookMode(letter); mode >= 0) {
        explainPiece(entryText(RookModeLines[mode]) + rookText(mode));
        return;
    }
    switch (letter) {
    case 'B':
    case 'b':
        explainPiece(entryText(Bishop));
        break;
    case 'K':
    case 'k':
        explainPiece(entryText(King));
        break;
    case 'N':
    case 'n':
        explainPiece(entryText(Knight));
        break;
    case 'P':
        explainPiece(entryText(castleFlag ? WhitePawnCastling : Pawn));
        break;
    case 'p': {
        const Square square = selectedSquareNow();
        const bool backRow = square < SquareCount && levelOf(square) == SpecialMoveLevel &&
                             rowOf(square) == SpecialMoveRow;
        explainPiece(entryText(castleFlag ? BlackPawnCastling : backRow ? BlackPawnSpecial : Pawn));
        break;
    }
    default:
        break;
    }
}

void CTrivaneView::explainPiece(const QString& text) {
    QString buffer = text.left(ExplanationCapacity - 1);
    if (buffer.size() < HelpSuffixBelow)
        buffer = (buffer + entryText(HelpSuffix)).left(ExplanationCapacity - 1);
    showMessage(buffer);
}

void CTrivaneView::highlightSelection() {
    {
        std::lock_guard lock(pictureMutex);
        entryFrom_ = boardScene.selectedSquare;
        // A pinned piece shows what pins it.
        Square pinner = OffBoardShown;
        if (boardScene.selectedSquare < SquareCount)
            pinner = displaySnapshot().pinningSquares[boardScene.selectedSquare];
        boardScene.pinningSquare = pinner < SquareCount ? pinner : OffBoardShown;
        ShowSelection(*boardImage_, boardScene, true);
    }
    update();
}

void CTrivaneView::clearSelection(bool redraw) {
    {
        std::lock_guard lock(pictureMutex);
        boardScene.pinningSquare = OffBoardShown;
        ShowSelection(*boardImage_, boardScene, false);
    }
    if (redraw) update();
}

void CTrivaneView::mousePressEvent(QMouseEvent* event) {
    clearHint();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    // A reviewed position is only looked at.
    if (reviewIndex_ >= 0) return;
    dragging_ = false;
    OnLButtonDown(event->position().toPoint());
    // A press that selected a piece with destinations may go on as a drag.
    std::lock_guard lock(pictureMutex);
    if (stage() == StagePiece && boardScene.selectedSquare < SquareCount &&
        boardScene.targetCount > 0 && entryFrom_ == boardScene.selectedSquare) {
        dragging_ = true;
        dragFrom_ = boardScene.selectedSquare;
    }
}

void CTrivaneView::mouseMoveEvent(QMouseEvent* event) {
    // A piece being dragged shows as a closed hand until it is let go.
    if (dragging_ && event->buttons() != Qt::NoButton && cursor().shape() != Qt::ClosedHandCursor)
        setCursor(Qt::ClosedHandCursor);
}

void CTrivaneView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) return;
    dragging_ = false;
    unsetCursor();
    finishDrag(event->position().toPoint());
}

int CTrivaneView::pickedSquareAt(const QPoint& point) {
    const PicturePoint at =
        toPicturePoint(point.x(), point.y(), layout_.boardWidth, layout_.boardHeight);
    if (!at.onPicture) return OffBoardShown;
    std::lock_guard lock(pictureMutex);
    const Square selected = boardScene.selectedSquare;
    PickSquare(*boardImage_, boardScene, at.x, at.y);
    const Square picked = boardScene.selectedSquare;
    boardScene.selectedSquare = selected;
    return picked;
}

void CTrivaneView::finishDrag(const QPoint& point) {
    const int released = pickedSquareAt(point);
    {
        // Releasing anywhere but on a destination leaves everything as the press left it.
        std::lock_guard lock(pictureMutex);
        if (released == dragFrom_ || released >= SquareCount || !IsTarget(boardScene, released))
            return;
        boardScene.selectedSquare = static_cast<Square>(released);
    }
    if (waitingForHuman()) completeMove();
}

} // namespace trivane

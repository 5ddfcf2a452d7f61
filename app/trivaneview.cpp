#include "app/trivaneview.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <mutex>

#include "app/entrytexts.h"
#include "app/gamecontroller.h"
#include "app/mainframe.h"
#include "app/movelist.h"
#include "display/boardpicture.h"
#include "display/squaregeometry.h"
#include "game/frontend.h"
#include "help/illustration.h"

namespace trivane {

namespace {

// The fixed grey of the message area, whatever the desktop theme.
constexpr QColor MessageBrushColour(192, 192, 192);
// Tenths of a point per point.
constexpr double TenthsPerPoint = 10.0;
// Colours of the raised-and-sunken edge around the illustration.
constexpr QColor EdgeLight(255, 255, 255);
constexpr QColor EdgeShadow(128, 128, 128);

// A text of the engine, marked in context "Game", in the player's language.
QString translated(const char* text) {
    return QCoreApplication::translate(GameTextContext, text);
}

// The rules' destinations of the piece on a square, as the board picture's target list. The
// picture lock is held; the game reads them from its display snapshot under the display lock.
void collectFromRules(BoardScene& scene, int square) {
    const PieceInfo info = pieceInfo(static_cast<Square>(square));
    scene.targetCount = info.targetCount;
    std::copy(info.targets, info.targets + info.targetCount, scene.targetList);
}

// True when the players setting gives White to the computer and Black not to a human.
bool computerPlaysItself() {
    const GameSettings settings = gameSettings();
    return settings.white != Player::Human && settings.black != Player::Human;
}

CTrivaneView* viewOf(void* context) {
    return static_cast<CTrivaneView*>(context);
}

// --- The user-interface steps of startGame.

void beginWait(void*) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void endWait(void* context) {
    QGuiApplication::restoreOverrideCursor();
    viewOf(context)->update();
}

} // namespace

CTrivaneView::CTrivaneView(CMainFrame* frame, GameController* controller)
    : QWidget(frame), frame_(frame), controller_(controller) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The title stays the view's, as the window has always shown it.
    frame_->setWindowTitle(tr("Orbalon"));
    boardImage_ = std::make_unique<CDib>(BoardImageWidth, BoardImageHeight, 24);
    BuildSquareMap(*boardImage_);
    capturedImage_ = std::make_unique<CDib>(CapturedImageWidth, CapturedImageHeight, 24);
    illustrationImage_ = std::make_unique<CDib>(BoardImageWidth, BoardImageHeight, 24);
    illustrationImage = illustrationImage_.get();
    reviewBoard_ = std::make_unique<CDib>(BoardImageWidth, BoardImageHeight, 24);
    reviewCaptured_ = std::make_unique<CDib>(CapturedImageWidth, CapturedImageHeight, 24);
    // Typed moves reach the view; the board is named for assistive tools.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Board"));
    {
        std::lock_guard lock(pictureMutex);
        boardScene = BoardScene{};
        boardScene.collectTargets = collectFromRules;
        PaintBoard(*boardImage_);
        DrawCapturedPanel(*capturedImage_, boardScene);
        PaintBoard(*illustrationImage_);
    }

    // The game's signals arrive queued from the game thread.
    connect(controller_, &GameController::messageChanged, this, &CTrivaneView::showMessage,
            Qt::QueuedConnection);
    connect(controller_, &GameController::boardChanged, this, &CTrivaneView::showBoard,
            Qt::QueuedConnection);
    connect(controller_, &GameController::instructionsWanted, this,
            &CTrivaneView::showInstructionsUnlessIllustrated, Qt::QueuedConnection);
    connect(controller_, &GameController::hintReady, this, &CTrivaneView::showHint,
            Qt::QueuedConnection);
    connect(
        controller_, &GameController::errorReported, this,
        [this](const QString& text, const QString& caption) {
            QMessageBox::warning(this, caption, text);
        },
        Qt::QueuedConnection);
    connect(controller_, &GameController::gameStarted, this, &CTrivaneView::followStartedGame);

    // The start steps reach this view through their context; the controller takes them away
    // before the view goes.

    GameStartSteps steps;
    steps.context = this;
    steps.beginWait = beginWait;
    steps.clearPictures = [](void* context) {
        CTrivaneView* view = viewOf(context);
        std::lock_guard lock(pictureMutex);
        boardScene.capturedList.fill(NoPicture);
        boardScene.selectedSquare = OffBoardShown;
        boardScene.checkingSquare = OffBoardShown;
        ClearHighlights(*view->boardImage_, boardScene);
        PaintBoard(*view->boardImage_);
        DrawCapturedPanel(*view->capturedImage_, boardScene);
    };
    steps.drawPieces = [](void* context) {
        CTrivaneView* view = viewOf(context);
        std::lock_guard lock(pictureMutex);
        DrawAllPieces(*view->boardImage_, boardScene);
        // The set-up's redraw may have come first: its stripes of a check are drawn again.
        StripeThreats(*view->boardImage_, boardScene);
    };
    steps.endWait = endWait;
    setGameStartSteps(steps);
}

CTrivaneView::~CTrivaneView() {
    std::lock_guard lock(pictureMutex);
    illustrationImage = nullptr;
    boardScene.collectTargets = nullptr;
    illustrationImage_.reset();
    reviewBoard_.reset();
    reviewCaptured_.reset();
    capturedImage_.reset();
    boardImage_.reset();
}

bool CTrivaneView::firstPaintDone() const {
    return controller_->firstGameStarted();
}

QSize CTrivaneView::clientSize() const {
    // The view's own width: a panel beside it takes its share of the window.
    QSize size(width(), frame_->height());
    if (QMenuBar* bar = frame_->menuBar(); bar && bar->isVisible())
        size.setHeight(size.height() - bar->height());
    return size;
}

void CTrivaneView::drawPicture(QPainter& painter, const CDib& picture, const QRect& target) const {
    QImage copy;
    {
        std::lock_guard lock(pictureMutex);
        picture.Draw(
            [&](const std::uint8_t* pixels, int width, int height, int, int, int, int) {
                // The picture is bottom-up; the copy is the right way up.
                copy = QImage(pixels, width, height, 3 * width, QImage::Format_BGR888).mirrored();
            },
            target.x(), target.y(), target.width(), target.height());
    }
    if (copy.isNull() || target.isEmpty()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, copy);
}

void CTrivaneView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // What lies outside the three areas (below the board in a wide window) is the board's
    // background colour, so that no stale pixels show.
    const PaletteColour& background = displayPalette[ColourBackground];
    painter.fillRect(event->rect(), QColor(background[2], background[1], background[0]));
    OnDraw(painter, false, event->region());
}

void CTrivaneView::OnDraw(QPainter& painter, bool printing, const QRegion& area) {
    // 1. The first paint has the first game started once it is done; the start waits for the
    // game's set-up, which no paint may wait for.
    if (firstPaint_ && !printing) {
        firstPaint_ = false;
        QMetaObject::invokeMethod(controller_, &GameController::startFirstGame,
                                  Qt::QueuedConnection);
    }

    // 3. The areas of the view for its present size.
    const QSize client = clientSize();
    layout_ = computeViewLayout(client.width(), client.height());

    // 4, 5. The board picture, on the page below its caption or in the view's left area.
    if (printing) {
        const ViewLayout printed = printLayout(layout_);
        QSizeF size(printed.boardWidth, printed.boardHeight);
        // Four times the screen size in the printer's own resolution.
        size *= static_cast<double>(painter.device()->logicalDpiX()) / logicalDpiX();
        drawPrintedPage(painter, area.boundingRect(), boardPicture(), size,
                        controller_->printedPage());
        return;
    }
    const bool reviewing = reviewIndex_ >= 0;
    drawPicture(painter, reviewing ? *reviewBoard_ : *boardImage_,
                QRect(0, 0, layout_.boardWidth, layout_.boardHeight));

    // 6. The message area: the upper half of the right-hand area.
    messageRect_ = QRect(layout_.boardWidth, 0, layout_.sideWidth, layout_.halfHeight);

    // 7, 8, 9. A review says what it shows; the game's messages wait underneath.
    QString text = reviewing ? reviewText_ : messageText();
    messageFontTenths_ =
        messageFontTenths(layout_.sideWidth, layout_.halfHeight, static_cast<int>(text.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    constexpr int MessageFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QFont messageFont = font();
    messageFont.setPointSizeF(messageFontTenths_ / TenthsPerPoint);
    // The size rule counts characters, not the width of the face: a text the face wraps onto
    // more lines than the area holds is drawn smaller until it fits, so none of it is cut off.
    const QRect textRect = messageTextRect();
    while (messageFontTenths_ > MessageFontMinimum &&
           QFontMetrics(messageFont, painter.device())
                   .boundingRect(textRect, MessageFlags, text)
                   .height() > textRect.height()) {
        messageFontTenths_ = std::max(messageFontTenths_ - MessageFontStep, MessageFontMinimum);
        messageFont.setPointSizeF(messageFontTenths_ / TenthsPerPoint);
    }
    painter.setFont(messageFont);
    painter.fillRect(messageRect_, MessageBrushColour);
    painter.setPen(Qt::black);
    painter.drawText(textRect, MessageFlags, text);

    // 10. Only a paint that covers the whole area counts against the illustration.
    const QRect lowerRight(layout_.boardWidth, layout_.halfHeight, layout_.sideWidth,
                           layout_.halfHeight);
    if (reviewing) {
        drawPicture(painter, *reviewCaptured_, lowerRight);
    } else if (illustrationPending < 1 || !illustrationImage) {
        drawPicture(painter, *capturedImage_, lowerRight);
    } else {
        if ((area & lowerRight) == QRegion(lowerRight)) --illustrationPending;
        drawIllustration(painter, lowerRight);
    }
}

void CTrivaneView::drawIllustration(QPainter& painter, const QRect& area) {
    drawPicture(painter, *illustrationImage, area);
    if (illustrationCaption)
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         QCoreApplication::translate(HelpTextContext, illustrationCaption));
    // A bump edge: raised outside, sunken inside.
    const QRect outer = area.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const auto edge = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    edge(outer, EdgeLight, EdgeShadow);
    edge(inner, EdgeShadow, EdgeLight);
    painter.setPen(Qt::black);
}

QString CTrivaneView::messageText() const {
    QMutexLocker lock(&messageMutex_);
    return messageText_;
}

void CTrivaneView::showMessage(const QString& text) {
    {
        QMutexLocker lock(&messageMutex_);
        messageText_ = text.left(MessageTextCapacity - 1);
    }
    QMetaObject::invokeMethod(
        this, [this] { update(messageRect_); }, Qt::QueuedConnection);
}

void CTrivaneView::redrawBoardImages() {
    showBoard(displaySnapshot());
}

void CTrivaneView::showBoard(const DisplaySnapshot& snapshot) {
    int lastFrom;
    int lastTo;
    {
        std::lock_guard lock(pictureMutex);
        if (!boardImage_) return;
        boardScene.pictureBoard = snapshot.pictureBoard;
        std::copy(snapshot.capturedList.begin(), snapshot.capturedList.end(),
                  boardScene.capturedList.begin());
        boardScene.checkingSquare = snapshot.checkingSquare;
        boardScene.enteredFrom = snapshot.lastMoveFrom;
        boardScene.enteredTo = snapshot.lastMoveTo;
        RedrawBoardPictures(*boardImage_, *capturedImage_, boardScene);
        lastFrom = boardScene.enteredFrom;
        lastTo = boardScene.enteredTo;
    }
    // Status pane 1 follows the board: after a take-back it names the move before.
    const bool marked = lastFrom < SquareCount && lastTo < SquareCount;
    frame_->noteMarkedMove(marked ? lastFrom : -1, marked ? lastTo : -1);
    if (computerPlaysItself()) showMessage(entrytexts::entryText(entrytexts::ComputerAloneRedraw));
    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
}

void CTrivaneView::showInstructions() {
    using namespace entrytexts;
    const GameKind kind = gameKind();
    if (kind == GameKind::Demonstration)
        showMessage(entryText(Demonstration));
    else if (kind == GameKind::Puzzle && !controller_->puzzleDescription().isEmpty())
        showMessage(controller_->puzzleDescription());
    else
        showMessage(entryText(Instructions));
}

void CTrivaneView::showRestingMessage() {
    const EntryState state = entryState();
    if (state.checkmated)
        showMessage(translated(MatedMessage));
    else if (state.gameEnded)
        showMessage(translated(DrawMessage));
    else
        showInstructions();
}

QImage CTrivaneView::boardPicture() const {
    std::lock_guard lock(pictureMutex);
    return QImage(boardImage_->pixels, boardImage_->width, boardImage_->height,
                  boardImage_->RowBytes(), QImage::Format_BGR888)
        .mirrored();
}

void CTrivaneView::showInstructionsUnlessIllustrated() {
    // The illustration count belongs to the user-interface thread: it is read here.
    if (illustrationPending < 1) showInstructions();
}

} // namespace trivane

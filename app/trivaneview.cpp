#include "app/trivaneview.h"

#include <QCheckBox>
#include <QDate>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaObject>
#include <QPageSetupDialog>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "app/datafiles.h"
#include "app/entrytexts.h"
#include "app/gameslots.h"
#include "app/mainframe.h"
#include "app/movelist.h"
#include "app/outofmemory.h"
#include "app/settingsstore.h"
#include "app/slotdialogs.h"
#include "app/trivaneapp.h"
#include "dialogs/helpwindow.h"
#include "dialogs/optionsdialogs.h"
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

// A status text in the player's language. The turn status line is composed of pieces, so it is
// translated piece by piece with the score put into the translated score format; every other
// text is translated whole.
QString translatedStatusText(const char* text) {
    TurnStatusParts parts;
    if (!splitTurnStatus(text, parts)) return translated(text);
    QString line;
    for (int i = 0; i < parts.count; ++i) line += translated(parts.pieces[i]);
    return line +
           translated(ScoreStatusFormat)
               .replace(QLatin1String(ScoreValueFormat), QString::fromStdString(parts.score));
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

// --- Outlets: the game thread's way to the screen. Each copies what it gets and queues the
// rest to the user-interface thread; none waits for it.

CTrivaneView* viewOf(void* context) {
    return static_cast<CTrivaneView*>(context);
}

void outletShowMessage(void* context, const char* text) {
    viewOf(context)->showMessage(translated(text));
}

void outletShowStatusText(void* context, const char* text) {
    viewOf(context)->frame()->setStatusText(translatedStatusText(text));
}

void outletRedrawBoardImages(void* context) {
    viewOf(context)->redrawBoardImages();
}

void outletShowInstructions(void* context) {
    CTrivaneView* view = viewOf(context);
    // The illustration count belongs to the user-interface thread: it is read there.
    QMetaObject::invokeMethod(
        view,
        [view] {
            if (illustrationPending < 1) view->showInstructions();
        },
        Qt::QueuedConnection);
}

void outletShowErrorBox(void* context, const char* text, const char* caption) {
    CTrivaneView* view = viewOf(context);
    const QString message = translated(text);
    const QString title = translated(caption);
    QMetaObject::invokeMethod(
        view, [view, message, title] { QMessageBox::warning(view, title, message); },
        Qt::QueuedConnection);
}

void outletMovePlayed(void* context, int from, int to) {
    viewOf(context)->frame()->setLastMove(from, to);
}

void outletHintReady(void* context, int, int) {
    CTrivaneView* view = viewOf(context);
    QMetaObject::invokeMethod(view, &CTrivaneView::showHint, Qt::QueuedConnection);
}

// --- The user-interface steps of startGameThread.

void beginWait(void*) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void endWait(void* context) {
    QGuiApplication::restoreOverrideCursor();
    viewOf(context)->update();
}

} // namespace

CTrivaneView::CTrivaneView(CMainFrame* frame) : QWidget(frame), frame_(frame) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    installOutOfMemoryHandler();

    loadBuiltInPuzzles();
    printWhiteBackground_ = readWhiteBackground(dataDirectories().settingsFile);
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

    // The outlets and start steps reach this view through their context; shutDown takes
    // them away before the view goes.
    Outlets outlets;
    outlets.context = this;
    outlets.showMessage = outletShowMessage;
    outlets.showStatusText = outletShowStatusText;
    outlets.redrawBoardImages = outletRedrawBoardImages;
    outlets.showInstructions = outletShowInstructions;
    outlets.showErrorBox = outletShowErrorBox;
    outlets.movePlayed = outletMovePlayed;
    outlets.hintReady = outletHintReady;
    setOutlets(outlets);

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

    // Each window counts its own first status request as the one to ignore.
    ignoreNextStatusText();
}

CTrivaneView::~CTrivaneView() {
    // The main window is going already: only the game is ended and saved.
    shutDownGame();
    {
        std::lock_guard lock(pictureMutex);
        illustrationImage = nullptr;
        boardScene.collectTargets = nullptr;
        illustrationImage_.reset();
        reviewBoard_.reset();
        reviewCaptured_.reset();
        capturedImage_.reset();
        boardImage_.reset();
    }
    releaseEngineTables();
    uninstallOutOfMemoryHandler();
}

std::optional<QString> CTrivaneView::shutDown() {
    if (shutDown_) return std::nullopt;
    // The window's place and panels are kept while the window is whole.
    if (auto failure = frame_->storeWindowState())
        std::fprintf(stderr, "trivane: %s\n", qPrintable(*failure));
    return shutDownGame();
}

std::optional<QString> CTrivaneView::shutDownGame() {
    if (shutDown_) return std::nullopt;
    shutDown_ = true;
    // A paint after this (a window closed before it was ever shown) starts no game.
    firstPaint_ = false;
    closeHelpWindow();
    stopGame();
    setOutlets(Outlets{});
    setGameStartSteps(GameStartSteps{});
    // The game thread is gone: slot 0 gets the position the game ended in.
    return writeGameFile();
}

void CTrivaneView::firstPaintSteps() {
    frame_->setMainWindowPlacement(InitialWindowPlacement);
    // The re-show comes first, so that it is the status request that start-up ignores and the
    // first turn's text, whenever it arrives, is shown.
    showStatusText(currentStatusText().c_str());
    startGame();
    firstPaint_ = false;
    gameStarted();
    QMetaObject::invokeMethod(frame_, &CMainFrame::placeMainWindow, Qt::QueuedConnection);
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
    // 1. The first paint starts the first game.
    if (firstPaint_ && !printing) firstPaintSteps();
    // 2. The window's title.
    if (!printing && frame_->windowTitle() != tr("Orbalon")) frame_->setWindowTitle(tr("Orbalon"));

    // 3. The areas of the view for its present size.
    const QSize client = clientSize();
    layout_ = computeViewLayout(client.width(), client.height());

    // 4, 5. The board picture, on the page below its caption or in the view's left area.
    if (printing) {
        const ViewLayout printed = printLayout(layout_);
        QSizeF size(printed.boardWidth, printed.boardHeight);
        // Four times the screen size in the printer's own resolution.
        size *= static_cast<double>(painter.device()->logicalDpiX()) / logicalDpiX();
        drawPrintedPage(painter, area.boundingRect(), boardPicture(), size, printedPage());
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
    const DisplaySnapshot snapshot = displaySnapshot();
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
    // The list follows what the board now shows.
    QMetaObject::invokeMethod(frame_->moveList(), &CMoveListPanel::refresh, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
}

void CTrivaneView::showInstructions() {
    using namespace entrytexts;
    const GameKind kind = gameKind();
    if (kind == GameKind::Demonstration)
        showMessage(entryText(Demonstration));
    else if (kind == GameKind::Puzzle && !puzzleDescription_.isEmpty())
        showMessage(puzzleDescription_);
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

// --- Commands ---------------------------------------------------------------------------

bool CTrivaneView::startNewGame(std::uint8_t demonstration) {
    if (!confirmDiscard()) return false;
    // The old game ends before the modes change: its thread reads them every half-move.
    stopGame();
    setGameKind(demonstration ? GameKind::Demonstration : GameKind::Normal);
    puzzleDescription_.clear();
    dragging_ = false;
    selectedPieceCode_ = 0;
    startGame();
    gameStarted();
    return true;
}

void CTrivaneView::OnNewGame() {
    startNewGame(0);
}

void CTrivaneView::OnDemonstrationGame() {
    if (startNewGame(1)) showInstructions();
}

void CTrivaneView::OnBackupMove() {
    request(Request::TakeBack);
}

void CTrivaneView::OnStopComputer() {
    request(Request::Stop);
}

void CTrivaneView::OnContinueComputer() {
    // The computer goes on at its turn; a human to move keeps the turn.
    request(Request::Continue);
}

void CTrivaneView::OnComputerMoveNow() {
    request(Request::MoveNow);
}

void CTrivaneView::OnComputerDoMove() {
    trivane::showStatusText(entrytexts::ComputerThinking);
    request(Request::ComputerMove);
}

void CTrivaneView::reportSave(const std::optional<QString>& failure) {
    if (!failure) noteGameKept();
    showMessage(failure ? *failure : QCoreApplication::translate("GameSlots", SavedGameMessage));
}

void CTrivaneView::startFromTable(const SlotTable& table, int index, bool isPuzzle) {
    // A dialog may still have been open when the window shut down.
    if (shutDown_ || !confirmDiscard()) return;
    if (auto refusal = startFromSlot(table, index, isPuzzle)) {
        // The running game goes on, with its selection.
        const QString reason = QString::fromStdString(*refusal);
        showMessage(isPuzzle ? tr("The puzzle could not be started: %1").arg(reason)
                             : tr("The saved game could not be restored: %1").arg(reason));
        return;
    }
    // A puzzle's goal is the message of each of its turns.
    puzzleDescription_ = isPuzzle ? translated(table[index].description.c_str()) : QString();
    if (isPuzzle) showInstructions();
    dragging_ = false;
    selectedPieceCode_ = 0;
    gameStarted();
}

void CTrivaneView::OnQuickSaveGame() {
    reportSave(saveToSlot(QuickSaveSlot, std::nullopt));
}

void CTrivaneView::OnSaveDescribedGame() {
    CSaveGameDialog dialog(gameSlots, frame_);
    if (dialog.exec() != QDialog::Accepted || shutDown_) return;
    reportSave(saveToSlot(dialog.chosenSlot(), dialog.description()));
}

void CTrivaneView::OnQuickRestoreGame() {
    startFromTable(gameSlots, QuickSaveSlot, false);
}

void CTrivaneView::OnRestoreLastExitedGame() {
    startFromTable(gameSlots, ExitSlot, false);
}

void CTrivaneView::OnRestoreDescribedGame() {
    CRestoreGameDialog dialog(gameSlots, frame_);
    if (dialog.exec() != QDialog::Accepted) return;
    startFromTable(gameSlots, dialog.chosenSlot(), false);
}

void CTrivaneView::OnPlayPuzzle() {
    CPuzzlesDialog dialog(dataDirectory(), frame_);
    dialog.setPlaces(installedPuzzleFolders(dataDirectories().programDirectory));
    if (dialog.exec() != QDialog::Accepted) return;
    // Without a selected line nothing starts.
    if (const std::optional<int> puzzle = dialog.chosenPuzzle())
        startFromTable(puzzleSlots, *puzzle, true);
}

void CTrivaneView::saveOptions() {
    if (auto failure = saveSettings(dataDirectories().settingsFile)) showMessage(*failure);
}

void CTrivaneView::OnGameOptions() {
    CGameOptionsDialog dialog(frame_);
    if (dialog.exec() == QDialog::Accepted) saveOptions();
}

void CTrivaneView::OnAdvancedOptions() {
    CAdvancedOptionsDialog dialog(frame_);
    if (dialog.exec() == QDialog::Accepted) saveOptions();
}

void CTrivaneView::OnHelpTopics() {
    openHelpWindow(frame_);
}

void CTrivaneView::printBoard(QPrinter& printer) {
    QPainter painter(&printer);
    OnDraw(painter, true, QRegion(0, 0, printer.width(), printer.height()));
}

PrintedPage CTrivaneView::printedPage() const {
    const DisplaySnapshot snapshot = displaySnapshot();
    return {printCaption(snapshot.sideToMove, snapshot.halfMoveCount, QDate::currentDate()),
            printWhiteBackground_};
}

std::unique_ptr<QPrintDialog> CTrivaneView::createPrintDialog() {
    auto dialog = std::make_unique<QPrintDialog>(&printer_, this);
    auto* options = new QWidget;
    options->setWindowTitle(tr("Board"));
    auto* white = new QCheckBox(tr("White background"), options);
    white->setObjectName(QStringLiteral("whiteBackground"));
    white->setChecked(printWhiteBackground_);
    auto* layout = new QVBoxLayout(options);
    layout->addWidget(white);
    layout->addStretch(1);
    dialog->setOptionTabs({options});
    connect(dialog.get(), &QDialog::accepted, this, [this, white] {
        if (white->isChecked() == printWhiteBackground_) return;
        printWhiteBackground_ = white->isChecked();
        if (auto failure =
                writeWhiteBackground(dataDirectories().settingsFile, printWhiteBackground_))
            showMessage(*failure);
    });
    return dialog;
}

void CTrivaneView::OnPrint() {
    const std::unique_ptr<QPrintDialog> dialog = createPrintDialog();
    if (dialog->exec() == QDialog::Accepted) printBoard(printer_);
}

std::unique_ptr<QPrintPreviewDialog> CTrivaneView::createPrintPreview() {
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer_, this);
    connect(dialog.get(), &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { printBoard(*printer); });
    return dialog;
}

void CTrivaneView::OnPrintPreview() {
    createPrintPreview()->exec();
}

void CTrivaneView::OnPrintSetup() {
    QPageSetupDialog dialog(&printer_, this);
    dialog.exec();
}

} // namespace trivane

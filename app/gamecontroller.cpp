#include "app/gamecontroller.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QMessageBox>
#include <QMetaObject>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

#include "app/datafiles.h"
#include "app/entrytexts.h"
#include "app/gameslots.h"
#include "app/mainframe.h"
#include "app/movelist.h"
#include "app/outofmemory.h"
#include "app/settingsstore.h"
#include "app/slotdialogs.h"
#include "app/trivaneapp.h"
#include "app/trivaneview.h"
#include "dialogs/helpwindow.h"
#include "dialogs/optionsdialogs.h"
#include "game/frontend.h"

namespace trivane {

namespace {

// Where the window keeps its own choices in trivane.ini.
constexpr const char* WindowGroup = "window";
constexpr const char* AskBeforeDiscardKey = "askBeforeDiscard";
// How a move is packed into a KeptGame.
constexpr int MovePacking = 64;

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

// --- Outlets: the game thread's way to the screen. Each copies what it gets into a signal
// that is queued to the user-interface thread; none waits for it.

GameController* controllerOf(void* context) {
    return static_cast<GameController*>(context);
}

void outletShowMessage(void* context, const char* text) {
    emit controllerOf(context)->messageChanged(translated(text));
}

void outletShowStatusText(void* context, const char* text) {
    emit controllerOf(context)->statusChanged(translatedStatusText(text));
}

void outletRedrawBoardImages(void* context) {
    // Copied now: the marks of the move shown belong to this change, not to a later one.
    emit controllerOf(context)->boardChanged(displaySnapshot());
}

void outletShowInstructions(void* context) {
    emit controllerOf(context)->instructionsWanted();
}

void outletShowErrorBox(void* context, const char* text, const char* caption) {
    emit controllerOf(context)->errorReported(translated(text), translated(caption));
}

void outletMovePlayed(void* context, int from, int to) {
    emit controllerOf(context)->movePlayed(from, to);
}

void outletHintReady(void* context, int, int) {
    emit controllerOf(context)->hintReady();
}

void outletWaitChanged(void* context) {
    emit controllerOf(context)->entryStateChanged();
}

} // namespace

GameController::GameController(CMainFrame* frame) : QObject(frame), frame_(frame) {
    qRegisterMetaType<DisplaySnapshot>();
    installOutOfMemoryHandler();
    loadBuiltInPuzzles();
    printWhiteBackground_ = readWhiteBackground(dataDirectories().settingsFile);

    // The outlets reach this controller through their context; shutDown takes them away
    // before it goes.
    Outlets outlets;
    outlets.context = this;
    outlets.showMessage = outletShowMessage;
    outlets.showStatusText = outletShowStatusText;
    outlets.redrawBoardImages = outletRedrawBoardImages;
    outlets.showInstructions = outletShowInstructions;
    outlets.showErrorBox = outletShowErrorBox;
    outlets.movePlayed = outletMovePlayed;
    outlets.hintReady = outletHintReady;
    outlets.waitChanged = outletWaitChanged;
    setOutlets(outlets);

    // Each window counts its own first status request as the one to ignore.
    ignoreNextStatusText();
}

GameController::~GameController() {
    // The main window is going already: only the game is ended and saved.
    shutDownGame();
    releaseEngineTables();
    uninstallOutOfMemoryHandler();
}

void GameController::setView(CTrivaneView* view) {
    view_ = view;
}

void GameController::startFirstGame() {
    if (shutDown_ || firstGameStarted_) return;
    frame_->setMainWindowPlacement(InitialWindowPlacement);
    // The re-show comes first, so that it is the status request that start-up ignores and the
    // first turn's text, whenever it arrives, is shown.
    showStatusText(currentStatusText().c_str());
    startGame();
    firstGameStarted_ = true;
    followStartedGame();
    QMetaObject::invokeMethod(frame_, &CMainFrame::placeMainWindow, Qt::QueuedConnection);
}

std::optional<QString> GameController::shutDown() {
    if (shutDown_) return std::nullopt;
    // The window's place and panels are kept while the window is whole.
    if (auto failure = frame_->storeWindowState())
        std::fprintf(stderr, "trivane: %s\n", qPrintable(*failure));
    return shutDownGame();
}

std::optional<QString> GameController::shutDownGame() {
    if (shutDown_) return std::nullopt;
    // From here on no first game starts (a window closed before it was ever shown).
    shutDown_ = true;
    closeHelpWindow();
    stopGame();
    setOutlets(Outlets{});
    setGameStartSteps(GameStartSteps{});
    // The game is gone: slot 0 gets the position the game ended in.
    return writeGameFile();
}

void GameController::showMessage(const QString& text) {
    if (view_) view_->showMessage(text);
}

void GameController::followStartedGame() {
    noteGameKept();
    emit gameStarted();
}

// --- Commands ---------------------------------------------------------------------------

bool GameController::startNewGame(bool demonstration) {
    if (!confirmDiscard()) return false;
    // The old game ends before the kind changes: it reads the kind every half-move.
    stopGame();
    setGameKind(demonstration ? GameKind::Demonstration : GameKind::Normal);
    puzzleDescription_.clear();
    startGame();
    followStartedGame();
    return true;
}

void GameController::OnNewGame() {
    startNewGame(false);
}

void GameController::OnDemonstrationGame() {
    if (startNewGame(true)) view_->showInstructions();
}

void GameController::OnBackupMove() {
    request(Request::TakeBack);
}

void GameController::OnRedoMove() {
    const std::optional<ListedMove> next = frame_->moveList()->nextRedo();
    if (!next || !entryState().waitingForHuman) return;
    view_->enterMove(next->from, next->to);
}

void GameController::OnShowHint() {
    const EntryState state = entryState();
    if (!state.waitingForHuman || !state.sideToMoveHuman() || state.gameEnded ||
        state.entryStage != 0)
        return;
    frame_->moveList()->review(-1);
    view_->clearHint();
    view_->awaitHint();
    showMessage(QCoreApplication::translate("trivane::CTrivaneView", "Looking for a hint…"));
    request(Request::Hint);
}

void GameController::OnStopComputer() {
    request(Request::Stop);
}

void GameController::OnContinueComputer() {
    // The computer goes on at its turn; a human to move keeps the turn.
    request(Request::Continue);
}

void GameController::OnComputerMoveNow() {
    request(Request::MoveNow);
}

void GameController::OnComputerDoMove() {
    showStatusText(entrytexts::ComputerThinking);
    request(Request::ComputerMove);
}

void GameController::reportSave(const std::optional<QString>& failure) {
    if (!failure) noteGameKept();
    showMessage(failure ? *failure : QCoreApplication::translate("GameSlots", SavedGameMessage));
}

void GameController::startFromTable(const SlotTable& table, int index, bool isPuzzle) {
    // A dialog may still have been open when the window shut down.
    if (shutDown_ || !confirmDiscard()) return;
    if (auto refusal = startFromSlot(table, index, isPuzzle)) {
        // The running game goes on, with its selection.
        const QString reason = QString::fromStdString(*refusal);
        showMessage(isPuzzle
                        ? QCoreApplication::translate("trivane::CTrivaneView",
                                                      "The puzzle could not be started: %1")
                              .arg(reason)
                        : QCoreApplication::translate("trivane::CTrivaneView",
                                                      "The saved game could not be restored: %1")
                              .arg(reason));
        return;
    }
    // A puzzle's goal is the message of each of its turns.
    puzzleDescription_ = isPuzzle ? translated(table[index].description.c_str()) : QString();
    if (isPuzzle) view_->showInstructions();
    followStartedGame();
}

void GameController::OnQuickSaveGame() {
    reportSave(saveToSlot(QuickSaveSlot, std::nullopt));
}

void GameController::OnSaveDescribedGame() {
    CSaveGameDialog dialog(gameSlots, frame_);
    if (dialog.exec() != QDialog::Accepted || shutDown_) return;
    reportSave(saveToSlot(dialog.chosenSlot(), dialog.description()));
}

void GameController::OnQuickRestoreGame() {
    startFromTable(gameSlots, QuickSaveSlot, false);
}

void GameController::OnRestoreLastExitedGame() {
    startFromTable(gameSlots, ExitSlot, false);
}

void GameController::OnRestoreDescribedGame() {
    CRestoreGameDialog dialog(gameSlots, frame_);
    if (dialog.exec() != QDialog::Accepted) return;
    startFromTable(gameSlots, dialog.chosenSlot(), false);
}

void GameController::OnPlayPuzzle() {
    CPuzzlesDialog dialog(dataDirectory(), frame_);
    dialog.setPlaces(installedPuzzleFolders(dataDirectories().programDirectory));
    if (dialog.exec() != QDialog::Accepted) return;
    // Without a selected line nothing starts.
    if (const std::optional<int> puzzle = dialog.chosenPuzzle())
        startFromTable(puzzleSlots, *puzzle, true);
}

void GameController::saveOptions() {
    if (auto failure = saveSettings(dataDirectories().settingsFile)) showMessage(*failure);
}

void GameController::OnGameOptions() {
    CGameOptionsDialog dialog(frame_);
    if (dialog.exec() == QDialog::Accepted) saveOptions();
}

void GameController::OnAdvancedOptions() {
    CAdvancedOptionsDialog dialog(frame_);
    if (dialog.exec() == QDialog::Accepted) saveOptions();
}

void GameController::OnHelpTopics() {
    openHelpWindow(frame_);
}

// --- Printing -----------------------------------------------------------------------------

void GameController::printBoard(QPrinter& printer) {
    QPainter painter(&printer);
    view_->OnDraw(painter, true, QRegion(0, 0, printer.width(), printer.height()));
}

PrintedPage GameController::printedPage() const {
    const DisplaySnapshot snapshot = displaySnapshot();
    return {printCaption(snapshot.sideToMove, snapshot.halfMoveCount, QDate::currentDate()),
            printWhiteBackground_};
}

std::unique_ptr<QPrintDialog> GameController::createPrintDialog() {
    auto dialog = std::make_unique<QPrintDialog>(&printer_, view_);
    auto* options = new QWidget;
    options->setWindowTitle(QCoreApplication::translate("trivane::CTrivaneView", "Board"));
    auto* white = new QCheckBox(
        QCoreApplication::translate("trivane::CTrivaneView", "White background"), options);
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

void GameController::OnPrint() {
    const std::unique_ptr<QPrintDialog> dialog = createPrintDialog();
    if (dialog->exec() == QDialog::Accepted) printBoard(printer_);
}

std::unique_ptr<QPrintPreviewDialog> GameController::createPrintPreview() {
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer_, view_);
    connect(dialog.get(), &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { printBoard(*printer); });
    return dialog;
}

void GameController::OnPrintPreview() {
    createPrintPreview()->exec();
}

void GameController::OnPrintSetup() {
    QPageSetupDialog dialog(&printer_, view_);
    dialog.exec();
}

// --- The game in progress ------------------------------------------------------------------

GameController::KeptGame GameController::currentGame() {
    const DisplaySnapshot snapshot = displaySnapshot();
    KeptGame game;
    game.position = snapshot.positionText;
    for (const ShownMove& shown : snapshot.moves)
        game.moves.push_back(shown.from * MovePacking + shown.to);
    return game;
}

void GameController::noteGameKept() {
    kept_ = currentGame();
}

bool GameController::gameIsUnsaved() const {
    return currentGame() != kept_;
}

bool GameController::confirmDiscard() {
    const QString iniPath = dataDirectories().settingsFile;
    if (!gameIsUnsaved() ||
        readWindowSetting(iniPath, WindowGroup, AskBeforeDiscardKey) == QLatin1String("false"))
        return true;
    QMessageBox box(
        QMessageBox::Question, QCoreApplication::translate("trivane::CTrivaneView", "Trivane"),
        QCoreApplication::translate("trivane::CTrivaneView", "Discard the game in progress?"),
        QMessageBox::NoButton, frame_);
    box.setObjectName(QStringLiteral("discardQuestion"));
    box.setInformativeText(QCoreApplication::translate(
        "trivane::CTrivaneView",
        "Its position or its moves differ from the game last saved. Save… keeps it in a "
        "slot first."));
    QPushButton* save = box.addButton(QCoreApplication::translate("trivane::CTrivaneView", "Save…"),
                                      QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("trivane::CTrivaneView", "Discard"),
                      QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    auto* dontAsk = new QCheckBox(
        QCoreApplication::translate("trivane::CTrivaneView", "Don't ask again"), &box);
    dontAsk->setObjectName(QStringLiteral("dontAskAgain"));
    box.setCheckBox(dontAsk);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked != save && clicked != discard) return false;
    if (dontAsk->isChecked())
        if (auto failure = storeWindowSetting(iniPath, WindowGroup, AskBeforeDiscardKey,
                                              QStringLiteral("false")))
            showMessage(*failure);
    if (clicked == discard) return true;
    CSaveGameDialog dialog(gameSlots, frame_);
    if (dialog.exec() != QDialog::Accepted || shutDown_) return false;
    const std::optional<QString> failure = saveToSlot(dialog.chosenSlot(), dialog.description());
    reportSave(failure);
    return !failure;
}

} // namespace trivane

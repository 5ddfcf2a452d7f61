#include "app/mainframe.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/datafiles.h"
#include "app/gamecontroller.h"
#include "app/gameslots.h"
#include "app/movelist.h"
#include "app/settingsstore.h"
#include "app/trivaneapp.h"
#include "app/trivaneview.h"
#include "app/viewlayout.h"
#include "dialogs/dialogbuttons.h"
#include "game/frontend.h"
#include "version.h"

// The resources are linked in from a static library, so they are registered by hand.
static void registerResources() {
    Q_INIT_RESOURCE(trivane);
}

namespace trivane {
namespace {

using namespace std::chrono_literals;

// Size of the toolbar buttons.
constexpr QSize ToolButtonSize(18, 18);
// How often status pane 1 looks at the search's progress.
constexpr auto ProgressInterval = 250ms;
// Smallest width and height placeMainWindow gives the window.
constexpr int MinimumPlacedWidth = 20;
constexpr int MinimumPlacedHeight = 10;
// Room between the turn status and the progress, in average character widths.
constexpr int PaneGapCharacters = 3;
// Size of the program icon in the About box.
constexpr int AboutIconSize = 32;
// How a move is packed into playedMoves_.
constexpr int MovePacking = 64;
// Where the window keeps its place and panels in trivane.ini.
constexpr const char* WindowGroup = "window";
constexpr const char* GeometryKey = "geometry";
constexpr const char* StateKey = "state";

// A menu or button text without its mnemonic and shortcut: the name assistive tools read.
QString accessibleText(QString text) {
    text = text.left(text.indexOf(QLatin1Char('\t')));
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.trimmed();
}

QString translatedCommandText(const char* text) {
    return QCoreApplication::translate("CMainFrame", text);
}

// The prompt of a command (before "\n") and its tooltip (after it; the prompt when none).
std::pair<QString, QString> promptAndTooltip(const CommandInfo& info) {
    if (!info.prompt) return {};
    const QString text = translatedCommandText(info.prompt);
    const qsizetype cut = text.indexOf(QLatin1Char('\n'));
    if (cut < 0) return {text, text};
    return {text.left(cut), text.mid(cut + 1)};
}

QIcon commandIcon(const CommandInfo& info) {
    const QIcon own = info.ownIcon ? QIcon(QString::fromLatin1(info.ownIcon)) : QIcon();
    if (!info.themeIcon) return own;
    return QIcon::fromTheme(QString::fromLatin1(info.themeIcon), own);
}

// True while the desktop session ends (a logout) and saves the programs' data.
bool sessionEnds() {
#ifndef QT_NO_SESSIONMANAGER
    return qGuiApp && qGuiApp->isSavingSession();
#else
    return false;
#endif
}

QString moveText(int from, int to) {
    return QString::fromStdString(squareName(from) + '-' + squareName(to));
}

// The game's state as the Move commands see it; `movesShown` comes from the status bar's list.
GameStateForCommands currentGameState(bool movesShown) {
    const EntryState game = entryState();
    GameStateForCommands state;
    state.running = game.gameRunning;
    state.humanPlays = game.whiteHuman || game.blackHuman;
    state.computerPlays = !game.whiteHuman || !game.blackHuman;
    state.stopped = game.stopped;
    state.ended = game.gameEnded;
    state.thinking = searchProgress().thinking;
    state.movesShown = movesShown;
    return state;
}

} // namespace

CMainFrame::CMainFrame() {
    registerResources();
    setWindowIcon(QIcon(QStringLiteral(":/icons/trivane.png")));
    setWindowTitle(tr("Orbalon"));
    // The controller goes first, so that it is also the first to go: the game ends before the
    // view's pictures do.
    controller_ = new GameController(this);
    view_ = new CTrivaneView(this, controller_);
    controller_->setView(view_);
    setCentralWidget(view_);
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createMoveList();
    connectCommands();
    updateGameStateCommands();
    updateLeastSize();
    resize(InitialWindowPlacement.size());
}

CMainFrame::~CMainFrame() {
    // The panel hides while the window goes: its size no longer matters.
    if (moveList_) disconnect(moveList_, nullptr, this, nullptr);
}

QAction* CMainFrame::action(CommandId id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void CMainFrame::createActions() {
    for (const CommandInfo& info : commandTable()) {
        auto* action = new QAction(this);
        if (info.menuText) action->setText(translatedCommandText(info.menuText));
        const auto [prompt, tooltip] = promptAndTooltip(info);
        action->setStatusTip(prompt);
        action->setToolTip(tooltip.isEmpty() ? action->text() : tooltip);
        if (info.shortcut)
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(info.shortcut)));
        action->setIcon(commandIcon(info));
        action->setIconVisibleInMenu(false);
        action->setEnabled(info.built);
        actions_[info.id] = action;
    }
    // The shortcut-only commands act from anywhere in the window.
    for (CommandId id : acceleratorOnlyCommands()) addAction(action(id));
}

void CMainFrame::createMenus() {
    for (const MenuInfo& info : menuTable()) {
        QMenu* menu = menuBar()->addMenu(translatedCommandText(info.title));
        // A prompt of its items goes with the menu: the turn status shows again.
        connect(menu, &QMenu::aboutToHide, statusBar(), &QStatusBar::clearMessage);
        // The items show the game's state as it is when the menu opens.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateGameStateCommands);
        // A greyed item is never current, so Qt shows no prompt for it: the filter shows why.
        menu->installEventFilter(this);
        // The Game menu keeps its double and its trailing separator.
        menu->setSeparatorsCollapsible(false);
        for (const MenuEntry& entry : info.items) {
            if (entry.separator) {
                menu->addSeparator();
                continue;
            }
            QAction* primary = action(entry.id);
            if (!entry.text) {
                menu->addAction(primary);
                continue;
            }
            // A second menu item of the same command: its own text, the command's state.
            auto* twin = new QAction(translatedCommandText(entry.text), menu);
            twin->setStatusTip(primary->statusTip());
            twin->setEnabled(primary->isEnabled());
            connect(primary, &QAction::changed, twin,
                    [primary, twin] { twin->setEnabled(primary->isEnabled()); });
            connect(twin, &QAction::triggered, primary, &QAction::trigger);
            menu->addAction(twin);
        }
    }
}

void CMainFrame::createMoveList() {
    moveList_ = new CMoveListPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, moveList_);
    // As narrow as its rows need: the board and the message area keep the rest.
    resizeDocks({moveList_}, {moveList_->minimumWidth()}, Qt::Horizontal);
    QAction* toggle = moveList_->toggleViewAction();
    toggle->setText(tr("&Move List"));
    toggle->setStatusTip(tr("Show or hide the list of the game's moves"));
    QMenu* viewMenu = new QMenu(tr("&View"), this);
    viewMenu->addAction(toggle);
    // The View menu goes before Help, as desktop programs place it.
    const QList<QAction*> menus = menuBar()->actions();
    menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.back(), viewMenu);
    connect(moveList_, &CMoveListPanel::reviewChanged, view_, &CTrivaneView::showReview);
    connect(moveList_, &CMoveListPanel::redoWanted, controller_, &GameController::OnRedoMove);
    // The list follows what the board shows: it refreshes after the view has redrawn it.
    connect(controller_, &GameController::boardChanged, moveList_, &CMoveListPanel::refresh,
            Qt::QueuedConnection);
    connect(controller_, &GameController::statusChanged, this, &CMainFrame::setStatusText,
            Qt::QueuedConnection);
    connect(controller_, &GameController::movePlayed, this, &CMainFrame::setLastMove,
            Qt::QueuedConnection);
    // Backup Move and the other commands of a waiting game follow the wait itself: the status
    // line may have been shown before the wait began.
    connect(controller_, &GameController::entryStateChanged, this,
            &CMainFrame::updateGameStateCommands, Qt::QueuedConnection);
    connect(moveList_, &QDockWidget::visibilityChanged, this, &CMainFrame::updateLeastSize);
    connect(moveList_, &QDockWidget::topLevelChanged, this, &CMainFrame::updateLeastSize);
    // The panel's place and visibility of the last run.
    const QByteArray state = QByteArray::fromBase64(
        readWindowSetting(dataDirectories().settingsFile, WindowGroup, StateKey).toLatin1());
    if (!state.isEmpty()) restoreState(state);
}

void CMainFrame::createToolBars() {
    QToolBar* bar = addToolBar(tr("Toolbar"));
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setIconSize(ToolButtonSize);
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    for (const MenuEntry& entry : toolbarTable()) {
        if (entry.separator)
            bar->addSeparator();
        else
            bar->addAction(action(entry.id));
    }
    for (QAction* each : bar->actions())
        if (QWidget* button = bar->widgetForAction(each); button && !each->isSeparator())
            button->setAccessibleName(accessibleText(each->text()));
}

void CMainFrame::createStatusBar() {
    // The two panes share one strip that layoutStatusPanes divides; it never holds the window
    // wider than the player makes it. Added as a normal widget, so that menu prompts cover it
    // while a menu is open.
    statusPanes_ = new QWidget(this);
    statusPanes_->setObjectName(QStringLiteral("statusPanes"));
    statusPanes_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusPane_ = new QLabel(statusPanes_);
    statusPane_->setObjectName(QStringLiteral("statusPane"));
    progressPane_ = new QLabel(statusPanes_);
    progressPane_->setObjectName(QStringLiteral("progressPane"));
    statusPanes_->setMinimumHeight(statusPane_->sizeHint().height());
    statusPanes_->installEventFilter(this);
    statusBar()->addWidget(statusPanes_, 1);
    statusFull_ = tr("For Help, press F1");
    layoutStatusPanes();
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(ProgressInterval);
    connect(progressTimer_, &QTimer::timeout, this, &CMainFrame::refreshProgress);
    progressTimer_->start();
}

void CMainFrame::connectCommands() {
    using enum CommandId;
    const auto bind = [this](CommandId id, auto slot) {
        connect(action(id), &QAction::triggered, controller_, slot);
    };
    // Any other command takes a hint away first, as a click on the board does.
    for (const auto& [id, command] : actions_)
        if (id != ShowHint) connect(command, &QAction::triggered, view_, &CTrivaneView::clearHint);
    bind(NewGame, &GameController::OnNewGame);
    bind(DemonstrationGame, &GameController::OnDemonstrationGame);
    bind(BackupMove, &GameController::OnBackupMove);
    bind(RedoMove, &GameController::OnRedoMove);
    bind(ShowHint, &GameController::OnShowHint);
    bind(SaveGameRecord, &GameController::OnSaveGameRecord);
    bind(OpenGameRecord, &GameController::OnOpenGameRecord);
    bind(StopComputer, &GameController::OnStopComputer);
    bind(ContinueComputer, &GameController::OnContinueComputer);
    bind(ComputerMoveNow, &GameController::OnComputerMoveNow);
    bind(ComputerDoMove, &GameController::OnComputerDoMove);
    bind(QuickSaveGame, &GameController::OnQuickSaveGame);
    bind(SaveDescribedGame, &GameController::OnSaveDescribedGame);
    bind(QuickRestoreGame, &GameController::OnQuickRestoreGame);
    bind(RestoreLastExitedGame, &GameController::OnRestoreLastExitedGame);
    bind(RestoreDescribedGame, &GameController::OnRestoreDescribedGame);
    bind(PlayPuzzle, &GameController::OnPlayPuzzle);
    bind(SetGameOptions, &GameController::OnGameOptions);
    bind(AdvancedOptions, &GameController::OnAdvancedOptions);
    bind(HelpTopics, &GameController::OnHelpTopics);
    bind(Print, &GameController::OnPrint);
    bind(PrintPreview, &GameController::OnPrintPreview);
    bind(PrintSetup, &GameController::OnPrintSetup);
    connect(action(About), &QAction::triggered, this, &CMainFrame::OnAbout);
    connect(action(Exit), &QAction::triggered, this, &QWidget::close);
    // Next pane and previous pane move the keyboard focus between the board and the move list;
    // with two panes both go to the other one.
    connect(action(NextPane), &QAction::triggered, this, &CMainFrame::focusOtherPane);
    connect(action(PreviousPane), &QAction::triggered, this, &CMainFrame::focusOtherPane);

    // Once a command has run (its dialog closed), the turn status shows again, whatever prompt
    // the pointer left behind on the way.
    for (const auto& [id, command] : actions_)
        connect(command, &QAction::triggered, statusBar(), &QStatusBar::clearMessage);
    for (CommandId id : gameStateCommands())
        connect(action(id), &QAction::triggered, this, &CMainFrame::updateGameStateCommands);

    // The shortcut of a greyed command does nothing; Ctrl+B says why there is nothing to take
    // back.
    refusedBackup_ = new QShortcut(action(BackupMove)->shortcut(), this);
    connect(refusedBackup_, &QShortcut::activated, this,
            [this] { view_->showMessage(action(CommandId::BackupMove)->statusTip()); });
}

void CMainFrame::focusOtherPane() {
    QWidget* list = moveList_ ? moveList_->table() : nullptr;
    if (!list || !moveList_->isVisible() || list->hasFocus())
        view_->setFocus(Qt::ShortcutFocusReason);
    else
        list->setFocus(Qt::ShortcutFocusReason);
}

void CMainFrame::updateGameStateCommands() {
    bool movesShown = false;
    {
        QMutexLocker lock(&movesMutex_);
        movesShown = !playedMoves_.empty() || unshownMove_ >= 0;
    }
    // A game opened from a record shows moves that the set-up played.
    if (moveList_ && !moveList_->moves().empty()) movesShown = true;
    GameStateForCommands state = currentGameState(movesShown);
    state.movesToRedo = moveList_ && moveList_->nextRedo().has_value();
    const EntryState game = entryState();
    state.humanToMove = game.waitingForHuman && game.entryStage == 0;
    state.humanSide = game.sideToMoveHuman();
    for (CommandId id : gameStateCommands()) {
        QAction* command = action(id);
        const char* refusal = commandRefusal(id, state);
        command->setEnabled(refusal == nullptr);
        const QString shownTip = command->statusTip();
        command->setStatusTip(refusal ? translatedCommandText(refusal)
                                      : promptAndTooltip(commandInfo(id)).first);
        // A prompt the pointer left showing would go on telling the state that has passed.
        if (command->statusTip() != shownTip && statusBar()->currentMessage() == shownTip)
            statusBar()->clearMessage();
    }
    if (refusedBackup_) refusedBackup_->setEnabled(!action(CommandId::BackupMove)->isEnabled());
}

void CMainFrame::setStatusText(const QString& text) {
    {
        QMutexLocker lock(&statusMutex_);
        pendingStatus_ = text;
    }
    if (QThread::currentThread() == thread())
        applyStatusText();
    else
        QMetaObject::invokeMethod(this, &CMainFrame::applyStatusText, Qt::QueuedConnection);
}

void CMainFrame::applyStatusText() {
    QString text;
    {
        QMutexLocker lock(&statusMutex_);
        text = pendingStatus_;
    }
    updateGameStateCommands();
    if (text == statusFull_) return;
    statusFull_ = text;
    layoutStatusPanes();
}

QString CMainFrame::statusText() const {
    return statusFull_;
}

QString CMainFrame::progressText() const {
    return progressVersions_.empty() ? QString() : progressVersions_.front();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == statusPanes_ && event->type() == QEvent::Resize) layoutStatusPanes();
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && event->type() == QEvent::MouseMove) {
        const QAction* item =
            menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // After the menu has handled the move, which clears the prompt of the item it left.
        if (item && !item->isEnabled() && !item->statusTip().isEmpty())
            QMetaObject::invokeMethod(
                statusBar(),
                [bar = statusBar(), menu, tip = item->statusTip()] {
                    if (menu->isVisible()) bar->showMessage(tip);
                },
                Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// The longest of `versions` (longest first) that fits `width`, or the shortest cut to fit.
QString fittingVersion(const QFontMetrics& metrics, const std::vector<QString>& versions,
                       int width) {
    QString text;
    for (const QString& version : versions) {
        text = version;
        if (metrics.horizontalAdvance(version) <= width) return text;
    }
    return metrics.elidedText(text, Qt::ElideRight, std::max(width, 0));
}

} // namespace

void CMainFrame::layoutStatusPanes() {
    const QFontMetrics metrics = statusPane_->fontMetrics();
    const int width = statusPanes_->width();
    const int height = statusPanes_->height();
    const int gap = metrics.averageCharWidth() * PaneGapCharacters;
    // The turn status whole, or with its runs of blanks closed up.
    std::vector<QString> statusVersions = {statusFull_};
    if (statusFull_.simplified() != statusFull_) statusVersions.push_back(statusFull_.simplified());
    const int progressLeast =
        progressVersions_.empty() ? 0 : metrics.horizontalAdvance(progressVersions_.back());
    // The turn status gets the room of its longest version that leaves the progress its
    // shortest; where none does, it keeps at least half the strip.
    const int statusLeast = metrics.horizontalAdvance(statusVersions.back()) + gap;
    int statusWidth = std::min(statusLeast, std::max(width - progressLeast, width / 2));
    for (const QString& version : statusVersions) {
        const int needs = metrics.horizontalAdvance(version) + gap;
        if (needs + progressLeast <= width) {
            statusWidth = needs;
            break;
        }
    }
    const int progressWidth = std::max(width - statusWidth, 0);
    statusPane_->setGeometry(0, 0, statusWidth, height);
    progressPane_->setGeometry(statusWidth, 0, progressWidth, height);

    const QString status = fittingVersion(metrics, statusVersions, statusWidth - gap);
    const QString progress = fittingVersion(metrics, progressVersions_, progressWidth);
    if (statusPane_->text() != status) statusPane_->setText(status);
    if (progressPane_->text() != progress) progressPane_->setText(progress);
    // A shortened pane tells its whole text when the pointer rests on it.
    statusPane_->setToolTip(status == statusFull_ ? QString() : statusFull_);
    progressPane_->setToolTip(progress == progressText() ? QString() : progressText());
}

void CMainFrame::setLastMove(int from, int to) {
    // Named once the board shows it: in a demonstration the pacing holds the board back.
    QMutexLocker lock(&movesMutex_);
    unshownMove_ = from * MovePacking + to;
}

void CMainFrame::noteMarkedMove(int from, int to) {
    {
        QMutexLocker lock(&movesMutex_);
        if (from < 0 || to < 0) {
            playedMoves_.clear();
            unshownMove_ = -1;
        } else if (unshownMove_ == from * MovePacking + to) {
            playedMoves_.push_back(unshownMove_);
            unshownMove_ = -1;
        } else if (!playedMoves_.empty() && playedMoves_.back() == to * MovePacking + from) {
            playedMoves_.pop_back();
        }
    }
    if (QThread::currentThread() == thread())
        refreshProgress();
    else
        QMetaObject::invokeMethod(this, &CMainFrame::refreshProgress, Qt::QueuedConnection);
}

void CMainFrame::refreshProgress() {
    updateGameStateCommands();
    moveList_->pursueTakeBack();
    QString lastMove;
    int move = -1;
    {
        QMutexLocker lock(&movesMutex_);
        if (!playedMoves_.empty()) move = playedMoves_.back();
    }
    if (move >= 0)
        lastMove = tr("Last move %1").arg(moveText(move / MovePacking, move % MovePacking));
    // The whole text first, then shorter ones for a narrow pane: without the nodes, then
    // without the best move.
    std::vector<QString> versions;
    const SearchProgress progress = searchProgress();
    if (progress.thinking) {
        QString text = lastMove;
        if (!text.isEmpty()) text += QStringLiteral("    ");
        text += tr("Thinking: depth %1").arg(progress.depth);
        const QString depthOnly = text;
        if (progress.bestFrom < SquareCount && progress.bestTo < SquareCount)
            text += tr(", best %1").arg(moveText(progress.bestFrom, progress.bestTo));
        const QString withBest = text;
        text += tr(", %1 nodes").arg(progress.nodes);
        versions = {text, withBest, depthOnly};
    } else if (!lastMove.isEmpty()) {
        versions = {lastMove};
    }
    if (versions == progressVersions_) return;
    progressVersions_ = std::move(versions);
    layoutStatusPanes();
}

void CMainFrame::updateLeastSize() {
    if (controller_->isShutDown()) return;
    // Small enough to put aside, large enough for the board and the message area to show
    // beside the move list when it is docked.
    QSize least = leastClientSize();
    if (moveList_ && moveList_->isVisibleTo(this) && !moveList_->isFloating())
        least.rwidth() += moveList_->minimumWidth() +
                          style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    setMinimumSize(least.width(), least.height() + menuBar()->sizeHint().height());
}

std::optional<QString> CMainFrame::storeWindowState() {
    const QString iniPath = dataDirectories().settingsFile;
    if (auto failure = storeWindowSetting(iniPath, WindowGroup, GeometryKey,
                                          QString::fromLatin1(saveGeometry().toBase64())))
        return failure;
    return storeWindowSetting(iniPath, WindowGroup, StateKey,
                              QString::fromLatin1(saveState().toBase64()));
}

void CMainFrame::keyPressEvent(QKeyEvent* event) {
    // A move is typed wherever the focus is in the window.
    if (!view_->typeMoveKey(*event)) QMainWindow::keyPressEvent(event);
}

void CMainFrame::placeMainWindow() {
    const QByteArray geometry = QByteArray::fromBase64(
        readWindowSetting(dataDirectories().settingsFile, WindowGroup, GeometryKey).toLatin1());
    if (!geometry.isEmpty() && restoreGeometry(geometry)) return;
    const int left = std::max(mainWindowPlacement_.left(), 0);
    const int top = std::max(mainWindowPlacement_.top(), 0);
    const int width = std::max(mainWindowPlacement_.width(), MinimumPlacedWidth);
    const int height = std::max(mainWindowPlacement_.height(), MinimumPlacedHeight);
    move(left, top);
    resize(width, height);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The player closed the window (Exit, the close box): a game that could not be saved is
    // told before the window goes, and saved again for as long as the player asks. The other
    // ways out have saved before they close it, and an ending session waits for no answer.
    std::optional<QString> failure = controller_->shutDown();
    while (failure && !sessionEnds() && askToRetrySave(*failure)) failure = writeGameFile();
    if (failure) std::fprintf(stderr, "trivane: %s\n", qPrintable(*failure));
    event->accept();
}

bool CMainFrame::askToRetrySave(const QString& failure) {
    QMessageBox box(QMessageBox::Warning, tr("Trivane"), failure, QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("exitSaveFailure"));
    box.setInformativeText(tr("Retry saves the game again. Quit anyway ends Trivane, and the "
                              "game is lost."));
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    QPushButton* quit = box.addButton(tr("Quit anyway"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    box.setEscapeButton(quit);
    // A quit signal ends this loop too: then no button was clicked.
    box.exec();
    return box.clickedButton() == retry;
}

std::unique_ptr<QDialog> CMainFrame::createAboutBox() {
    auto box = std::make_unique<QDialog>(this);
    box->setWindowTitle(tr("About Trivane"));
    useModalFrame(box.get());
    auto* icon = new QLabel(box.get());
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setPixmap(windowIcon().pixmap(AboutIconSize, AboutIconSize));
    auto* version =
        new QLabel(tr("Trivane Version %1").arg(QString::fromLatin1(TrivaneVersion)), box.get());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box.get());
    connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(version, 1);
    auto* layout = new QVBoxLayout(box.get());
    layout->addLayout(row);
    layout->addWidget(buttons);
    return box;
}

void CMainFrame::OnAbout() {
    createAboutBox()->exec();
}

} // namespace trivane

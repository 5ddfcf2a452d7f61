#include "app/mainframe.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>

#include "app/gameslots.h"
#include "app/trivanedoc.h"
#include "app/trivaneview.h"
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
// Widths of status pane 0 (the turn status) and pane 1 (last move and progress) as shares of
// the bar.
constexpr int StatusPaneWidth = 400;
constexpr int ProgressPaneWidth = 230;
// Size of the program icon in the About box.
constexpr int AboutIconSize = 32;
// How a move is packed into playedMoves_.
constexpr int MovePacking = 64;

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
    // squareText reuses one buffer per thread: take each text before the next call.
    QString text = QString::fromLatin1(squareText(from));
    text += QLatin1Char('-');
    text += QString::fromLatin1(squareText(to));
    return text;
}

} // namespace

CMainFrame::CMainFrame(CTrivaneDoc* document) : document_(document) {
    registerResources();
    setWindowIcon(QIcon(QStringLiteral(":/icons/trivane.png")));
    setWindowTitle(tr("Orbalon"));
    view_ = new CTrivaneView(this);
    setCentralWidget(view_);
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    connectCommands();
    resize(InitialWindowPlacement.size());
}

CMainFrame::~CMainFrame() = default;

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
}

void CMainFrame::createStatusBar() {
    statusPane_ = new QLabel(tr("For Help, press F1"), this);
    statusPane_->setObjectName(QStringLiteral("statusPane"));
    progressPane_ = new QLabel(this);
    progressPane_->setObjectName(QStringLiteral("progressPane"));
    // The panes share the bar in the proportion of their widths and never hold the window
    // wider than the player makes it.
    for (QLabel* pane : {statusPane_, progressPane_})
        pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Added as normal widgets, so that menu prompts cover them while a menu is open.
    statusBar()->addWidget(statusPane_, StatusPaneWidth);
    statusBar()->addWidget(progressPane_, ProgressPaneWidth);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(ProgressInterval);
    connect(progressTimer_, &QTimer::timeout, this, &CMainFrame::refreshProgress);
    progressTimer_->start();
}

void CMainFrame::connectCommands() {
    using enum CommandId;
    const auto bind = [this](CommandId id, auto slot) {
        connect(action(id), &QAction::triggered, view_, slot);
    };
    bind(NewGame, &CTrivaneView::OnNewGame);
    bind(DemonstrationGame, &CTrivaneView::OnDemonstrationGame);
    bind(BackupMove, &CTrivaneView::OnBackupMove);
    bind(StopComputer, &CTrivaneView::OnStopComputer);
    bind(ContinueComputer, &CTrivaneView::OnContinueComputer);
    bind(ComputerMoveNow, &CTrivaneView::OnComputerMoveNow);
    bind(ComputerDoMove, &CTrivaneView::OnComputerDoMove);
    bind(QuickSaveGame, &CTrivaneView::OnQuickSaveGame);
    bind(SaveDescribedGame, &CTrivaneView::OnSaveDescribedGame);
    bind(QuickRestoreGame, &CTrivaneView::OnQuickRestoreGame);
    bind(RestoreLastExitedGame, &CTrivaneView::OnRestoreLastExitedGame);
    bind(RestoreDescribedGame, &CTrivaneView::OnRestoreDescribedGame);
    bind(PlayPuzzle, &CTrivaneView::OnPlayPuzzle);
    bind(SetGameOptions, &CTrivaneView::OnGameOptions);
    bind(AdvancedOptions, &CTrivaneView::OnAdvancedOptions);
    bind(HelpTopics, &CTrivaneView::OnHelpTopics);
    bind(Print, &CTrivaneView::OnPrint);
    bind(PrintPreview, &CTrivaneView::OnPrintPreview);
    bind(PrintSetup, &CTrivaneView::OnPrintSetup);
    connect(action(About), &QAction::triggered, this, &CMainFrame::OnAbout);
    connect(action(Exit), &QAction::triggered, this, [this] {
        exitChosen_ = true;
        close();
    });
    // Next pane, previous pane: a single view has no other pane to go to.
}

void CMainFrame::setStatusText(const QString& text) {
    {
        QMutexLocker lock(&statusMutex_);
        pendingStatus_ = text;
    }
    QMetaObject::invokeMethod(this, &CMainFrame::applyStatusText, Qt::QueuedConnection);
}

void CMainFrame::applyStatusText() {
    QString text;
    {
        QMutexLocker lock(&statusMutex_);
        text = pendingStatus_;
    }
    statusPane_->setText(text);
}

QString CMainFrame::statusText() const {
    return statusPane_->text();
}

QString CMainFrame::progressText() const {
    return progressPane_->text();
}

void CMainFrame::setLastMove(int from, int to) {
    {
        QMutexLocker lock(&movesMutex_);
        playedMoves_.push_back(from * MovePacking + to);
    }
    QMetaObject::invokeMethod(this, &CMainFrame::refreshProgress, Qt::QueuedConnection);
}

void CMainFrame::noteMarkedMove(int from, int to) {
    {
        QMutexLocker lock(&movesMutex_);
        if (from < 0 || to < 0)
            playedMoves_.clear();
        else if (!playedMoves_.empty() && playedMoves_.back() == to * MovePacking + from)
            playedMoves_.pop_back();
    }
    QMetaObject::invokeMethod(this, &CMainFrame::refreshProgress, Qt::QueuedConnection);
}

void CMainFrame::refreshProgress() {
    QString text;
    int move = -1;
    {
        QMutexLocker lock(&movesMutex_);
        if (!playedMoves_.empty()) move = playedMoves_.back();
    }
    if (move >= 0) text = tr("Last move %1").arg(moveText(move / MovePacking, move % MovePacking));
    const SearchProgress progress = searchProgress();
    if (progress.thinking) {
        if (!text.isEmpty()) text += QStringLiteral("    ");
        text += tr("Thinking: depth %1").arg(progress.depth);
        if (progress.bestFrom < SquareCount && progress.bestTo < SquareCount)
            text += tr(", best %1").arg(moveText(progress.bestFrom, progress.bestTo));
        text += tr(", %1 nodes").arg(progress.nodes);
    }
    if (progressPane_->text() != text) progressPane_->setText(text);
}

void CMainFrame::placeMainWindow() {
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
    std::optional<QString> failure = view_->shutDown();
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
    auto* icon = new QLabel(box.get());
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setPixmap(windowIcon().pixmap(AboutIconSize, AboutIconSize));
    auto* version = new QLabel(tr("Trivane Version %1").arg(QString::fromLatin1(TrivaneVersion)), box.get());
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

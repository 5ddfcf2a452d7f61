// The main window: menus, toolbar, accelerators and the status bar around the view.
#pragma once

#include <QMainWindow>
#include <QMutex>
#include <QRect>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/commands.h"

class QAction;
class QDialog;
class QKeyEvent;
class QLabel;
class QShortcut;
class QTimer;

namespace trivane {

class CMoveListPanel;
class CTrivaneView;
class GameController;

// The main window's place on the screen before placeMainWindow applies it.
inline constexpr QRect InitialWindowPlacement{0, 0, 630, 460};

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window with its view, menus, toolbar, status bar and move list.
    CMainFrame();
    ~CMainFrame() override;

    // The action of a command; every identifier of CommandId has one.
    QAction* action(CommandId id) const;
    // The view in the middle of the window.
    CTrivaneView* view() const { return view_; }
    // The game commands and the game's signals.
    GameController* controller() const { return controller_; }
    // The move list beside it.
    CMoveListPanel* moveList() const { return moveList_; }

    // Shows a text in status pane 0. Any thread: the text is copied and shown by the
    // user-interface thread.
    void setStatusText(const QString& text);
    // What status pane 0 shows now.
    QString statusText() const;
    // What status pane 1 shows now: the last move and the computer's progress.
    QString progressText() const;
    // Remembers the move just played for status pane 1, which names it once the board marks
    // it. Any thread.
    void setLastMove(int from, int to);
    // Follows the move the board marks after a redraw: no move (a new game) forgets the moves
    // played; the move just played is now shown; a played move marked the other way round was
    // taken back. Any thread.
    void noteMarkedMove(int from, int to);

    // Sets the place that placeMainWindow applies (left, top, right, bottom).
    void setMainWindowPlacement(const QRect& placement) { mainWindowPlacement_ = placement; }
    // Moves and sizes the main window to the place and panels kept from the last run, or the
    // first time to the remembered place, within small minimums.
    void placeMainWindow();
    // Keeps the window's place and panels in trivane.ini; the reason when it could not.
    std::optional<QString> storeWindowState();
    // The About box, not yet shown.
    std::unique_ptr<QDialog> createAboutBox();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Lays the status panes out again when their strip changes size.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createMoveList();
    // The least size: the view's least client size, with the move list's width beside it.
    void updateLeastSize();
    // Connects the built commands to the view and the application.
    void connectCommands();
    // Applies the newest status text (user-interface thread).
    void applyStatusText();
    // Refreshes status pane 1 from the last move and the search's published progress.
    void refreshProgress();
    // Tells the player that the game could not be saved at exit; true when Retry was chosen,
    // false for Quit anyway or a box ended by a signal.
    bool askToRetrySave(const QString& failure);
    // Greys the commands that cannot act in the game's present state; a greyed command's
    // prompt says why.
    void updateGameStateCommands();
    // Divides the status strip between the turn status and the progress and shows in each
    // what fits of its text.
    void layoutStatusPanes();
    // F6 and Shift+F6: the keyboard focus goes from the board to the move list and back.
    void focusOtherPane();
    void OnAbout();

    GameController* controller_ = nullptr;
    CTrivaneView* view_ = nullptr;
    CMoveListPanel* moveList_ = nullptr;
    std::map<CommandId, QAction*> actions_;
    QWidget* statusPanes_ = nullptr; // the strip that holds the two panes
    QLabel* statusPane_ = nullptr;
    QLabel* progressPane_ = nullptr;
    QString statusFull_;                    // the turn status, whole
    std::vector<QString> progressVersions_; // the progress, whole first, then shorter
    QTimer* progressTimer_ = nullptr;
    QShortcut* refusedBackup_ = nullptr; // Ctrl+B while Backup Move is greyed: says why
    QMutex statusMutex_;                 // guards pendingStatus_, written by any thread
    QString pendingStatus_;
    QMutex movesMutex_; // guards playedMoves_ and unshownMove_, written by the game thread
    std::vector<int> playedMoves_; // from * 64 + to of each move shown and not taken back
    int unshownMove_ = -1;         // the move just played until the board shows it, or -1
    QRect mainWindowPlacement_ = InitialWindowPlacement;
};

} // namespace trivane

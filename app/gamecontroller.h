// The window's side of the game: the game commands of the menus and the toolbar, the saves,
// restores, records, puzzles, options and printing, the question before a game in progress is
// discarded, and the outlets through which the game thread shows the game. The outlets run on
// the game thread; the controller turns each into a queued signal, so that whatever shows the
// game (the view, the main window, the move list) does so on the user-interface thread.
#pragma once

#include <QObject>
#include <QPrinter>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/printpage.h"
#include "app/slotformat.h"
#include "game/frontend.h"

class QPrintDialog;
class QPrintPreviewDialog;

namespace trivane {

class CMainFrame;
class CTrivaneView;

class GameController : public QObject {
    Q_OBJECT

public:
    // Installs the outlets; the view is given once it exists (setView).
    explicit GameController(CMainFrame* frame);
    // Ends the game if shutDown has not.
    ~GameController() override;

    // The view the commands act on and print; set once, before the first game.
    void setView(CTrivaneView* view);

    // Starts the first game: the status re-show, the game, the window's place. Posted by the
    // view's first paint; does nothing after shutDown or a second time.
    void startFirstGame();
    // True once the first game has been started.
    bool firstGameStarted() const { return firstGameStarted_; }

    // Exit order: the window's place and panels, help window, game, outlets, then
    // trivane.gam with the game at exit in slot 0. Runs once; the reason when the game could
    // not be saved.
    std::optional<QString> shutDown();
    // shutDown without the window's place and panels, for when the window is going already.
    std::optional<QString> shutDownGame();
    // True once shutDown has run.
    bool isShutDown() const { return shutDown_; }

    // Asks before a command throws away a game that differs from the one last written to a
    // slot; true when the command may go on.
    bool confirmDiscard();
    // The game as it stands now counts as kept (just saved, restored or started).
    void noteGameKept();
    // True when the game differs from the one last kept.
    bool gameIsUnsaved() const;

    // The running puzzle's description in the player's language, empty outside puzzles.
    QString puzzleDescription() const { return puzzleDescription_; }

    // Game commands of the menus and the toolbar.
    void OnNewGame();
    void OnDemonstrationGame();
    void OnBackupMove();
    // Plays the next taken-back move again, as the mouse would enter it.
    void OnRedoMove();
    // Asks the game for the move the computer would choose for the human to move; the view
    // bands its squares and names it once found.
    void OnShowHint();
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

signals:
    // The status line, translated. Queued from the game thread.
    void statusChanged(const QString& text);
    // A message for the message area, translated. Queued from the game thread.
    void messageChanged(const QString& text);
    // The display snapshot has changed: the board and captured pieces are to be drawn again as
    // it was at that moment (a later change has a signal of its own).
    void boardChanged(const trivane::DisplaySnapshot& snapshot);
    // The game has played a move (before the board shows it).
    void movePlayed(int from, int to);
    // The game asks for the instructions in the message area.
    void instructionsWanted();
    // A hint has been found and published in the display snapshot.
    void hintReady();
    // The game has begun or ended its wait for a move, which enables or greys commands.
    void entryStateChanged();
    // A failure that stopped a game from starting, for a message box.
    void errorReported(const QString& text, const QString& caption);
    // A game has been started (a new game, a restore, a puzzle, a record); on the thread that
    // started it, before the command returns.
    void gameStarted();

private:
    // Ends the running game and starts a new one, a demonstration when asked; false when the
    // player kept the game in progress.
    bool startNewGame(bool demonstration);
    // Shows "Saved the game", or why the game was not saved.
    void reportSave(const std::optional<QString>& failure);
    // Starts a game from a slot (startFromSlot); shows why when its position is refused.
    void startFromTable(const SlotTable& table, int index, bool isPuzzle);
    // Writes the settings to trivane.ini after an options dialog stored them.
    void saveOptions();
    // After any start of a game: the kept game and whoever follows it (gameStarted).
    void followStartedGame();
    // A message of the commands, at once.
    void showMessage(const QString& text);
    // The position text and the squares of every shown half-move: what a save keeps.
    struct KeptGame {
        std::string position;
        std::vector<int> moves; // from * 64 + to
        bool operator==(const KeptGame&) const = default;
    };
    static KeptGame currentGame();

    CMainFrame* const frame_;
    CTrivaneView* view_ = nullptr;
    bool firstGameStarted_ = false;
    bool shutDown_ = false;
    QString puzzleDescription_;
    QPrinter printer_;
    KeptGame kept_;
    bool printWhiteBackground_ = false; // the print dialog's "White background"
};

} // namespace trivane

Q_DECLARE_METATYPE(trivane::DisplaySnapshot)

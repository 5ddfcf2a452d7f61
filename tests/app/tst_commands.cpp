// The game commands of the Move and Game menus, played through the real game thread.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "app/entrytexts.h"
#include "board/geometry.h"
#include "board/position.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/gamethread.h"
#include "game/pacing.h"
#include "game/positions.h"
#include "game/settings.h"
#include "game/snapshot.h"
#include "tests/app/window_fixture.h"
#include "tests/support/engine.h"

using namespace trivane;
using namespace trivane::testing;

namespace {

// A busy middle game in which a level-11 search takes seconds.
constexpr const char* BusyMiddleGame =
    "N1c1 B1b4 Q1d3 R3a1 R1d1 K1b1 P1b2 P2b2 P2c2 P2d3 P2a2 P2b1 P2c1 P2d2 \n"
    " n3a4 b4b3 q4c4 _r4a2 r4d4 k4b4 p2b4 p3a2 p3c3 p4c3 p3a3 p3b4 p3c4 p3d3 ";

// A bound far above what ending a search needs and far below what waiting one out would
// take: it tells an ended search from one that was waited for. No speed goal.
constexpr qint64 AbandonedSearchBoundMs = 1500;

QAction* command(CommandId id) {
    return mainFrame()->action(id);
}

// Gives a command once it can act, as a player does.
void trigger(CommandId id) {
    QVERIFY(QTest::qWaitFor([id] { return command(id)->isEnabled(); }, PatienceMs));
    command(id)->trigger();
}

// The Move commands that can act now.
QList<CommandId> actingCommands() {
    QList<CommandId> acting;
    for (CommandId id : gameStateCommands())
        if (command(id)->isEnabled()) acting << id;
    return acting;
}

std::string whiteLine(const std::string& position) {
    return position.substr(0, position.find('\n'));
}

// True when the game thread waits for a move entry with no request pending: by construction it
// leaves that wait only when the user interface asks, so nothing more happens by itself.
bool waitsWithNothingPending() {
    return engine().waitingForHuman && engine().entryStage == 0 && !engine().takeBackRequest &&
           !engine().computerMoveRequest && !engine().quitRequest;
}

bool waitForPosition(const std::function<bool(const std::string&)>& holds) {
    return QTest::qWaitFor([&] { return holds(positionText()); }, PatienceMs);
}

// Starts the busy middle game with the computer playing White at level 11 and waits until
// its search is under way.
void startLongComputerSearch() {
    startGame(BusyMiddleGame, 11, ComputerAgainstHuman);
    QVERIFY(QTest::qWaitFor(
        [] { return mainFrame()->statusText().contains(QStringLiteral("(computer's) move")); },
        PatienceMs));
    QTest::qWait(100);
}

// A pacing clock whose three seconds pass in a short real pause: a demonstration move is
// played that long before the board shows it.
constexpr std::chrono::milliseconds PacingPause(300);
std::atomic<std::int64_t> pacedMilliseconds{0};

std::chrono::milliseconds pacedNow() {
    return std::chrono::milliseconds(pacedMilliseconds.load());
}

void pacedWait(Game&, std::chrono::milliseconds timeout) {
    engine().waitForFlags(PacingPause, [] { return engine().quitRequest != 0; });
    pacedMilliseconds += timeout.count();
}

// True when the position text has a piece on the square (a token that ends with its text).
bool occupied(const std::string& position, const QString& square) {
    const QStringList tokens =
        QString::fromStdString(position).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    return std::any_of(tokens.begin(), tokens.end(),
                       [&](const QString& token) { return token.endsWith(square); });
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { engine().demonstrationPacing = false; }

    // Against the computer a take-back removes the computer's reply and the move before it.
    void backupMoveTakesBackTwoHalfMoves() {
        startGame("");
        const std::string start = positionText();
        clickSquare(square("2a2"));
        clickSquare(square("2a3"));
        // The human's move and the computer's reply; then the human is to move again. (The
        // reply may give check, which the status line tells first.)
        QVERIFY(waitForPosition([&](const std::string& now) {
            return now != start && whiteLine(now) != whiteLine(start);
        }));
        QVERIFY2(QTest::qWaitFor(
                     [] { return mainFrame()->statusText().contains("White's (your) move"); },
                     PatienceMs),
                 qPrintable(mainFrame()->statusText()));
        QVERIFY(waitForHumanTurn());
        // Through its accelerator, as a player gives it.
        mainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainFrame()));
        QTest::keyClick(mainFrame(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(waitForPosition([&](const std::string& now) { return now == start; }));
        QVERIFY(waitForHumanTurn());
        // Back at the start no move is marked, on the board or in the status bar.
        QTRY_VERIFY(!mainFrame()->progressText().contains(QStringLiteral("Last move")));
    }

    // At the start there is nothing to take back: Backup Move is greyed, its prompt says why,
    // and so does its accelerator.
    void backupMoveAtTheStartSaysThereIsNothingToTakeBack() {
        startGame("");
        const std::string start = positionText();
        QTRY_VERIFY(!command(CommandId::BackupMove)->isEnabled());
        QCOMPARE(command(CommandId::BackupMove)->statusTip(),
                 QStringLiteral("There is no move to take back."));
        mainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainFrame()));
        QTest::keyClick(mainFrame(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(view()->messageText(), QStringLiteral("There is no move to take back."));
        // Nothing went to the game thread: it still waits for the human.
        QVERIFY(QTest::qWaitFor(waitsWithNothingPending, PatienceMs));
        QCoreApplication::processEvents();
        QCOMPARE(positionText(), start);
    }

    // The refusal a greyed toolbar button showed under the pointer goes once the command can
    // act: the turn status comes back instead of a state that has passed.
    void aShownRefusalGoesOnceTheCommandCanAct() {
        startGame("");
        QAction* backup = command(CommandId::BackupMove);
        QVERIFY(!backup->isEnabled());
        auto* toolBar = mainFrame()->findChild<QToolBar*>();
        QVERIFY(toolBar);
        QWidget* button = toolBar->widgetForAction(backup);
        QVERIFY(button);
        QTest::mouseMove(button, button->rect().center());
        QTRY_COMPARE(mainFrame()->statusBar()->currentMessage(), backup->statusTip());
        clickSquare(square("2a2"));
        clickSquare(square("2a3"));
        QVERIFY(waitForHumanTurn());
        QTRY_VERIFY(backup->isEnabled());
        QTRY_COMPARE(mainFrame()->statusBar()->currentMessage(), QString());
    }

    // The Move menu (Alt+M) greys what cannot act: at the human's turn, while the computer
    // thinks, once it is stopped.
    void moveCommandsActOnlyWhenTheyCan() {
        using enum CommandId;
        startGame("");
        mainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainFrame()));
        QTest::keyClick(mainFrame(), Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu && menu->actions().contains(command(StopComputer)));
        QCOMPARE(actingCommands(), QList<CommandId>({StopComputer, ComputerDoMove, ShowHint}));
        // The pointer on a greyed item shows why in the status bar.
        QTest::mouseMove(menu, menu->actionGeometry(command(ComputerMoveNow)).center());
        QTRY_COMPARE(mainFrame()->statusBar()->currentMessage(),
                     QStringLiteral("The computer is not thinking about a move."));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(mainFrame(), Qt::Key_Escape);

        clickSquare(square("2a2"));
        clickSquare(square("2a3"));
        QVERIFY(waitForHumanTurn());
        QTRY_COMPARE(actingCommands(),
                     QList<CommandId>({BackupMove, StopComputer, ComputerDoMove, ShowHint}));
        trigger(StopComputer);
        QCOMPARE(actingCommands(),
                 QList<CommandId>({BackupMove, ContinueComputer, ComputerDoMove, ShowHint}));

        startLongComputerSearch();
        QTRY_COMPARE(actingCommands(), QList<CommandId>({StopComputer, ComputerMoveNow}));
        QCOMPARE(command(ComputerDoMove)->statusTip(),
                 QStringLiteral("The computer is thinking about its move already."));
        GameSettingsTexts settings = gameSettingsTexts();
        settings.level = "1 ";
        settings.players = HumanAgainstComputer;
        setGameSettingsTexts(settings);
        trigger(NewGame);
        QVERIFY(waitForHumanTurn());
    }

    // Stop pauses a demonstration after the current move; Continue resumes it.
    void stopThenContinueInADemonstration() {
        trigger(CommandId::DemonstrationGame);
        QCOMPARE(view()->messageText(), entrytexts::entryText(entrytexts::Demonstration));
        const std::string start = positionText();
        QVERIFY(waitForPosition([&](const std::string& now) { return now != start; }));
        trigger(CommandId::StopComputer);
        // The game waits at the next computer turn. (Its status says "Stopped" unless the
        // stop came between that turn's status line and its look at the request.)
        QVERIFY(QTest::qWaitFor(waitsWithNothingPending, PatienceMs));
        const std::string paused = positionText();
        QCoreApplication::processEvents();
        QVERIFY(waitsWithNothingPending());
        QCOMPARE(positionText(), paused);

        trigger(CommandId::ContinueComputer);
        QVERIFY(waitForPosition([&](const std::string& now) { return now != paused; }));
        QVERIFY(!mainFrame()->statusText().contains(QStringLiteral("Stopped")));
    }

    // The "Last move" pane names a demonstration move once the board shows it, not while the
    // pacing still holds the board back.
    void lastMoveShowsWithTheBoardInADemonstration() {
        // From a game without a move, so that the pane names none of an earlier game.
        startGame("");
        QTRY_VERIFY(!mainFrame()->progressText().contains(QStringLiteral("Last move")));
        engine().stopGameThread();
        engine().demonstrationPacing = true;
        engine().setPacingClock(PacingClock{pacedNow, pacedWait});
        trigger(CommandId::DemonstrationGame);
        const QRegularExpression lastMove("Last move (\\w+)-(\\w+)");
        QString shown;
        QStringList early;
        int moves = 0;
        const bool played = QTest::qWaitFor(
            [&] {
                const QRegularExpressionMatch match = lastMove.match(mainFrame()->progressText());
                if (match.hasMatch() && match.captured(0) != shown) {
                    shown = match.captured(0);
                    ++moves;
                    const std::string board = positionText();
                    if (!occupied(board, match.captured(2)) || occupied(board, match.captured(1)))
                        early << shown + " on " + QString::fromStdString(board);
                }
                return moves >= 3;
            },
            3 * PatienceMs);
        engine().stopGameThread();
        engine().setPacingClock(engine().realPacingClock());
        engine().demonstrationPacing = false;
        QVERIFY(played);
        QVERIFY2(early.isEmpty(), qPrintable(early.join(", ")));
        startGame("");
    }

    // Computer Do Move plays the human's move for them; the computer then answers. Level 11
    // thinks long enough for the status text to be seen, then Computer move now ends it.
    void computerDoMovePlaysForTheHuman() {
        startGame("", 11);
        const std::string start = positionText();
        trigger(CommandId::ComputerDoMove);
        QCOMPARE(QString::fromStdString(engine().currentStatusText()),
                 QStringLiteral("Computer thinking about move to make"));
        QTRY_COMPARE(mainFrame()->statusText(),
                     QStringLiteral("Computer thinking about move to make"));
        // Seen: the search may end now, and the reply comes at level 1.
        GameSettingsTexts settings = gameSettingsTexts();
        settings.level = "1";
        setGameSettingsTexts(settings);
        trigger(CommandId::ComputerMoveNow);
        QVERIFY(waitForPosition(
            [&](const std::string& now) { return whiteLine(now) != whiteLine(start); }));
        QVERIFY(waitForHumanTurn());
    }

    // New Game while the computer searches at level 11 ends that search at once: its move is
    // never played and the new game stands at its start.
    void newGameDuringALevel11SearchStartsPromptly() {
        startLongComputerSearch();
        GameSettingsTexts settings = gameSettingsTexts();
        settings.level = "1";
        settings.players = HumanAgainstComputer;
        setGameSettingsTexts(settings);
        QElapsedTimer clock;
        clock.start();
        trigger(CommandId::NewGame);
        QVERIFY(clock.elapsed() < AbandonedSearchBoundMs);
        QVERIFY(!mainFrame()->progressText().contains(QStringLiteral("Last move")));
        QVERIFY(waitForHumanTurn());
        QVERIFY(mainFrame()->statusText().startsWith("White's (your) move"));
    }

    // Exit during a level-11 search: the window closes at once and the game thread is gone.
    // Runs last: the window does not come back.
    void exitDuringASearchEndsPromptly() {
        startLongComputerSearch();
        QElapsedTimer clock;
        clock.start();
        trigger(CommandId::Exit);
        QVERIFY(clock.elapsed() < AbandonedSearchBoundMs);
        QVERIFY(!mainFrame()->isVisible());
        QCOMPARE(int(engine().threadFinished), 1);
        QVERIFY(!mainFrame()->progressText().contains(QStringLiteral("Last move")));
    }
};

int main(int argc, char** argv) {
    CommandsTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_commands.moc"

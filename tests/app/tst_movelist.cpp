// The move list of the running window with real keys and clicks: the rows after moves,
// take-backs, Redo, a restore and a puzzle; the review of an earlier position while the computer
// thinks; typed moves; the question before a game is discarded; the panel beside the board.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <mutex>

#include "app/commands.h"
#include "app/gameslots.h"
#include "app/movelist.h"
#include "app/settingsstore.h"
#include "app/slotdialogs.h"
#include "board/geometry.h"
#include "board/position.h"
#include "display/boardpicture.h"
#include "display/dib.h"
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

constexpr const char* HumanAgainstHuman = "White human      Black human";
// White's pawn takes the knight, becomes a queen and checks the king along the top row.
constexpr const char* PromotionPosition = "P4c3 K1a1\n k4a4 n4d4";

CMoveListPanel* panel() {
    return mainFrame()->moveList();
}

QStringList rows() {
    QCoreApplication::processEvents();
    return panel()->lines();
}

void trigger(CommandId id) {
    mainFrame()->action(id)->trigger();
}

// Backup Move, and the wait until the game has taken the request up: the list drops the move
// at once, before the game has gone back.
void backUp() {
    trigger(CommandId::BackupMove);
    QVERIFY(QTest::qWaitFor([] { return !requestPending(Request::TakeBack); }, PatienceMs));
}

// Types a move on the keyboard and Enter, as a player would.
void typeMove(const char* text) {
    QTest::keyClicks(view(), QString::fromLatin1(text));
    QTest::keyClick(view(), Qt::Key_Return);
}

// Waits until the list holds `count` half-moves and the human may move again.
bool waitForListedMoves(int count) {
    return QTest::qWaitFor(
        [count] {
            QCoreApplication::processEvents();
            return static_cast<int>(panel()->moves().size()) == count && engine().waitingForHuman &&
                   engine().entryStage == 0;
        },
        PatienceMs);
}

// What the list and the game show, for a failed wait.
QByteArray listAndGameState() {
    const EntryState state = entryState();
    return QStringLiteral("listed %1, waiting %2, stage %3, side %4, message \"%5\", status \"%6\"")
        .arg(panel()->moves().size())
        .arg(state.waitingForHuman)
        .arg(state.entryStage)
        .arg(state.sideToMove)
        .arg(view()->messageText(), mainFrame()->statusText())
        .toUtf8();
}

// Starts a game of two human players and types its first moves.
void startTwoPlayerGame(std::initializer_list<const char*> moves) {
    startGame("", 1, HumanAgainstHuman);
    QVERIFY(waitForHumanTurn());
    int count = 0;
    for (const char* move : moves) {
        typeMove(move);
        QVERIFY2(waitForListedMoves(++count), move);
    }
}

// Redo follows the game's state: it becomes enabled once the next taken-back move can be
// played, and greyed once there is none.
bool redoBecomes(bool enabled) {
    return QTest::qWaitFor(
        [enabled] { return mainFrame()->action(CommandId::RedoMove)->isEnabled() == enabled; },
        PatienceMs);
}

// The board picture as the view draws a stored position after a move: the same display
// operations into a picture of its own, stretched the way the view stretches.
QImage renderedAfterMove(int index) {
    BoardScene scene;
    {
        std::lock_guard lock(engine().displayMutex);
        const ShownMove& shown = engine().shownMoves[index];
        scene.pictureBoard = shown.pictureBoard;
        std::copy(shown.capturedList.begin(), shown.capturedList.end(), scene.capturedList.begin());
        scene.enteredFrom = shown.from;
        scene.enteredTo = shown.to;
        scene.checkingSquare = shown.checking < SquareCount ? shown.checking : OffBoardShown;
    }
    CDib board(BoardImageWidth, BoardImageHeight, 24);
    CDib captured(CapturedImageWidth, CapturedImageHeight, 24);
    QImage picture;
    {
        std::lock_guard lock(pictureMutex);
        PaintBoard(board);
        RedrawBoardPictures(board, captured, scene);
        picture =
            QImage(board.pixels, board.width, board.height, board.RowBytes(), QImage::Format_BGR888)
                .mirrored();
    }
    const ViewLayout& layout = view()->layout();
    QImage drawn(layout.boardWidth, layout.boardHeight, QImage::Format_RGB32);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, layout.boardWidth, layout.boardHeight), picture);
    return drawn;
}

QImage grabbedBoard() {
    view()->repaint();
    const ViewLayout& layout = view()->layout();
    return view()
        ->grab(QRect(0, 0, layout.boardWidth, layout.boardHeight))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Compares the board as the view shows it with the picture at goldenPath (written there
// instead when TRIVANE_UPDATE_GOLDEN is set).
void expectBoardLooksLike(const QString& goldenPath) {
    const QImage board = grabbedBoard();
    if (qEnvironmentVariableIsSet("TRIVANE_UPDATE_GOLDEN")) board.save(goldenPath);
    QCOMPARE(board, QImage(goldenPath).convertToFormat(QImage::Format_RGB32));
}

// The words of a text, so that texts laid out differently compare by what they say.
QStringList wordsOf(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Answers the puzzle dialog that the next command opens with puzzle `index`.
void choosePuzzle(int index) {
    QTimer::singleShot(0, [index] {
        CPuzzlesDialog* dialog = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    dialog = qobject_cast<CPuzzlesDialog*>(QApplication::activeModalWidget());
                    return dialog && dialog->isVisible();
                },
                PatienceMs))
            return;
        dialog->findChild<QListWidget*>(QStringLiteral("slotList"))->setCurrentRow(index);
        dialog->accept();
    });
}

} // namespace

class MoveListTest : public QObject {
    Q_OBJECT

private slots:
    // F6 and Shift+F6 move the keyboard focus between the board and the move list.
    void nextAndPreviousPaneMoveTheFocusBetweenBoardAndList() {
        mainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainFrame()));
        panel()->show();
        view()->setFocus();
        QTRY_VERIFY(view()->hasFocus());
        QTest::keyClick(mainFrame(), Qt::Key_F6);
        QTRY_VERIFY(panel()->table()->hasFocus());
        QTest::keyClick(mainFrame(), Qt::Key_F6, Qt::ShiftModifier);
        QTRY_VERIFY(view()->hasFocus());
        panel()->hide();
        QTest::keyClick(mainFrame(), Qt::Key_F6);
        QVERIFY(view()->hasFocus()); // a hidden list takes no focus
        panel()->show();
    }

    // Typed moves are listed in numbered pairs; Backup Move takes the last off, Redo plays it
    // again and is greyed once nothing is left to redo; a different move ends the redo.
    void listFollowsMovesTakeBacksAndRedo() {
        startGame("", 1, HumanAgainstHuman);
        QVERIFY(waitForHumanTurn());
        QCOMPARE(rows(), QStringList());
        QVERIFY(redoBecomes(false));
        typeMove("2b2-2b3");
        QVERIFY(waitForListedMoves(1));
        typeMove("3a4 2a4");
        QVERIFY(waitForListedMoves(2));
        typeMove("2c2-2c3");
        QVERIFY(waitForListedMoves(3));
        QCOMPARE(rows(), QStringList({"1. 2b2-2b3  3a4-2a4s", "2. 2c2-2c3"}));
        QCOMPARE(panel()->table()->item(0, 2)->toolTip(), QStringLiteral("Black's special move"));

        backUp();
        QVERIFY(waitForListedMoves(2));
        backUp();
        QVERIFY(waitForListedMoves(1));
        QCOMPARE(rows(), QStringList({"1. 2b2-2b3"}));
        QVERIFY(redoBecomes(true));
        QTest::keyClick(mainFrame(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(waitForListedMoves(2));
        QCOMPARE(rows(), QStringList({"1. 2b2-2b3  3a4-2a4s"}));
        QVERIFY(redoBecomes(true));
        trigger(CommandId::RedoMove);
        QVERIFY(waitForListedMoves(3));
        QCOMPARE(rows(), QStringList({"1. 2b2-2b3  3a4-2a4s", "2. 2c2-2c3"}));
        QVERIFY(redoBecomes(false));

        backUp();
        QVERIFY(waitForListedMoves(2));
        QVERIFY(redoBecomes(true));
        typeMove("2d2-2d3");
        QVERIFY(waitForListedMoves(3));
        QCOMPARE(rows(), QStringList({"1. 2b2-2b3  3a4-2a4s", "2. 2d2-2d3"}));
        QVERIFY(redoBecomes(false));

        // "Take back to here" on the first move.
        panel()->takeBackTo(0);
        QVERIFY(waitForListedMoves(1));
        QCOMPARE(rows(), QStringList({"1. 2b2-2b3"}));
    }

    // A capture that promotes and checks carries all three marks; the computer's reply is in
    // italics and says who played it.
    void marksOfTheMovesAndTheComputersReply() {
        startGame(PromotionPosition);
        typeMove("4c3-4d4");
        QVERIFY(waitForListedMoves(2));
        const QStringList listed = rows();
        QCOMPARE(listed.size(), 1);
        QVERIFY2(listed[0].startsWith("1. 4c3x4d4=Q+  "), qPrintable(listed[0]));
        QTableWidgetItem* reply = panel()->table()->item(0, 2);
        QVERIFY(reply->font().italic());
        QVERIFY(reply->toolTip().startsWith("Played by the computer"));
        QVERIFY(!panel()->table()->item(0, 1)->font().italic());
        QCOMPARE(panel()->table()->item(0, 1)->toolTip(),
                 QStringLiteral("Capture, Promotion to a queen, Check"));
    }

    // A take-back in a game against the computer removes its reply and the move before; a
    // quick restore and a puzzle start lists of their own, and Redo has nothing to play.
    void restoreAndPuzzleStartListsOfTheirOwn() {
        startGame("");
        trigger(CommandId::QuickSaveGame);
        typeMove("2b2-2b3");
        QVERIFY(waitForListedMoves(2));
        backUp();
        QVERIFY(waitForListedMoves(0));
        QVERIFY(redoBecomes(true));
        typeMove("2b2-2b3");
        QVERIFY(waitForListedMoves(2));
        QCOMPARE(rows().size(), 1);

        trigger(CommandId::QuickRestoreGame);
        QVERIFY(waitForListedMoves(0));
        QCOMPARE(rows(), QStringList());
        QVERIFY(redoBecomes(false));

        typeMove("2b2-2b3");
        QVERIFY(waitForListedMoves(2));
        choosePuzzle(2);
        trigger(CommandId::PlayPuzzle);
        QVERIFY(QTest::qWaitFor([] { return engine().puzzleGame == 1; }, PatienceMs));
        QVERIFY(waitForListedMoves(0));
        QCOMPARE(rows(), QStringList());
        QVERIFY(redoBecomes(false));
    }

    // While a level-11 search runs, a click on an earlier move shows the position stored after
    // it, its move marked, and says so; Right steps on, End returns to the game's own picture.
    void reviewShowsTheStoredPositionWhileTheComputerThinks() {
        // Two players type the first moves; then the computer takes Black at level 11.
        startTwoPlayerGame({"2b2-2b3", "3a4-2a4"});
        std::array<std::uint8_t, SquareCount> afterFirst;
        {
            std::lock_guard lock(engine().displayMutex);
            afterFirst = engine().shownMoves[0].pictureBoard;
        }
        GameSettings settings = gameSettings();
        settings.level = 11;
        settings.white = Player::Human;
        settings.black = Player::Computer;
        setGameSettings(settings);
        typeMove("2c2-2c3");
        QVERIFY(QTest::qWaitFor([] { return searchProgress().thinking; }, PatienceMs));
        QVERIFY(QTest::qWaitFor([] { return panel()->moves().size() == 3; }, PatienceMs));
        const QImage game = grabbedBoard();

        QTableWidget* table = panel()->table();
        table->scrollToItem(table->item(0, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(0, 1)).center());
        QCOMPARE(view()->reviewedMove(), 0);
        QVERIFY(searchProgress().thinking);
        view()->repaint();
        QCOMPARE(grabbedBoard(), renderedAfterMove(0));
        expectBoardLooksLike(QStringLiteral(TRIVANE_APP_TEST_DATA_DIR "/review-after-first.png"));
        if (QTest::currentTestFailed()) return;
        QVERIFY(grabbedBoard() != game);
        // The first move's picture has its pawn on 2b3 and none on 2b2.
        QCOMPARE(afterFirst[square("2b2")], NoPicture);
        QVERIFY(afterFirst[square("2b3")] != NoPicture);
        // A click on the board changes nothing while a position is reviewed.
        const QString message = view()->messageText();
        clickSquare(square("2a2"));
        QCoreApplication::processEvents();
        QCOMPARE(view()->messageText(), message);

        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(view()->reviewedMove(), 1);
        QCOMPARE(grabbedBoard(), renderedAfterMove(1));
        QTest::keyClick(table, Qt::Key_End);
        QCOMPARE(view()->reviewedMove(), -1);
        QCOMPARE(grabbedBoard(), game);
        QTest::keyClick(table, Qt::Key_Home);
        QCOMPARE(view()->reviewedMove(), 0);
        QTest::keyClick(table, Qt::Key_Escape);
        QCOMPARE(view()->reviewedMove(), -1);
        QVERIFY(searchProgress().thinking);

        settings.level = 1;
        setGameSettings(settings);
        trigger(CommandId::ComputerMoveNow);
        QVERIFY(waitForListedMoves(4));
    }

    // The review's message names the move it shows, and the area shows it in place of the
    // game's message.
    void reviewSaysWhatItShows() {
        startTwoPlayerGame({"2b2-2b3", "3a4-2a4", "2c2-2c3"});
        const QImage game = view()->grab(view()->messageRect()).toImage();
        panel()->review(0);
        QCOMPARE(view()->reviewText(),
                 QStringLiteral("Showing the position after 1. 2b2-2b3 — End returns to the game"));
        view()->repaint();
        QVERIFY(view()->grab(view()->messageRect()).toImage() != game);
        panel()->review(1);
        QCOMPARE(view()->reviewText(), QStringLiteral("Showing the position after 1. … 3a4-2a4s — "
                                                      "End returns to the game"));
        panel()->review(2); // the newest move is the game itself
        QCOMPARE(view()->reviewedMove(), -1);
        view()->repaint();
        QCOMPARE(view()->grab(view()->messageRect()).toImage(), game);
    }

    // A typed move explains and refuses as the two clicks do: a square that is not a
    // destination, and a piece of the other side, leave the same messages and play nothing.
    void typedMovesExplainAndRefuseAsTheMouse() {
        const struct {
            const char* from;
            const char* to;
        } cases[] = {{"2b2", "2b4"}, {"3b3", "3b2"}, {"1c1", "1c2"}};
        for (const auto& move : cases) {
            startGame("");
            clickSquare(square(move.from));
            clickSquare(square(move.to));
            QCoreApplication::processEvents();
            const QString byMouse = view()->messageText();
            const std::uint8_t stageByMouse = engine().entryStage;
            startGame("");
            typeMove((std::string(move.from) + "-" + move.to).c_str());
            QCoreApplication::processEvents();
            QCOMPARE(view()->messageText(), byMouse);
            QCOMPARE(engine().entryStage.load(), stageByMouse);
            QCOMPARE(panel()->moves().size(), std::size_t(0));
        }
        // A text that is no move says how to type one.
        typeMove("2b2-");
        QCoreApplication::processEvents();
        QVERIFY(view()->messageText().contains("2b2-2b3"));
        // A typed move plays as a clicked one, with the plane a rook now moves in.
        startGame("R1d1 K1a1\n k4a4");
        typeMove("1d1-3d1");
        QCoreApplication::processEvents();
        QVERIFY(view()->messageText().startsWith("When you move a rook or queen straight "
                                                 "vertically"));
        QVERIFY(waitForListedMoves(2));
        // Typed while the list has the focus, a move goes to the window all the same.
        panel()->table()->setFocus();
        QTest::keyClicks(panel()->table(), QStringLiteral("1a1-1b1"));
        QTest::keyClick(panel()->table(), Qt::Key_Return);
        QVERIFY(waitForListedMoves(4));
        QVERIFY(rows()[1].startsWith("2. 1a1-1b1"));
    }

    // The question comes only when something would be lost: not for a fresh game, nor right
    // after a save; Cancel keeps the game, Discard throws it away, "Don't ask again" is kept.
    void discardQuestionOnlyWhenSomethingWouldBeLost() {
        startGame("", 1, HumanAgainstHuman);
        askBeforeDiscard(true);
        QVERIFY(!controller()->gameIsUnsaved());
        trigger(CommandId::NewGame); // nothing played: no question
        QVERIFY(waitForHumanTurn());
        typeMove("2b2-2b3");
        QVERIFY(waitForListedMoves(1));
        QVERIFY(controller()->gameIsUnsaved());

        auto answered = answerMessageBoxes({[](QMessageBox& box) {
            QCOMPARE(box.text(), QStringLiteral("Discard the game in progress?"));
            QStringList texts;
            for (QAbstractButton* button : box.buttons()) texts << button->text();
            QVERIFY(texts.contains("Save…") && texts.contains("Discard") &&
                    texts.contains("Cancel"));
            QVERIFY(box.checkBox() && box.checkBox()->text() == "Don't ask again");
            clickButton(box, "Cancel");
        }});
        trigger(CommandId::NewGame);
        QCOMPARE(*answered, 1);
        QCOMPARE(panel()->moves().size(), std::size_t(1));

        // Saved, the game is kept: restoring asks nothing.
        trigger(CommandId::QuickSaveGame);
        QVERIFY(!controller()->gameIsUnsaved());
        trigger(CommandId::QuickRestoreGame);
        QVERIFY(waitForListedMoves(0));
        // A move taken back again loses nothing either.
        QVERIFY(waitForHumanTurn());
        typeMove("3a4-2a4");
        QVERIFY(waitForListedMoves(1));
        backUp();
        QVERIFY(waitForListedMoves(0));
        QVERIFY(!controller()->gameIsUnsaved());

        typeMove("3a4-2a4");
        QVERIFY2(waitForListedMoves(1), listAndGameState().constData());
        answered = answerMessageBoxes({[](QMessageBox& box) {
            box.checkBox()->setChecked(true);
            clickButton(box, "Discard");
        }});
        trigger(CommandId::DemonstrationGame);
        QCOMPARE(*answered, 1);
        QVERIFY(QTest::qWaitFor([] { return engine().demonstrationGame == 1; }, PatienceMs));
        // Not asked again, also in a later run: the choice is in trivane.ini.
        QVERIFY(QTest::qWaitFor([] { return panel()->moves().size() >= 1; }, PatienceMs));
        QVERIFY(controller()->gameIsUnsaved());
        startGame("");
        QCOMPARE(panel()->moves().size(), std::size_t(0));
        QFile ini(QDir(testDataDirectory()).filePath("trivane.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("askBeforeDiscard=false"));
        askBeforeDiscard(false);
    }

    // Save Game Record writes the game; Open Game Record replays it and goes on from its last
    // move with its move list, into which a take-back reaches; a tampered record is refused
    // with its line, and the game in progress goes on.
    void gameRecordsRoundTripThroughTheWindow() {
        startTwoPlayerGame({"2b2-2b3", "3a4-2a4", "2c2-2c3"});
        const std::string position = positionText();
        const QStringList listed = rows();
        const QString path = QDir(testDataDirectory()).filePath("game.txt");
        QVERIFY(!controller()->saveGameRecordTo(path).has_value());
        QVERIFY(!controller()->gameIsUnsaved());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(written.startsWith("Trivane game record 1: White human, Black human"));

        startGame("", 1, HumanAgainstHuman);
        QVERIFY(waitForListedMoves(0));
        QVERIFY(!controller()->openGameRecordFrom(path).has_value());
        QVERIFY(waitForListedMoves(3));
        QCOMPARE(rows(), listed);
        QCOMPARE(positionText(), position);
        QVERIFY(!controller()->gameIsUnsaved());

        const QString tamperedPath = QDir(testDataDirectory()).filePath("tampered.txt");
        QFile tampered(tamperedPath);
        QVERIFY(tampered.open(QIODevice::WriteOnly));
        tampered.write(QByteArray(written).replace("2c2-2c3", "2c2-2c4"));
        tampered.close();
        const std::optional<QString> refusal = controller()->openGameRecordFrom(tamperedPath);
        QVERIFY(refusal.has_value());
        QVERIFY2(refusal->contains("line 5") && refusal->contains("2c2-2c4"), qPrintable(*refusal));
        QVERIFY(waitForListedMoves(3));
        QCOMPARE(rows(), listed);
        QCOMPARE(positionText(), position);

        backUp();
        QVERIFY(waitForListedMoves(2));
        QCOMPARE(rows(), QStringList({"1. 2b2-2b3  3a4-2a4s"}));
    }

    // A record that trivane-cli selfplay wrote opens to the position and the status line that
    // trivane-cli replay reaches from it (tests/cli's replay_selfplay case pins that output).
    void selfplayRecordOpensToWhereReplayEnds() {
        const QString data = QStringLiteral(TRIVANE_APP_TEST_DATA_DIR "/../../cli/data/");
        QFile replayed(data + "replay_selfplay.out");
        QVERIFY(replayed.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(replayed.readAll()).split('\n');
        QVERIFY(lines.size() >= 3);
        startGame("", 1, HumanAgainstHuman);
        QVERIFY(!controller()->openGameRecordFrom(data + "record_selfplay.txt").has_value());
        QVERIFY(waitForListedMoves(14));
        QTRY_VERIFY_WITH_TIMEOUT(entryState().gameEnded, PatienceMs);
        QCOMPARE(wordsOf(QString::fromStdString(positionText())),
                 wordsOf(lines[0] + ' ' + lines[1]));
        QVERIFY(lines[2].startsWith("status line: "));
        QTRY_VERIFY_WITH_TIMEOUT(mainFrame()->statusText().startsWith(lines[2].mid(13)),
                                 PatienceMs);
    }

    // At the start size and maximized, with the panel open, the board keeps its 3:4 shape and
    // no part of it lies under the panel.
    void boardKeepsItsShapeBesidePanel() {
        startGame("");
        QVERIFY(panel()->isVisible());
        for (bool maximized : {false, true}) {
            if (maximized)
                mainFrame()->showMaximized();
            else
                mainFrame()->resize(InitialWindowPlacement.size());
            if (maximized)
                QVERIFY(QTest::qWaitFor([] { return mainFrame()->isMaximized(); }, PatienceMs));
            QCoreApplication::processEvents();
            mainFrame()->layout()->activate();
            view()->repaint();
            const ViewLayout& layout = view()->layout();
            QVERIFY(std::abs(layout.boardWidth * 4 - layout.boardHeight * 3) < 4);
            const QRect board(view()->mapTo(mainFrame(), QPoint(0, 0)),
                              QSize(layout.boardWidth, layout.boardHeight));
            QVERIFY(!board.intersects(panel()->geometry()));
            QVERIFY(layout.boardWidth + layout.sideWidth <= view()->width());
            QVERIFY(layout.boardWidth > 0 && layout.sideWidth > 0);
            if (qEnvironmentVariableIsSet("TRIVANE_SCREENSHOTS"))
                mainFrame()->grab().save(
                    qEnvironmentVariable("TRIVANE_SCREENSHOTS") +
                    (maximized ? "/movelist-maximized.png" : "/movelist-default.png"));
        }
        mainFrame()->showNormal();
        mainFrame()->resize(InitialWindowPlacement.size());
    }

    // The window keeps its place and the panel's state in trivane.ini.
    void windowKeepsItsPlaceAndPanels() {
        panel()->hide();
        QVERIFY(!mainFrame()->storeWindowState().has_value());
        panel()->show();
        QFile ini(QDir(testDataDirectory()).filePath("trivane.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray text = ini.readAll();
        QVERIFY(text.contains("[window]"));
        QVERIFY(text.contains("geometry="));
        QVERIFY(text.contains("[options]"));
        QVERIFY(mainFrame()->restoreState(QByteArray::fromBase64(
            readWindowSetting(ini.fileName(), "window", "state").toLatin1())));
        QVERIFY(!panel()->isVisibleTo(mainFrame()));
        panel()->show();
    }
};

int main(int argc, char** argv) {
    MoveListTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_movelist.moc"

// Move entry through real mouse events sent to the view.
#include <QAction>
#include <QTest>

#include "app/commands.h"
#include "app/entrytexts.h"
#include "app/mainframe.h"
#include "app/trivaneview.h"
#include "board/geometry.h"
#include "board/position.h"
#include "display/boardpicture.h"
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

constexpr const char* BishopPosition = "B1d2 K1c1 P1a4\n k4b4 p4d1";
constexpr const char* RookPosition = "R1d1 K1c1 P1a4\n k4b4 p4a1";

QString shown(const char* source) {
    return entrytexts::entryText(source);
}

bool highlighted(int square) {
    std::lock_guard lock(pictureMutex);
    return IsTarget(boardScene, square);
}

int highlightCount() {
    std::lock_guard lock(pictureMutex);
    return boardScene.targetCount;
}

QString message() {
    QCoreApplication::processEvents();
    return view()->messageText();
}

// Waits until the game has played a move (the human's and, against the computer, its reply)
// and waits for the human again.
bool waitForMovePlayed(const std::string& before) {
    return QTest::qWaitFor([&] { return positionText() != before; }, PatienceMs) &&
           waitForHumanTurn();
}

} // namespace

class MoveEntryTest : public QObject {
    Q_OBJECT

private slots:
    // A White bishop with moves: its text with the help suffix, its destinations, stage 1;
    // the second click (with either button) plays the move through the game thread.
    void bishopClickThenDestinationPlaysTheMove_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button") << Qt::RightButton;
    }
    void bishopClickThenDestinationPlaysTheMove() {
        QFETCH(Qt::MouseButton, button);
        startGame(BishopPosition);
        clickSquare(square("1d2"), button);
        QCOMPARE(message(), shown(entrytexts::Bishop) + shown(entrytexts::HelpSuffix));
        QCOMPARE(int(engine().entryStage), 1);
        QCOMPARE(int(view()->entryFrom()), square("1d2"));
        QCOMPARE(highlightCount(), 8);
        QVERIFY(highlighted(square("1c3")));
        QVERIFY(highlighted(square("3d4")));

        const std::string before = positionText();
        clickSquare(square("1c3"), button);
        QVERIFY(waitForMovePlayed(before));
        QVERIFY(positionText().find("B1c3") != std::string::npos);
        QVERIFY(mainFrame()->progressText().contains(QStringLiteral("Last move")));
    }

    // A Black piece while White is to move: explained and highlighted, but no entry; a click
    // on one of its highlighted squares says "wrong side".
    void blackPieceWhileWhiteMovesIsOnlyExplained() {
        startGame(BishopPosition);
        clickSquare(square("4b4"));
        QCOMPARE(message(), shown(entrytexts::King) + shown(entrytexts::HelpSuffix));
        QCOMPARE(int(engine().entryStage), 0);
        QVERIFY(highlighted(square("3b4")));

        clickSquare(square("3b4"));
        QCOMPARE(message(), shown(entrytexts::WrongSide));
        QCOMPARE(int(engine().entryStage), 0);
    }

    // The rook in the corner of the standard position cannot move at all.
    void completelyBlockedPieceSaysSo() {
        startGame("");
        clickSquare(square("1a1"));
        QCOMPARE(message(), shown(entrytexts::Blocked));
        QCOMPARE(int(engine().entryStage), 0);
        QCOMPARE(highlightCount(), 0);
    }

    // After a rook's straight move up a level the horizontal plane is explained; a sideways
    // move explains the side plane.
    void rookStraightMoveExplainsItsNewPlane_data() {
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("plane");
        QTest::newRow("up a level") << QStringLiteral("2d1") << 0;
        QTest::newRow("forwards") << QStringLiteral("1d3") << 1;
    }
    void rookStraightMoveExplainsItsNewPlane() {
        QFETCH(QString, to);
        QFETCH(int, plane);
        startGame(RookPosition);
        clickSquare(square("1d1"));
        QVERIFY(message().startsWith(shown(entrytexts::RookModeLines[0])));
        const std::string before = positionText();
        clickSquare(square(qPrintable(to)));
        QCOMPARE(view()->messageText(), shown(entrytexts::PlaneAfterMove[plane]));
        QVERIFY(waitForMovePlayed(before));
    }

    // A rook chosen first, then by a second click the king, which moves one step: no plane.
    void kingChosenAfterARookExplainsNoPlane() {
        startGame(RookPosition);
        clickSquare(square("1d1"));
        clickSquare(square("1c1"));
        QCOMPARE(message(), shown(entrytexts::King) + shown(entrytexts::HelpSuffix));
        QCOMPARE(int(engine().entryStage), 1);
        const std::string before = positionText();
        clickSquare(square("2c1"));
        QCOMPARE(view()->messageText(), QString());
        QVERIFY(waitForMovePlayed(before));
        QVERIFY(positionText().find("K2c1") != std::string::npos);
    }

    // A second click on no square drops the selection.
    void secondClickOffTheBoardClearsTheSelection() {
        startGame(BishopPosition);
        clickSquare(square("1d2"));
        QCOMPARE(int(engine().entryStage), 1);
        const ViewLayout& layout = view()->layout();
        QTest::mouseClick(view(), Qt::LeftButton, {},
                          QPoint(layout.boardWidth + layout.sideWidth / 2, layout.halfHeight / 2));
        QCOMPARE(int(engine().entryStage), 0);
        QCOMPARE(highlightCount(), 0);
    }

    // A click on an empty square that is no destination drops what the click before showed:
    // the marks, the piece's text and the entry go together, so a former destination clicked
    // next moves nothing.
    void emptySquareDropsTheSelection() {
        startGame("");
        const QImage unselected = view()->boardPicture();
        clickSquare(square("2c2"));
        QCOMPARE(int(engine().entryStage), 1);
        QVERIFY(view()->boardPicture() != unselected);
        clickSquare(square("1a3"));
        QCOMPARE(int(engine().entryStage), 0);
        QCOMPARE(view()->boardPicture(), unselected);
        QCOMPARE(message(), shown(entrytexts::Instructions));

        const std::string before = positionText();
        clickSquare(square("2c3"));
        QCOMPARE(int(engine().entryStage), 0);
        QCOMPARE(view()->boardPicture(), unselected);
        QTest::qWait(1500); // longer than the game thread's look at the entry
        QCOMPARE(positionText(), before);
    }

    // A blocked piece is marked with its text; a click on an empty square takes both away.
    void emptySquareAfterABlockedPieceClearsItsMarks() {
        startGame("");
        const QImage unselected = view()->boardPicture();
        clickSquare(square("1a1"));
        QCOMPARE(message(), shown(entrytexts::Blocked));
        QVERIFY(view()->boardPicture() != unselected);
        clickSquare(square("1b3"));
        QCOMPARE(int(engine().entryStage), 0);
        QCOMPARE(view()->boardPicture(), unselected);
        QCOMPARE(message(), shown(entrytexts::Instructions));
    }

    // A press on a pawn, a drag to its destination and the release there play the move; a
    // press and release on the same square is an ordinary first click.
    void dragFromPawnToDestinationPlaysTheMove() {
        startGame("");
        const QPoint from = pointOfSquare(square("2a2"));
        const QPoint to = pointOfSquare(square("2a3"));
        QTest::mouseClick(view(), Qt::LeftButton, {}, from);
        QCOMPARE(int(engine().entryStage), 1);
        const std::string before = positionText();
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view(), to);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
        QVERIFY(waitForMovePlayed(before));
        QVERIFY(positionText().find("P2a3") != std::string::npos);
    }

    // A click while an entered move waits for the game thread rewrites nothing: the move
    // played is the one entered.
    void clickWhileMoveIsPendingKeepsTheEnteredMove() {
        startGame(BishopPosition);
        clickSquare(square("1d2"));
        QCOMPARE(int(engine().entryStage), 1);
        // Entered as the second click does, but without waking the game thread, so that the
        // move is still pending at the next click.
        engine().enteredFrom = static_cast<std::uint8_t>(square("1d2"));
        engine().enteredTo = static_cast<std::uint8_t>(square("1c3"));
        engine().entryStage = 2;
        clickSquare(square("2c2"));
        QVERIFY(QTest::qWaitFor([] { return positionText().find("B1c3") != std::string::npos; },
                                PatienceMs));
        QVERIFY(positionText().find("B2c2") == std::string::npos);
        QVERIFY(waitForHumanTurn());
    }

    // H bands the hinted move's two squares and names it; a click takes it away. The hint is
    // the move the game thread found for the human.
    void hintBandsTheMoveAndAClickClearsIt() {
        startGame("", 2);
        QAction* hint = mainFrame()->action(CommandId::ShowHint);
        QTRY_VERIFY(hint->isEnabled());
        const QImage before = view()->boardPicture();
        mainFrame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainFrame()));
        QTest::keyClick(mainFrame(), Qt::Key_H);
        QVERIFY(QTest::qWaitFor([] { return view()->hintShown(); }, PatienceMs));

        const HintMove move = shownHint();
        QVERIFY(move.from < SquareCount && move.to < SquareCount);
        QList<int> banded;
        for (int s = 0; s < SquareCount; ++s)
            if (view()->squareBanded(s)) banded << s;
        QCOMPARE(banded, QList<int>({std::min<int>(move.from, move.to),
                                     std::max<int>(move.from, move.to)}));
        QString text = QString::fromLatin1(squareText(move.from)) + QLatin1Char('-');
        text += QString::fromLatin1(squareText(move.to));
        QCOMPARE(message(), QStringLiteral("Hint: ") + text);
        QVERIFY(view()->boardPicture() != before);

        // A click on the empty destination clears the bands and plays nothing.
        const std::string position = positionText();
        clickSquare(move.to);
        QVERIFY(!view()->hintShown());
        for (int s = 0; s < SquareCount; ++s) QVERIFY(!view()->squareBanded(s));
        QCOMPARE(shownHint().from, NoSquare);
        QVERIFY(!message().startsWith(QStringLiteral("Hint:")));
        QCOMPARE(view()->boardPicture(), before);
        QCOMPARE(positionText(), position);
    }
};

int main(int argc, char** argv) {
    MoveEntryTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_moveentry.moc"

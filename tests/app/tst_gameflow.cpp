// What a player meets around the moves, through real events sent to the window: Stop and
// Continue, a change of players, the end of a game, puzzles and promotion.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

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

// Mate in one for White: 1c4-1c1.
constexpr const char* QueenMateInOne = "Q1c4 K1a3\n k1a1";
// White to move is checkmated.
constexpr const char* WhiteMated = "K1a1\n _q1c1 k1a3";
// White to move is stalemated.
constexpr const char* WhiteStalemated = "K1a1\n q2b2 k4d4";
// Neither side can mate.
constexpr const char* LoneKings = "K1a1\n k4d4";
// The White pawn promotes with 4b3-4b4.
constexpr const char* PawnBeforePromotion = "K1a1 P4b3\n k3d1";

// Longer than the game thread's look at its flags: what has not happened by then does not.
constexpr int LongerThanALook = 1500;

QString shown(const char* source) {
    return entrytexts::entryText(source);
}

QString shownGameText(const char* source) {
    return QCoreApplication::translate(GameTextContext, source);
}

QString message() {
    QCoreApplication::processEvents();
    return view()->messageText();
}

void trigger(CommandId id) {
    mainFrame()->action(id)->trigger();
}

bool statusShows(const QString& text) {
    return QTest::qWaitFor([&] { return mainFrame()->statusText().contains(text); }, PatienceMs);
}

// Waits until the game thread waits with `side` to move.
bool waitForWaitingSide(int side) {
    return QTest::qWaitFor(
        [side] {
            return engine().waitingForHuman && engine().entryStage == 0 &&
                   engine().sideToMove == side;
        },
        PatienceMs);
}

void enterMove(const char* from, const char* to) {
    clickSquare(square(from));
    QCOMPARE(int(engine().entryStage), 1);
    clickSquare(square(to));
}

} // namespace

class GameFlowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // Each test leaves the computer free and the players as most tests want them.
        engine().setFlag(engine().stopRequest, 0);
        engine().demonstrationGame = 0;
        engine().puzzleGame = 0;
    }

    // Stop holds the computer, not the human: the human's move is played, the computer's turn
    // waits and says so, and Continue lets the computer answer.
    void stopHoldsTheComputerAndContinueResumesIt() {
        startGame("");
        trigger(CommandId::StopComputer);
        QVERIFY(statusShows(QStringLiteral("Stopped")));
        enterMove("2b2", "2b3");
        QVERIFY(waitForWaitingSide(Black));
        QVERIFY(positionText().find("P2b3") != std::string::npos);
        // The status line reaches the window through a queued call, after the wait has begun.
        QTRY_VERIFY_WITH_TIMEOUT(
            mainFrame()->statusText().startsWith(QStringLiteral("Black's (computer's) move")),
            PatienceMs);
        QVERIFY(mainFrame()->statusText().contains(QStringLiteral("Stopped")));
        const std::string stopped = positionText();
        QTest::qWait(LongerThanALook);
        QCOMPARE(positionText(), stopped);
        QCOMPARE(int(engine().sideToMove), int(Black));

        trigger(CommandId::ContinueComputer);
        QVERIFY(waitForWaitingSide(White));
        QVERIFY(positionText() != stopped);
        QTRY_VERIFY_WITH_TIMEOUT(!mainFrame()->statusText().contains(QStringLiteral("Stopped")),
                                 PatienceMs);
    }

    // Continue on the human's turn only ends the stop: the human keeps the turn.
    void continueOnTheHumansTurnKeepsIt() {
        startGame("");
        const std::string before = positionText();
        trigger(CommandId::StopComputer);
        QVERIFY(statusShows(QStringLiteral("Stopped")));
        trigger(CommandId::ContinueComputer);
        QVERIFY(QTest::qWaitFor(
            [] { return !mainFrame()->statusText().contains(QStringLiteral("Stopped")); },
            PatienceMs));
        QTest::qWait(LongerThanALook);
        QCOMPARE(positionText(), before);
        QCOMPARE(int(engine().sideToMove), int(White));
        QVERIFY(engine().waitingForHuman);
    }

    // Giving the side to move to the computer during its wait makes the computer move.
    void theComputerMovesOnceItIsGivenTheSideToMove() {
        startGame("");
        const std::string before = positionText();
        GameSettingsTexts settings = gameSettingsTexts();
        settings.players = ComputerAgainstHuman;
        setGameSettingsTexts(settings);
        QVERIFY(waitForWaitingSide(Black));
        QVERIFY(positionText() != before);
        // Compared by its start, so that a failure shows the line the window has instead; the
        // computer's first move may give check (1a2-3a4), which the line then says first.
        const QString expected = QStringLiteral("Black's (your) move");
        const auto turn = [] {
            QString status = mainFrame()->statusText();
            const QString check = shownGameText(CheckStatusPiece);
            if (status.startsWith(check)) status.remove(0, check.size());
            return status;
        };
        QTRY_COMPARE_WITH_TIMEOUT(turn().left(expected.size()), expected, PatienceMs);
    }

    // An ended game says so in the message area, whoever is to move, and keeps saying so
    // after a click on an empty square.
    void theEndOfTheGameIsSaid_data() {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("stalemate") << QString(WhiteStalemated) << shownGameText(WhiteStalematedText)
                                   << shownGameText(DrawMessage);
        QTest::newRow("draw") << QString(LoneKings) << shownGameText(NoMateDrawText)
                              << shownGameText(DrawMessage);
        QTest::newRow("checkmate")
            << QString(WhiteMated) << shownGameText(WhiteMatedText) << shownGameText(MatedMessage);
    }
    void theEndOfTheGameIsSaid() {
        QFETCH(QString, position);
        QFETCH(QString, status);
        QFETCH(QString, said);
        startGame(position.toStdString());
        QVERIFY(statusShows(status));
        QVERIFY(QTest::qWaitFor([&] { return message() == said; }, PatienceMs));
        QTest::qWait(100); // anything queued for the message area has arrived
        QCOMPARE(message(), said);
        clickSquare(square("3c3"));
        QCOMPARE(message(), said);
    }

    // The mated king tells "you" that you are mated only when you are the mated side.
    void theMatedKingNamesTheMatedSide() {
        startGame(WhiteMated);
        QVERIFY(statusShows(shownGameText(WhiteMatedText)));
        clickSquare(square("1a1"));
        QCOMPARE(message(), shown(entrytexts::Mated));

        startGame(QueenMateInOne);
        enterMove("1c4", "1c1");
        QVERIFY(statusShows(shownGameText(BlackMatedText)));
        QVERIFY(
            QTest::qWaitFor([] { return message() == shownGameText(MatedMessage); }, PatienceMs));
        clickSquare(square("1a1"));
        QCOMPARE(message(), shown(entrytexts::SideMated[Black]));
    }

    // A puzzle chosen in its dialog shows its goal, at its start and when nothing is selected.
    void aPuzzleShowsItsDescription() {
        QTimer::singleShot(0, [] {
            auto* list = QApplication::activeModalWidget()->findChild<QListWidget*>("slotList");
            QVERIFY(list);
            const QRect line = list->visualItemRect(list->item(0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
        });
        trigger(CommandId::PlayPuzzle);
        QVERIFY(waitForWaitingSide(White));
        const QString goal = shownGameText(builtInPuzzles[0].description);
        QVERIFY(QTest::qWaitFor([&] { return message() == goal; }, PatienceMs));
        clickSquare(square("1d1"));
        QVERIFY(message() != goal);
        clickSquare(square("3b3"));
        QCOMPARE(message(), goal);
    }

    // A pawn that reaches the last row is said to have become a queen.
    void aPromotionIsSaid() {
        startGame(PawnBeforePromotion);
        enterMove("4b3", "4b4");
        QVERIFY(waitForWaitingSide(White));
        QVERIFY(positionText().find("Q4b4") != std::string::npos);
        QCOMPARE(message(), shownGameText(WhitePromotedMessage));
    }
};

int main(int argc, char** argv) {
    GameFlowTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_gameflow.moc"

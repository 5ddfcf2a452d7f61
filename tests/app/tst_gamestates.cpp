// A short game against the computer played by clicks, and pictures of the window in the three
// states a player must be able to read: in check (the checking knight striped), the computer
// stopped after the human's move, and checkmate. Black's only move in between makes the game
// the same every time.
#include <QAction>
#include <QTest>

#include "app/mainframe.h"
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

// White to move is in check from the knight on 1c4 and takes it with the queen; Black's king
// then has one move, 1b1-1a1, and 1c4-1c1 mates.
constexpr const char* KnightCheck = "Q1d4 K1a3 R2d1\n k1b1 n1c4";

bool waitForWaitingSide(int side) {
    return QTest::qWaitFor(
        [side] {
            return engine().waitingForHuman && engine().entryStage == 0 &&
                   engine().sideToMove == side;
        },
        PatienceMs);
}

bool statusStartsWith(const QString& text) {
    return QTest::qWaitFor([&] { return mainFrame()->statusText().startsWith(text); }, PatienceMs);
}

void enterMove(const char* from, const char* to) {
    clickSquare(square(from));
    QCOMPARE(int(engine().entryStage), 1);
    clickSquare(square(to));
}

} // namespace

class GameStatesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { mainFrame()->resize(InitialWindowPlacement.size()); }

    void checkStopAndCheckmateLookAsTheirGoldenPictures() {
        startGame(KnightCheck);
        QVERIFY(statusStartsWith(QStringLiteral("Check, White's (your) move")));
        expectWindowLooksLike(QStringLiteral(TRIVANE_APP_TEST_DATA_DIR "/state-in-check.png"));

        mainFrame()->action(CommandId::StopComputer)->trigger();
        enterMove("1d4", "1c4");
        QVERIFY(waitForWaitingSide(Black));
        QVERIFY(statusStartsWith(QStringLiteral("Black's (computer's) move .  Stopped")));
        QTest::qWait(1500); // the computer stays stopped
        QCOMPARE(int(engine().sideToMove), int(Black));
        expectWindowLooksLike(QStringLiteral(TRIVANE_APP_TEST_DATA_DIR "/state-stopped.png"));

        mainFrame()->action(CommandId::ContinueComputer)->trigger();
        QVERIFY(waitForWaitingSide(White));
        QVERIFY(positionText().find("k1a1") != std::string::npos);
        enterMove("1c4", "1c1");
        QVERIFY(statusStartsWith(QStringLiteral("Checkmate, WHITE wins")));
        QVERIFY(QTest::qWaitFor(
            [] { return view()->messageText() == QStringLiteral("Checkmate, game over"); },
            PatienceMs));
        expectWindowLooksLike(QStringLiteral(TRIVANE_APP_TEST_DATA_DIR "/state-game-over.png"));
    }
};

int main(int argc, char** argv) {
    GameStatesTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_gamestates.moc"

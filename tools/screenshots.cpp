// trivane_screenshots OUTDIR: the pictures of the README and the AppStream data, taken of the
// real window under the offscreen platform with a temporary data directory, moves entered by
// real mouse clicks. Run by scripts/screenshots, which writes them into docs/:
//
//   screenshot.png           the window at the start of a game
//   screenshot-selected.png  a White knight clicked: its explanation, its destinations banded
//                            and its movement illustrated in the lower right
//   screenshot-game.png      a game of two players after twelve half-moves, pieces captured
//   screenshot-help.png      the help window with "Rook In Frontal Mode" chosen
//
// The steps run as a Qt Test object so that a step that goes wrong (a click that picks no
// piece, a move the game refuses) ends the program with a failure instead of a wrong picture.
#include <QAction>
#include <QListWidget>
#include <QSize>
#include <QTest>

#include <cstdio>
#include <string>

#include "app/commands.h"
#include "dialogs/helpwindow.h"
#include "game/frontend.h"
#include "tests/app/window_fixture.h"

using namespace trivane;
using namespace trivane::testing;

namespace {

constexpr const char* TwoHumans = "White human      Black human";

// The opening of a game the computer played against itself at level 5: the White queen takes
// a bishop, the queens are exchanged, and a knight takes the White queen back.
constexpr const char* GameMoves[] = {
    "2d2-2d3", "4c3-4d1", "2d1-2d2", "4c4-4c1", "2b2-2b3", "3d3-4c3",
    "1b2-1c4", "4a3-2a1", "1b1-2a1", "4a4-4a2", "2a1-4c1", "4b3-4c1",
};

// The position after them, White to move: White has lost its queen and a pawn, Black its
// queen and a bishop.
constexpr const char* GameEnd =
    "B1d2 B1a2 N1c2 N1c4 R1a1 R1d1 K1c1 P2a2 P2b3 P2c2 P2d3 P2b1 P2c1 P2d2 \n"
    "b4d3 n4d1 n4c1 _r4a2 r4d4 k4b4 p3a3 p3b3 p3c3 p4c3 p3a4 p3b4 p3c4 p3d4 ";

// The window's size for the pictures of play: half as large again as the size it opens with,
// so that the bands of the destinations show.
constexpr QSize LargerWindowSize(945, 690);

// The help topic shown, and the help window's size: the illustration about half as wide as high,
// as the cube is drawn.
constexpr int ShownHelpTopic = 12;
constexpr QSize HelpWindowSize(820, 560);

QString outputDirectory;

void save(const QImage& picture, const char* name) {
    const QString path = outputDirectory + QLatin1Char('/') + QLatin1String(name);
    QVERIFY2(picture.save(path), qPrintable(QStringLiteral("cannot write ") + path));
    std::printf("wrote %s (%d x %d)\n", qPrintable(path), picture.width(), picture.height());
}

// The whole main window as it is on screen now.
QImage windowPicture() {
    return mainFrame()->grab().toImage();
}

// Enters a move as a player does, with two clicks, and waits until it is played and the next
// player may move.
void playMove(const std::string& move) {
    const std::string before = positionText();
    clickSquare(square(move.substr(0, 3).c_str()));
    QVERIFY2(entryState().entryStage == 1, move.c_str());
    clickSquare(square(move.substr(4, 3).c_str()));
    QVERIFY2(QTest::qWaitFor([&] { return positionText() != before; }, PatienceMs), move.c_str());
    QVERIFY2(waitForHumanTurn(), move.c_str());
}

} // namespace

class Screenshots : public QObject {
    Q_OBJECT

private slots:
    void init() { startGame(""); }

    // At the size the window opens with, as `trivane --screenshot` takes it.
    void windowAtTheStart() {
        mainFrame()->resize(InitialWindowPlacement.size());
        QVERIFY(mainFrame()->statusText().startsWith(QStringLiteral("White's (your) move")));
        save(windowPicture(), "screenshot.png");
    }

    // The picture is taken right after the click: the illustration shows for one paint.
    void whiteKnightClicked() {
        mainFrame()->resize(LargerWindowSize);
        clickSquare(square("1b2"));
        QCOMPARE(entryState().entryStage, 1);
        save(windowPicture(), "screenshot-selected.png");
    }

    void gameInProgress() {
        mainFrame()->resize(LargerWindowSize);
        startGame("", 1, TwoHumans);
        QVERIFY(waitForHumanTurn());
        for (const char* move : GameMoves) {
            playMove(move);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(positionText(), std::string(GameEnd));
        save(windowPicture(), "screenshot-game.png");
    }

    void helpWindowWithATopic() {
        openHelpWindow(mainFrame());
        CHelpWindow* help = helpWindow();
        QVERIFY(help);
        help->resize(HelpWindowSize);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto* topics = help->findChild<QListWidget*>(QStringLiteral("topicList"));
        QListWidgetItem* item = topics->item(ShownHelpTopic);
        topics->scrollToItem(item);
        QTest::mouseClick(topics->viewport(), Qt::LeftButton, {},
                          topics->visualItemRect(item).center());
        QCOMPARE(topics->currentRow(), ShownHelpTopic);
        save(help->grab().toImage(), "screenshot-help.png");
        closeHelpWindow();
    }
};

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    outputDirectory = QString::fromLocal8Bit(argv[1]);
    Screenshots screenshots;
    return runWindowTests(1, argv, screenshots);
}

#include "screenshots.moc"

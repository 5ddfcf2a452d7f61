#include "tests/app/window_fixture.h"

#include <QAction>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>
#include <vector>

#include "app/trivaneapp.h"
#include "display/squaregeometry.h"
#include "game/frontend.h"

namespace trivane::testing {
namespace {

// How far from a square's anchor the search for a point that picks it goes.
constexpr int SearchRadius = 40;

QString dataDirectoryPath;

} // namespace

int runWindowTests(int argc, char** argv, QObject& tests) {
    QTemporaryDir dataDir;
    dataDirectoryPath = dataDir.path();
    std::string dirArgument = dataDir.path().toStdString();
    std::vector<char*> appArguments = {argv[0], const_cast<char*>("--data-dir"),
                                       dirArgument.data()};
    int appCount = static_cast<int>(appArguments.size());
    CTrivaneApp::setStyle(QStringLiteral("Fusion"));
    CTrivaneApp app(appCount, appArguments.data());
    // The toolbar shows our own buttons whatever icon themes the machine has, so that pictures
    // of the window do not depend on them.
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    if (!app.InitInstance()) return 1;
    if (!QTest::qWaitFor([&] { return app.mainFrame()->view()->firstPaintDone(); }, PatienceMs))
        return 1;
    return QTest::qExec(&tests, argc, argv);
}

QString testDataDirectory() {
    return dataDirectoryPath;
}

CMainFrame* mainFrame() {
    return static_cast<CTrivaneApp*>(QCoreApplication::instance())->mainFrame();
}

CTrivaneView* view() {
    return mainFrame()->view();
}

void startGame(const std::string& position, int level, const char* players) {
    GameSettingsTexts settings = gameSettings();
    settings.level = std::to_string(level);
    settings.players = players;
    setGameSettings(settings);
    if (!position.empty()) QVERIFY(!setPendingPosition(position, White).has_value());
    mainFrame()->action(CommandId::NewGame)->trigger();
    if (std::string(players) == HumanAgainstComputer) QVERIFY(waitForHumanTurn());
}

bool waitForHumanTurn() {
    if (!QTest::qWaitFor([] { return waitingForHuman && entryStage == 0; }, PatienceMs))
        return false;
    // What the game thread showed before it began to wait (the instructions) is on screen
    // before the test clicks, as it is for a player.
    QCoreApplication::processEvents();
    return true;
}

QPoint pointOfSquare(int square) {
    view()->repaint();
    const ViewLayout& layout = view()->layout();
    const SquareShape& shape = squareShapes[square];
    const QPoint anchor(shape.anchorX * layout.boardWidth / BoardImageWidth,
                        (BoardImageHeight - shape.anchorY) * layout.boardHeight / BoardImageHeight);
    for (int radius = 0; radius < SearchRadius; ++radius)
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const QPoint point = anchor + QPoint(dx, dy);
                if (view()->pickedSquareAt(point) == square) return point;
            }
    qWarning("no point of the view picks square %d", square);
    return anchor;
}

void clickSquare(int square, Qt::MouseButton button) {
    QTest::mouseClick(view(), button, {}, pointOfSquare(square));
}

std::string positionText() {
    std::lock_guard lock(displayMutex);
    return currentPositionText;
}

int square(const char* text) {
    return parseSquareText(text);
}

} // namespace trivane::testing

#include "tests/app/window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <vector>

#include "app/movelist.h"
#include "app/settingsstore.h"
#include "app/trivaneapp.h"
#include "display/squaregeometry.h"
#include "game/frontend.h"

namespace trivane::testing {
namespace {

// How far from a square's anchor the search for a point that picks it goes.
constexpr int SearchRadius = 40;
// How often answerMessageBoxes looks for a new box.
constexpr int BoxPollMs = 20;

// The share of the pixels where text is drawn that may differ (fonts may render a little
// differently from machine to machine).
constexpr double TextDifferingShare = 0.25;

int differingPixels(const QImage& a, const QImage& b, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++count;
    return count;
}

QString dataDirectoryPath;

} // namespace

int runWindowTests(int argc, char** argv, QObject& tests,
                   const std::function<void()>& beforeStart) {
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
    // New Game and the restores ask about a game in progress only in the tests of that
    // question, which turn it on again.
    askBeforeDiscard(false);
    if (beforeStart) beforeStart();
    if (!app.InitInstance()) return 1;
    if (!QTest::qWaitFor([&] { return app.mainFrame()->view()->firstPaintDone(); }, PatienceMs))
        return 1;
    return QTest::qExec(&tests, argc, argv);
}

void askBeforeDiscard(bool ask) {
    storeWindowSetting(QDir(dataDirectoryPath).filePath(QStringLiteral("trivane.ini")), "window",
                       "askBeforeDiscard", ask ? QStringLiteral("true") : QStringLiteral("false"));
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

GameController* controller() {
    return mainFrame()->controller();
}

void startGame(const std::string& position, int level, const char* players) {
    GameSettingsTexts settings = gameSettingsTexts();
    settings.level = std::to_string(level);
    settings.players = players;
    setGameSettingsTexts(settings);
    if (!position.empty()) QVERIFY(!setPendingPosition(position, White).has_value());
    mainFrame()->action(CommandId::NewGame)->trigger();
    if (std::string(players) == HumanAgainstComputer) QVERIFY(waitForHumanTurn());
}

bool waitForHumanTurn() {
    if (!QTest::qWaitFor(
            [] {
                const EntryState state = entryState();
                return state.waitingForHuman && state.entryStage == 0;
            },
            PatienceMs))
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

void expectWindowLooksLike(const QString& goldenPath) {
    QCoreApplication::processEvents();
    const QImage grabbed = mainFrame()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("TRIVANE_UPDATE_GOLDEN")) grabbed.save(goldenPath);
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed.size(), golden.size());

    const QRect menu = mainFrame()->menuBar()->geometry();
    const QRect status = mainFrame()->statusBar()->geometry();
    const QRect message = view()->messageRect().translated(view()->pos());
    for (const QRect& text : {menu, status, message})
        QVERIFY(differingPixels(grabbed, golden, text) <=
                TextDifferingShare * text.width() * text.height());
    QImage exact = grabbed;
    QImage exactGolden = golden;
    for (QImage* image : {&exact, &exactGolden}) {
        QPainter painter(image);
        for (const QRect& text : {menu, status, message}) painter.fillRect(text, Qt::black);
    }
    QCOMPARE(exact, exactGolden);
}

std::string positionText() {
    return shownPositionText();
}

int square(const char* text) {
    return squareOfName(text);
}

std::shared_ptr<int> answerMessageBoxes(std::vector<std::function<void(QMessageBox&)>> answers) {
    auto answered = std::make_shared<int>(0);
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answered, answers] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box may take the address of the one answered before it: a mark tells them apart.
        if (!box || !box->isVisible() || box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        const int index = (*answered)++;
        if (static_cast<std::size_t>(*answered) == answers.size()) timer->deleteLater();
        answers[static_cast<std::size_t>(index)](*box);
    });
    if (answers.empty())
        timer->deleteLater();
    else
        timer->start(BoxPollMs);
    return answered;
}

void clickButton(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // Closed all the same, so that the test goes on to its verdict.
    box.done(0);
    QFAIL(qPrintable(QStringLiteral("no button %1 in the box").arg(text)));
}

StandardErrorCapture::StandardErrorCapture()
    : path_(QDir::temp().filePath(QStringLiteral("trivane-stderr-%1").arg(::getpid()))) {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int file =
        ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
}

StandardErrorCapture::~StandardErrorCapture() {
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    QFile::remove(path_);
}

QString StandardErrorCapture::text() const {
    std::fflush(stderr);
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace trivane::testing

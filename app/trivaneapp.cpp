#include "app/trivaneapp.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

#include "app/datafiles.h"
#include "app/gamecontroller.h"
#include "app/gameslots.h"
#include "app/mainframe.h"
#include "app/quitsignals.h"
#include "app/settingsstore.h"
#include "app/trivanedoc.h"
#include "app/trivaneview.h"
#include "dialogs/debuglog.h"
#include "game/frontend.h"
#include "version.h"

namespace trivane {
namespace {

DataDirectories directories;

// How long a screenshot waits at most for the first turn to be shown.
constexpr int ScreenshotPatienceMs = 10000;
constexpr int ScreenshotPollMs = 50;

// The puzzle set that comes with the program, compiled in.
constexpr const char* ShippedPuzzles = ":/trivane.puz";

QString withSlash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

void printProblem(const QString& text) {
    std::fprintf(stderr, "trivane: %s\n", qPrintable(text));
}

// Gives a data directory without a puzzle file the one that comes with the program, so that
// "Load another puzzle set" finds it also where nothing was installed (a build tree); why it
// could not, for the start-up message.
QString providePuzzleFile() {
    const QString path = dataFilePath(PuzzleFileName);
    if (fileKindOf(QFile::encodeName(path).toStdString()) == FileKind::Regular) return {};
    QFile shipped(QString::fromLatin1(ShippedPuzzles));
    if (!shipped.open(QIODevice::ReadOnly)) return {};
    // Anything but a missing name (a FIFO, a device) is refused here and left alone.
    const auto reason = writeWholeFile(path, shipped.readAll());
    if (!reason) return {};
    const QString problem = CTrivaneApp::tr("The puzzle set was not copied: %1").arg(*reason);
    printProblem(problem);
    return problem;
}

// The start-up messages that are not empty, one paragraph each.
QString joinedMessages(const QStringList& messages) {
    QStringList shown;
    for (const QString& message : messages)
        if (!message.isEmpty()) shown << message;
    return shown.join(QStringLiteral("\n\n"));
}

} // namespace

const DataDirectories& dataDirectories() {
    return directories;
}

void setApplicationNames() {
    QCoreApplication::setApplicationName(QStringLiteral("trivane"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(TrivaneVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("trivane"));
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CTrivaneApp", "Orbalon, chess on a cube of four 4 x 4 boards"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDirOption(
        QStringLiteral("data-dir"),
        QCoreApplication::translate("CTrivaneApp",
                                    "Keep saved games, puzzles, settings and the log in DIR."),
        QStringLiteral("DIR"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QCoreApplication::translate("CTrivaneApp",
                                    "Write a picture of the window to FILE and quit."),
        QStringLiteral("FILE"));
    parser.addOption(dataDirOption);
    parser.addOption(screenshotOption);
    parser.process(arguments);
    return {parser.value(dataDirOption), parser.value(screenshotOption)};
}

bool asksForTextOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "--help-all" ||
            argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

CTrivaneApp::CTrivaneApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationNames();
    // The translations are built in under :/i18n/ as trivane_LANG.qm.
    if (translation_.load(QLocale(), QStringLiteral("trivane"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
        installTranslator(&translation_);
    quitSignals_ = std::make_unique<QuitSignals>();
    connect(quitSignals_.get(), &QuitSignals::quitRequested, this, &CTrivaneApp::quitOnSignal);
    // Every way out passes here; the view saves the game once, whichever comes first.
    connect(this, &QCoreApplication::aboutToQuit, this, [this] {
        if (!frame_) return;
        if (auto failure = frame_->controller()->shutDown()) printProblem(*failure);
    });
#ifndef QT_NO_SESSIONMANAGER
    connect(this, &QGuiApplication::commitDataRequest, this, &CTrivaneApp::saveForSession);
#endif
}

CTrivaneApp::~CTrivaneApp() {
    // The window (and with it the view, which ends the game thread) goes before the document.
    frame_.reset();
    document_.reset();
}

bool CTrivaneApp::InitInstance() {
    const CommandLine commandLine = parseCommandLine(arguments());
    const DataLocations places = locateDataFiles(applicationDirPath(), commandLine.dataDir);
    directories = {withSlash(applicationDirPath()), places.dataDirectory, places.settingsFile};

    // A second copy on the same directory would overwrite the first one's saved games.
    lock_ = std::make_unique<DataDirectoryLock>(directories.dataDirectory);
    if (auto refusal = lock_->acquire()) {
        printProblem(*refusal);
        QMessageBox::warning(nullptr, tr("Trivane"), *refusal);
        return false;
    }
    setDataDirectory(directories.dataDirectory);
    setDebugLogDirectory(directories.dataDirectory.toStdString());
    installDebugLog();
    const QString settingsMessage = loadSettings(directories.settingsFile);
    const GameFileLoad games = readGameFile();
    const QString puzzleProblem = providePuzzleFile();

    document_ = std::make_unique<CTrivaneDoc>();
    if (!document_->OnNewDocument()) return false;
    frame_ = std::make_unique<CMainFrame>();
    frame_->show();
    const QString startMessage = joinedMessages({settingsMessage, games.message, puzzleProblem});
    if (!startMessage.isEmpty()) showStartMessage(startMessage);
    if (!commandLine.screenshot.isEmpty()) takeScreenshot(commandLine.screenshot);
    return true;
}

void CTrivaneApp::showStartMessage(const QString& message) {
    // Not the message area: the first game's instructions replace it at once.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Trivane"), message, QMessageBox::Ok,
                                frame_.get());
    box->setObjectName(QStringLiteral("startMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CTrivaneApp::quitOnSignal() {
    if (frame_) {
        // Saved before the window closes, so that no message box waits for an answer.
        if (auto failure = frame_->controller()->shutDown()) printProblem(*failure);
        frame_->close();
    }
    // Also ends the loop of a dialog that is open, or of the box of a refused start.
    exit(0);
}

void CTrivaneApp::saveForSession() {
    if (!frame_ || frame_->controller()->isShutDown()) return;
    if (auto failure = writeGameFile()) printProblem(*failure);
}

void CTrivaneApp::takeScreenshot(const QString& path) {
    auto* timer = new QTimer(this);
    auto waited = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, this, [this, timer, waited, path] {
        *waited += ScreenshotPollMs;
        const bool turnShown = frame_->statusText() != tr("For Help, press F1");
        if (!turnShown && *waited < ScreenshotPatienceMs) return;
        timer->stop();
        const bool saved = frame_->grab().save(path);
        if (!saved) std::fprintf(stderr, "trivane: cannot write %s\n", qPrintable(path));
        if (!turnShown) std::fprintf(stderr, "trivane: the first turn was not shown\n");
        // Saved before the window closes, so that no message box waits for an answer.
        if (auto failure = frame_->controller()->shutDown()) printProblem(*failure);
        frame_->close();
        exit(saved && turnShown ? 0 : 1);
    });
    timer->start(ScreenshotPollMs);
}

} // namespace trivane

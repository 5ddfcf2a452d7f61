#include "app/trivaneapp.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

#include "app/mainframe.h"
#include "app/trivanedoc.h"
#include "app/trivaneview.h"
#include "game/frontend.h"

namespace trivane {
namespace {

DataDirectories directories;

// How long a screenshot waits at most for the first turn to be shown.
constexpr int ScreenshotPatienceMs = 10000;
constexpr int ScreenshotPollMs = 50;

QString withSlash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

const DataDirectories& dataDirectories() {
    return directories;
}

DataDirectories chooseDataDirectories(const QString& programDir, const QString& dataDir) {
    DataDirectories chosen;
    chosen.programDirectory = withSlash(programDir);
    if (!dataDir.isEmpty()) {
        chosen.dataDirectory = chosen.configDirectory = withSlash(QDir(dataDir).absolutePath());
    } else if (QFileInfo(programDir).isWritable()) {
        chosen.dataDirectory = chosen.configDirectory = chosen.programDirectory;
    } else {
        chosen.dataDirectory =
            withSlash(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        chosen.configDirectory =
            withSlash(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    }
    QDir().mkpath(chosen.dataDirectory);
    QDir().mkpath(chosen.configDirectory);
    return chosen;
}

void setApplicationNames() {
    QCoreApplication::setApplicationName(QStringLiteral("trivane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1"));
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
}

CTrivaneApp::~CTrivaneApp() {
    // The window (and with it the view, which ends the game thread) goes before the document.
    frame_.reset();
    document_.reset();
}

bool CTrivaneApp::InitInstance() {
    const CommandLine commandLine = parseCommandLine(arguments());
    directories = chooseDataDirectories(applicationDirPath(), commandLine.dataDir);
    setEngineDataDirectory(directories.dataDirectory.toStdString());

    document_ = std::make_unique<CTrivaneDoc>();
    if (!document_->OnNewDocument()) return false;
    frame_ = std::make_unique<CMainFrame>(document_.get());
    frame_->show();
    if (!commandLine.screenshot.isEmpty()) takeScreenshot(commandLine.screenshot);
    return true;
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
        frame_->close();
        exit(saved && turnShown ? 0 : 1);
    });
    timer->start(ScreenshotPollMs);
}

} // namespace trivane

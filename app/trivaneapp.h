// The application: start-up in its order, the command line and the directories of the
// program's files.
#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <memory>

namespace trivane {

class CMainFrame;
class CTrivaneDoc;
class DataDirectoryLock;
class QuitSignals;

// Where the program's files live, chosen at start-up by locateDataFiles (app/datafiles.h).
struct DataDirectories {
    QString programDirectory; // the directory of the program file, ending with '/'
    QString dataDirectory;    // saved games, puzzle files, the debug log, ending with '/'
    QString settingsFile;     // the path of trivane.ini
};

// The directories chosen at start-up.
const DataDirectories& dataDirectories();

// What the command line asks for.
struct CommandLine {
    QString dataDir;    // --data-dir DIR, empty when not given
    QString screenshot; // --screenshot FILE, empty when not given
};

// Names the program to Qt: application name, version and desktop file name. No organisation
// name, so that the user's files go to ~/.local/share/trivane and ~/.config/trivane.
void setApplicationNames();

// Reads the command line; --help and --version print their text and end the program.
CommandLine parseCommandLine(const QStringList& arguments);

// True when the arguments ask only for --help or --version, which need no display.
bool asksForTextOnly(int argc, char** argv);

class CTrivaneApp : public QApplication {
    Q_OBJECT

public:
    CTrivaneApp(int& argc, char** argv);
    ~CTrivaneApp() override;

    // Reads the command line, sets the directories up, locks the data directory, reads the
    // settings and the saved games, creates the document, the main window and its view, and
    // shows the window; false when the program should end at once (another copy runs on the
    // data directory).
    bool InitInstance();

    // The main window (null before InitInstance).
    CMainFrame* mainFrame() const { return frame_.get(); }

private:
    // Ends the program as a normal quit: the game is saved first (SIGTERM, SIGINT, SIGHUP,
    // SIGQUIT).
    void quitOnSignal();
    // Saves the game without ending it: the session may still be cancelled (logout).
    void saveForSession();
    // Shows what reading trivane.ini and trivane.gam refused, over the main window, without
    // waiting.
    void showStartMessage(const QString& message);
    // Writes a picture of the whole window to a file once the first turn is shown, then quits;
    // the exit status is 1 when the turn was not shown in time or the file not written.
    void takeScreenshot(const QString& path);

    QTranslator translation_; // the built-in translation of the player's language, if any
    std::unique_ptr<QuitSignals> quitSignals_;
    std::unique_ptr<DataDirectoryLock> lock_;
    std::unique_ptr<CTrivaneDoc> document_;
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace trivane

// Leaving the program: the real trivane program, started on a data directory of its own,
// saves the game at exit in slot 0 when it is sent SIGTERM, SIGINT, SIGHUP or SIGQUIT; a second
// copy on the same directory is refused; and Restore Last Exited Game resumes what the program
// saved.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

#include "app/datafiles.h"
#include "app/gameslots.h"
#include "app/settingsstore.h"
#include "board/geometry.h"
#include "board/position.h"
#include "dialogs/helpwindow.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/gamethread.h"
#include "game/pacing.h"
#include "game/positions.h"
#include "game/settings.h"
#include "game/snapshot.h"
#include "tests/app/window_fixture.h"

using namespace trivane;
using namespace trivane::testing;

namespace {

constexpr int ProgramPatienceMs = 30000;
// How long the program is given to set its first game up before it is sent the signal; each
// round that finds no game yet waits twice as long. No speed goal: only the order matters.
constexpr int FirstSetUpWaitMs = 500;
constexpr int SetUpRounds = 5;

// The program on a data directory, without a display.
class Program {
public:
    explicit Program(const QString& directory) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(TRIVANE_PROGRAM), {QStringLiteral("--data-dir"), directory});
    }
    ~Program() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(ProgramPatienceMs);
    }

    bool started() { return process_.waitForStarted(ProgramPatienceMs); }
    void signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }
    // True when the program ended by itself (not by a signal's default action) with `code`.
    bool endsWith(int code) {
        return process_.waitForFinished(ProgramPatienceMs) &&
               process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == code;
    }
    bool running() const { return process_.state() == QProcess::Running; }
    // Waits until the program's standard error holds `text`.
    bool saysOnStandardError(const QString& text) {
        return QTest::qWaitFor(
            [&] {
                error_ += QString::fromUtf8(process_.readAllStandardError());
                return error_.contains(text);
            },
            ProgramPatienceMs);
    }
    QString standardError() const { return error_; }

private:
    QProcess process_;
    QString error_;
};

bool waitForFile(const QString& path) {
    return QTest::qWaitFor([&] { return QFile::exists(path); }, ProgramPatienceMs);
}

// Slot 0 of the trivane.gam in `directory`, or none when the file cannot be read whole.
std::optional<GameSlot> exitSlotIn(const QTemporaryDir& directory) {
    QString reason;
    const auto bytes = readWholeFile(directory.filePath(GameFileName), SlotFileByteLimit, reason);
    if (!bytes) return std::nullopt;
    SlotTable table = initialSlots(SlotFileKind::Game);
    const SlotFileReport report = parseSlotFile(std::string_view(bytes->constData(), bytes->size()),
                                                SlotFileKind::Game, GameFileName, table);
    if (report.anythingRefused()) return std::nullopt;
    return table[ExitSlot];
}

} // namespace

class ExitTest : public QObject {
    Q_OBJECT

private slots:
    // The program's games start from the "Bishops inside" position of its trivane.ini, which
    // the initial slots never hold: a slot 0 with it was written by the program at exit.
    void initTestCase() {
        // A SIGHUP ignored by whatever started the tests (nohup) would stay ignored in the
        // program.
        ::signal(SIGHUP, SIG_DFL);
        const GameSettingsTexts settings = gameSettingsTexts();
        GameSettingsTexts bishops = settings;
        bishops.initialPosition = "Bishops inside";
        setGameSettingsTexts(bishops);
        startGame("");
        bishopsInside = positionText();
        QVERIFY(saveSettings(programDirectory.filePath(SettingsFileName)) == std::nullopt);
        setGameSettingsTexts(settings);
        QVERIFY(bishopsInside != initialSlots(SlotFileKind::Game)[ExitSlot].position);
    }

    // SIGTERM, SIGINT, SIGHUP (the terminal closed) and SIGQUIT end the program as Exit does:
    // trivane.gam holds the game at exit in slot 0, the lock is given back and the exit
    // status is 0.
    void signalSavesTheGameAtExit_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGQUIT") << SIGQUIT;
    }
    void signalSavesTheGameAtExit() {
        QFETCH(int, signalNumber);
        const std::optional<GameSlot> saved = runProgramUntilSignal(signalNumber);
        QVERIFY(saved);
        QCOMPARE(saved->position, bishopsInside);
        QCOMPARE(saved->description, std::string(ExitSlotDescription));
    }

    // A second copy on the same data directory says that Trivane runs there and ends without
    // touching the first one's files.
    void secondCopyOnTheSameDirectoryIsRefused() {
        QTemporaryDir shared;
        Program first(shared.path());
        QVERIFY(first.started());
        QVERIFY(waitForFile(shared.filePath(LockFileName)));

        Program second(shared.path());
        QVERIFY(second.started());
        QVERIFY(second.saysOnStandardError(
            QStringLiteral("Trivane is already running on the data directory")));
        // Its message box waits for the player; SIGTERM answers it.
        second.signal(SIGTERM);
        QVERIFY(second.endsWith(EXIT_FAILURE));
        QVERIFY(!QFile::exists(shared.filePath(GameFileName)));
        QVERIFY(first.running());

        first.signal(SIGTERM);
        QVERIFY(first.endsWith(0));
        QVERIFY(QFile::exists(shared.filePath(GameFileName)));
    }

    // A trivane.gam the program cannot read whole is kept as trivane.gam.bad before the save
    // at exit replaces it.
    void refusedGameFileIsKeptBesideBeforeTheSave() {
        QTemporaryDir directory;
        const QByteArray refused =
            "Orbalon game file\nDescription : mine\nPosition : K1c1 K1c2\n k4b4\n";
        QFile file(directory.filePath(GameFileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(refused);
        file.close();

        Program program(directory.path());
        QVERIFY(program.started());
        QVERIFY(waitForFile(directory.filePath(LockFileName)));
        program.signal(SIGTERM);
        QVERIFY(program.endsWith(0));
        QFile kept(directory.filePath(QString::fromLatin1(GameFileName) + RefusedFileSuffix));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), refused);
        QVERIFY(exitSlotIn(directory));
    }

    // A game that cannot be saved when a signal ends the program is told on standard error,
    // and the program ends without waiting for an answer.
    void signalWithAGameThatCannotBeSavedEndsAndSaysSo_data() { signalSavesTheGameAtExit_data(); }
    void signalWithAGameThatCannotBeSavedEndsAndSaysSo() {
        QFETCH(int, signalNumber);
        QTemporaryDir directory;
        QVERIFY(QDir().mkpath(directory.filePath(GameFileName)));
        Program program(directory.path());
        QVERIFY(program.started());
        QVERIFY(waitForFile(directory.filePath(LockFileName)));
        program.signal(signalNumber);
        QVERIFY(program.endsWith(0));
        QVERIFY(program.saysOnStandardError(QStringLiteral("trivane: The game was not saved: ")));
    }

    // Started again on the directory the program left, the game file is read and Restore Last
    // Exited Game resumes the position at exit.
    void restoreLastExitedGameResumesThePositionAtExit() {
        QVERIFY(runProgramUntilSignal(SIGTERM));
        setDataDirectory(programDirectory.path());
        const GameFileLoad load = readGameFile();
        setDataDirectory(testDataDirectory());
        QVERIFY2(load.found && load.message.isEmpty(), qPrintable(load.message));

        startGame("");
        QVERIFY(positionText() != bishopsInside);
        mainFrame()->action(CommandId::RestoreLastExitedGame)->trigger();
        QVERIFY(QTest::qWaitFor([this] { return positionText() == bishopsInside; }, PatienceMs));
        QVERIFY(waitForHumanTurn());
        resetSlotTables();
    }

    // Exit closes the help window first; a game file that cannot be written is told in a box
    // naming the file, with Retry and Quit anyway, and Retry saves again until it works. Runs
    // last: the window does not come back.
    void exitTellsThePlayerAndRetriesTheSave() {
        mainFrame()->action(CommandId::HelpTopics)->trigger();
        QVERIFY(helpWindowIsOpen());
        // A directory in the file's place stops the rename also for root.
        const QString blocked = QDir(testDataDirectory()).filePath(GameFileName);
        QFile::remove(blocked);
        QVERIFY(QDir().mkpath(blocked));
        QStringList told, buttons;
        const auto answered = answerMessageBoxes({
            [&](QMessageBox& box) {
                told << box.text();
                for (QAbstractButton* button : box.buttons()) buttons << button->text();
                clickButton(box, QStringLiteral("Retry"));
            },
            [&](QMessageBox& box) {
                told << box.text();
                // The player makes room; the next try saves the game.
                QDir(blocked).removeRecursively();
                clickButton(box, QStringLiteral("Retry"));
            },
        });
        mainFrame()->action(CommandId::Exit)->trigger();
        QVERIFY(!mainFrame()->isVisible());
        QVERIFY(!helpWindowIsOpen());
        QCOMPARE(*answered, 2);
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("Quit anyway"), QStringLiteral("Retry")}));
        for (const QString& text : told) {
            QVERIFY(text.startsWith(QStringLiteral("The game was not saved")));
            QVERIFY(text.contains(blocked));
        }
        QString reason;
        const auto bytes = readWholeFile(blocked, SlotFileByteLimit, reason);
        QVERIFY2(bytes, qPrintable(reason));
        SlotTable table = initialSlots(SlotFileKind::Game);
        QVERIFY(!parseSlotFile(std::string_view(bytes->constData(), bytes->size()),
                               SlotFileKind::Game, GameFileName, table)
                     .anythingRefused());
    }

private:
    // Runs the program on programDirectory, sends it the signal once its first game is set up
    // and checks that it ended as Exit ends it. Slot 0 of the trivane.gam it left, or none.
    std::optional<GameSlot> runProgramUntilSignal(int signalNumber) {
        // A signal that comes before the first game was set up finds slot 0 as it was; the
        // program is then started again and given longer.
        int waitMs = FirstSetUpWaitMs;
        std::optional<GameSlot> saved;
        for (int round = 0; round < SetUpRounds; ++round, waitMs *= 2) {
            QFile::remove(programDirectory.filePath(GameFileName));
            Program program(programDirectory.path());
            if (!program.started() || !waitForFile(programDirectory.filePath(LockFileName)))
                return std::nullopt;
            QTest::qWait(waitMs);
            program.signal(signalNumber);
            if (!program.endsWith(0)) {
                qWarning("the program did not end normally: %s",
                         qPrintable(program.standardError()));
                return std::nullopt;
            }
            if (QFile::exists(programDirectory.filePath(LockFileName))) {
                qWarning("the program left its lock behind");
                return std::nullopt;
            }
            saved = exitSlotIn(programDirectory);
            if (!saved) {
                qWarning("no complete trivane.gam after the signal");
                return std::nullopt;
            }
            if (saved->position == bishopsInside) break;
        }
        return saved;
    }

    QTemporaryDir programDirectory;
    std::string bishopsInside;
};

int main(int argc, char** argv) {
    ExitTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_exit.moc"

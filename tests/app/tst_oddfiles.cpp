// The real program started on a data directory whose trivane.gam, trivane.ini and trivane.puz
// are FIFOs or lead to a device: it starts, says what they are, and leaves them as they were.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "app/datafiles.h"
#include "tests/support/fifoguard.h"

namespace {

// Far beyond a start and a picture of the window; only a program that hangs reaches it.
constexpr int ProgramPatienceMs = 60000;

// The mode carries the file type bits as well as the permissions, and a file renamed over the path
// brings another inode, so comparing both fields catches a replacement even by a file of the same
// kind.
struct Status {
    ino_t inode = 0;
    mode_t mode = 0;
    bool operator==(const Status&) const = default;
};
Status statusOf(const QString& path) {
    struct stat status {};
    // lstat() looks at a symlink itself, not at its target, so a link swapped for a regular file
    // shows up as a change. The struct starts zeroed, so a path that has vanished gives {0, 0} and
    // differs from any entry recorded earlier.
    lstat(QFile::encodeName(path).constData(), &status);
    return {status.st_ino, status.st_mode};
}

} // namespace

class OddFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the test by its _data suffix and runs the test once for each
    // row.
    void programStartsAndLeavesThemAsTheyWere_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFOs") << QStringLiteral("fifo");
        QTest::newRow("symlinks to a device") << QStringLiteral("device");
    }
    void programStartsAndLeavesThemAsTheyWere() {
        QFETCH(QString, kind);
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString data = directory.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        // For the device row the expected text describes what the link leads to, not the link.
        const QString said = kind == QLatin1String("fifo")
                                 ? QStringLiteral("is a FIFO, not a file")
                                 : QStringLiteral("is a character device, not a file");
        const QStringList names = {QString::fromLatin1(trivane::GameFileName),
                                   QString::fromLatin1(trivane::SettingsFileName),
                                   QString::fromLatin1(trivane::PuzzleFileName)};
        QList<Status> before;
        for (const QString& name : names) {
            const QByteArray path = QFile::encodeName(data + '/' + name);
            if (kind == QLatin1String("fifo")) {
                QCOMPARE(mkfifo(path.constData(), 0644), 0);
            } else {
                // A null device of the test's own: a faulty program must not replace the system's.
                const QByteArray device = QFile::encodeName(directory.filePath(name + ".device"));
                // Creating a device node takes a privilege that ordinary users lack. QSKIP leaves
                // the function at once, so only this row is skipped and the FIFO row still counts.
                if (mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                    QSKIP("making a device needs root");
                QCOMPARE(symlink(device.constData(), path.constData()), 0);
            }
            // Filled in the order of `names`, because the comparison after the run pairs the two
            // lists by index.
            before << statusOf(data + '/' + name);
        }

        // Opening a FIFO can block until its other end is opened. The guards exist before the
        // program starts and stay alive until they have been asked whether they fired.
        std::vector<std::unique_ptr<trivane::testing::FifoHangGuard>> guards;
        if (kind == QLatin1String("fifo"))
            for (const QString& name : names)
                guards.push_back(std::make_unique<trivane::testing::FifoHangGuard>(
                    QFile::encodeName(data + '/' + name).toStdString()));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TRIVANE_PROGRAM),
                      {QStringLiteral("--data-dir"), data, QStringLiteral("--screenshot"),
                       directory.filePath(QStringLiteral("window.png"))});
        const bool ended = program.waitForFinished(ProgramPatienceMs);
        // `ended` keeps the result of the first wait. After a kill the second wait lets the
        // process finish, so that its error output is complete when read.
        if (!ended) program.kill();
        program.waitForFinished(ProgramPatienceMs);
        const QString told = QString::fromLocal8Bit(program.readAllStandardError());
        // Checked before `ended`, so that a wait on a FIFO is reported as such and not as a
        // general timeout.
        for (const auto& guard : guards) QVERIFY2(!guard->fired(), "the program waited on a FIFO");
        QVERIFY2(ended, qPrintable(told));
        // The exit code means something only after a normal exit, so this comes first.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        const QString gam = data + '/' + names[0];
        QVERIFY2(told.contains(QStringLiteral("The game was not saved: ") + gam + ' ' + said),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("The puzzle set was not copied: ") + data + '/' +
                               names[2] + ' ' + said),
                 qPrintable(told));
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(statusOf(data + '/' + names[i]), before[i]);
            QVERIFY(!QFileInfo::exists(data + '/' + names[i] + trivane::RefusedFileSuffix));
        }
        // The status comparison covers only the links. This looks through to the device nodes,
        // which would have become regular files had the program written a replacement over the
        // link's target.
        if (kind != QLatin1String("fifo"))
            for (const QString& name : names)
                QVERIFY(QFileInfo(directory.filePath(name + ".device")).size() == 0 &&
                        !QFileInfo(directory.filePath(name + ".device")).isFile());
    }

    // Every file the program replaces (the puzzle set it provides, the game at exit) is synced,
    // renamed into place, and then its directory is synced, so that the new name survives a
    // power loss.
    void savesSyncTheDirectoryAfterEveryRename() {
#ifndef SYNC_RECORDER
        QSKIP("no sync recorder in this build");
#else
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString record = directory.filePath(QStringLiteral("record"));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TRIVANE_SYNC_RECORD"), record);
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(SYNC_RECORDER));
        // The sanitizer runtimes want to come first.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("verify_asan_link_order=0"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TRIVANE_PROGRAM),
                      {QStringLiteral("--data-dir"), directory.filePath(QStringLiteral("data")),
                       QStringLiteral("--screenshot"),
                       directory.filePath(QStringLiteral("window.png"))});
        QVERIFY(program.waitForFinished(ProgramPatienceMs));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFileInfo::exists(directory.filePath(QStringLiteral("data/trivane.gam"))));
        QVERIFY(QFileInfo::exists(directory.filePath(QStringLiteral("data/trivane.puz"))));

        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The record holds one call per line; skipping empty parts drops the piece after the last
        // line feed.
        const QStringList calls =
            QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
        const qsizetype renames = calls.count(QStringLiteral("rename"));
        // One rename for the puzzle set and one for the game. Without this minimum, an empty
        // record would pass the loop below unchecked.
        QVERIFY2(renames >= 2, qPrintable(calls.join(", ")));
        // The neighbours must be adjacent: with a rename at index 1, entry 0 must end in " file"
        // and entry 2 in " directory". A rename at either end of the list fails on the bounds test
        // before the missing neighbour is read.
        for (qsizetype i = 0; i < calls.size(); ++i) {
            if (calls[i] != QLatin1String("rename")) continue;
            QVERIFY2(i > 0 && calls[i - 1].endsWith(QLatin1String(" file")),
                     qPrintable(calls.join(", ")));
            QVERIFY2(i + 1 < calls.size() && calls[i + 1].endsWith(QLatin1String(" directory")),
                     qPrintable(calls.join(", ")));
        }
#endif
    }
};

// The test needs no GUI application of its own, since the window belongs to the child process.
QTEST_GUILESS_MAIN(OddFilesTest)
#include "tst_oddfiles.moc"

// Where the files live: --data-dir, a writable program directory (a portable install) unless it
// is an installed layout, and the user's locations otherwise.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

#include "app/datafiles.h"

namespace trivane {
namespace {

TEST(DataFiles, OptionThenWritableProgramDirectoryThenTheUsersLocations) {
    QTemporaryDir program, option;
    ASSERT_TRUE(program.isValid() && option.isValid());
    const QString chosen = option.filePath("made/by/the/option");
    const QString missingProgram = program.filePath("not/there");
    // A writable program directory in an installed layout, as an install into ~/.local gives.
    const QString installedBin = program.filePath("prefix/bin");
    ASSERT_TRUE(QDir().mkpath(installedBin) &&
                QDir().mkpath(program.filePath("prefix/share/trivane")));
    const QString userData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/trivane/";
    const QString userConfig =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/trivane/";
    const struct {
        const char* name;
        QString programDirectory;
        QString option;
        QString data;
        QString settings;
    } cases[] = {
        {"option", program.path(), chosen, chosen + "/", chosen + "/trivane.ini"},
        {"portable", program.path() + "/", "", program.path() + "/",
         program.path() + "/trivane.ini"},
        {"installed", missingProgram, "", userData, userConfig + "trivane.ini"},
        {"installed where the user may write", installedBin, "", userData,
         userConfig + "trivane.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DataLocations places = locateDataFiles(c.programDirectory, c.option);
        EXPECT_EQ(places.dataDirectory, c.data);
        EXPECT_EQ(places.settingsFile, c.settings);
        EXPECT_TRUE(QDir(places.dataDirectory).exists());
    }
    EXPECT_FALSE(QDir(missingProgram).exists());
}

// The shipped puzzle set is looked for in the trivane folders of the data locations that hold
// one, and beside an installed program in ../share/trivane; each folder once.
TEST(DataFiles, InstalledPuzzleFoldersAreTheLocationsThatHoldTheSetAndTheProgramsShare) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto makeFile = [&](const QString& relative) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(root.filePath(relative)).absolutePath()));
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    makeFile("system/trivane/trivane.puz");
    ASSERT_TRUE(QDir().mkpath(root.filePath("other/trivane"))); // no puzzle file there
    makeFile("prefix/share/trivane/trivane.puz");
    ASSERT_TRUE(QDir().mkpath(root.filePath("prefix/bin")));
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", (root.filePath("system") + ':' + root.filePath("other") + ':' +
                              root.filePath("prefix/share"))
                                 .toUtf8());

    EXPECT_EQ(
        installedPuzzleFolders(root.filePath("prefix/bin") + "/"),
        QStringList({root.filePath("system/trivane"), root.filePath("prefix/share/trivane")}));
    EXPECT_EQ(
        installedPuzzleFolders(root.filePath("nowhere/bin")),
        QStringList({root.filePath("system/trivane"), root.filePath("prefix/share/trivane")}));
    qputenv("XDG_DATA_DIRS", root.filePath("other").toUtf8());
    EXPECT_EQ(installedPuzzleFolders(root.filePath("prefix/bin")),
              QStringList({root.filePath("prefix/share/trivane")}));
    EXPECT_TRUE(installedPuzzleFolders(root.filePath("nowhere/bin")).isEmpty());
    qputenv("XDG_DATA_DIRS", oldDirs);
}

// A data directory that cannot be locked is told with the reason and what to do. Each case
// also stops root, except a directory without write permission.
TEST(DataFiles, LockThatCannotBeMadeSaysWhyAndWhatToDo) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString plain = root.filePath("plain");
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString readOnly = root.filePath("read-only");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    const QString limited = root.filePath("limited");
    ASSERT_TRUE(QDir().mkpath(limited));
    const QString taken = root.filePath("taken");
    ASSERT_TRUE(QDir().mkpath(taken + "/" + LockFileName));
    const struct {
        const char* name;
        QString directory;
        QString reason;
        bool fileSizeLimit; // no file may grow beyond 0 bytes meanwhile
    } cases[] = {
        {"cannot be created", plain + "/data",
         "it does not exist and could not be created. Create it, or start Trivane with "
         "--data-dir and a directory you may write in.",
         false},
        {"not a directory", plain,
         "it is not a directory. Rename or remove the file " + plain +
             ", or start Trivane with --data-dir and a directory you may write in.",
         false},
        {"read-only", readOnly,
         "you may not write in it. Give yourself write permission on it (chmod u+w " + readOnly +
             "), or start Trivane with --data-dir and a directory you may write in.",
         false},
        {"lock file name taken", taken,
         taken + "/trivane.lock is in the place of its lock file. Rename or remove it, or start "
                 "Trivane with --data-dir and a directory you may write in.",
         false},
        {"no file can grow", limited,
         "a file cannot be written in it (" + QString::fromLocal8Bit(std::strerror(EFBIG)) +
             "). Start Trivane with --data-dir and another directory.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.directory == readOnly && ::geteuid() == 0) continue; // root writes there anyway
        DataDirectoryLock lock(c.directory);
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        if (c.fileSizeLimit) {
            // The soft limit goes back up to the hard one afterwards; the signal would end us.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit none = before;
            none.rlim_cur = 0;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
        }
        const std::optional<QString> refused = lock.acquire();
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
        std::signal(SIGXFSZ, SIG_DFL);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->toStdString(),
                  ("Trivane cannot lock its data directory " + c.directory + "/: " + c.reason)
                      .toStdString());
        EXPECT_FALSE(lock.isLocked());
        // The probe file is gone again.
        EXPECT_EQ(QDir(c.directory).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace trivane

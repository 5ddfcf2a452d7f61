// The data files under conditions that once lost games or hung the program: a full disk, and
// names that are FIFOs, devices, directories or symlinks. A failed save leaves the old file as
// it was and says why; only regular files are read, kept as .bad or replaced.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "app/settingsstore.h"
#include "datadir_fixture.h"
#include "dialogs/optionlists.h"
#include "tests/support/childprocess.h"
#include "tests/support/engine.h"
#include "tests/support/fifoguard.h"
#include "tests/support/smallfilesystem.h"

namespace trivane::testing {
namespace {

using HostileFiles = DataDirectoryTest;

// A failed read gives its reason in angle brackets instead of an empty string, so a comparison
// that fails shows why.
std::string bytesOf(const QString& path) {
    QString reason;
    const auto bytes = readWholeFile(path, SlotFileByteLimit, reason);
    return bytes ? bytes->toStdString() : "<" + reason.toStdString() + ">";
}

// What identifies a name on the disk. The inode changes when another file is put in its place,
// even one of the same kind, and the mode holds the file type beside the permissions. Two missing
// names compare equal, which the cases without a ".target" rely on.
struct Status {
    bool found = false;
    ino_t inode = 0;
    mode_t mode = 0;
    bool operator==(const Status&) const = default;
};
Status statusOf(const QString& path) {
    // lstat describes a symlink itself, where stat would describe what it leads to, so a link
    // replaced by a file is noticed. It opens nothing and so cannot wait on a FIFO.
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) return {};
    return {true, status.st_ino, status.st_mode};
}

// A name of the data directory that is no regular file, and the words that say what it is.
struct OddFile {
    // More than a label: makeOdd and fifoOf compare this text to choose what to do, so a changed
    // wording must be changed there too.
    const char* what;
    // Follows the path and a blank in the messages the tests expect.
    const char* said;
    // Also true for a symlink to a FIFO, since opening the link waits just as opening the FIFO
    // does.
    bool isFifo;
};

// Makes `path` into `odd.what`, in place of what it was: a FIFO, a symlink to a FIFO or to a
// character device beside it, or a directory. False when this user cannot make it (a device
// needs root).
bool makeOdd(const QString& path, const OddFile& odd) {
    // What an earlier case made there goes first.
    QDir(path).removeRecursively();
    // Removing a symlink takes away the link alone, so its target is removed separately. A name
    // left over would make mkfifo, mknod or symlink fail.
    QFile::remove(path);
    QFile::remove(path + ".target");
    const QByteArray name = QFile::encodeName(path);
    const std::string what = odd.what;
    if (what == "a FIFO") return mkfifo(name.constData(), 0644) == 0;
    if (what == "a directory") return QDir().mkpath(path);
    // The two symlink cases remain: the target is made first under the name with ".target" added,
    // then the link to it.
    const QByteArray target = name + ".target";
    if (what == "a symlink to a FIFO" && mkfifo(target.constData(), 0644) != 0) return false;
    // A null device of the test's own, so that a faulty writer could not replace the system's.
    if (what == "a symlink to a device" &&
        mknod(target.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        return false;
    return symlink(target.constData(), name.constData()) == 0;
}

// A symlink is described by what it leads to, so both FIFO rows expect the same words.
const OddFile oddFiles[] = {
    {"a FIFO", "is a FIFO, not a file", true},
    {"a symlink to a FIFO", "is a FIFO, not a file", true},
    {"a symlink to a device", "is a character device, not a file", false},
    {"a directory", "is a directory, not a file", false},
};

// The path a FIFO guard watches for `path` made as `odd`.
std::string fifoOf(const QString& path, const OddFile& odd) {
    // For a symlink the guard needs the FIFO behind it, not the link. The result has a meaning for
    // the FIFO rows alone; callers pass an empty string for the others.
    const std::string name = QFile::encodeName(path).toStdString();
    return std::string(odd.what) == "a FIFO" ? name : name + ".target";
}

TEST_F(HostileFiles, AFullDiskLeavesTheSavedGamesAsTheyWereAndSaysWhy) {
    // The file on disk says "kept" and the failing saves would write "lost", so even a partly
    // successful save would show in the bytes.
    gameSlots[3].description = "kept";
    ASSERT_FALSE(writeGameFile());
    const std::string before = fileText(GameFileName);

    // A file size limit below the file's size, in a child.
    const ChildResult child = runInChild([] {
        // The limit holds for the whole process, so it is set in a child and the test itself can
        // go on writing. The outcome comes back as text, with "saved" standing for a failure that
        // did not happen.
        limitFileSize(64);
        const auto failure = saveToSlot(3, std::string("lost"));
        return failure ? failure->toStdString() : std::string("saved");
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.output, "The game was not saved: the file would exceed the size limit (" +
                                path(GameFileName).toStdString() + " kept as it was)");
    EXPECT_EQ(fileText(GameFileName), before);

    SmallFileSystem disk;
    // The size limit part above has already been checked when the small file system is not
    // available.
    if (!disk.skipReason().empty()) GTEST_SKIP() << disk.skipReason();
    setDataDirectory(QString::fromStdString(disk.path()));
    const QString gam = dataFilePath(GameFileName);
    // The first save needs free space, so the disk is filled only after it; otherwise there would
    // be no old file to keep.
    ASSERT_FALSE(writeGameFile());
    const std::string onDisk = bytesOf(gam);
    disk.fill();
    const auto failure = saveToSlot(3, std::string("lost"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, "The game was not saved: the disk is full (" + gam + " kept as it was)");
    EXPECT_EQ(bytesOf(gam), onDisk);
    // No temporary file is left beside it and the filler.
    EXPECT_EQ(
        QDir(QString::fromStdString(disk.path())).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(HostileFiles, AGameFileThatIsNoRegularFileIsNeitherReadNorKeptNorReplaced) {
    const QString gam = path(GameFileName);
    for (const OddFile& odd : oddFiles) {
        SCOPED_TRACE(odd.what);
        if (!makeOdd(gam, odd)) {
            // Making a device node needs root, so this row may be passed over; a failure to make
            // one of the others is an error of the test.
            ASSERT_EQ(std::string(odd.what), "a symlink to a device") << "only a device needs root";
            continue;
        }
        // Both names are recorded, because a save could replace the link or, following it, what it
        // leads to. In the rows without a target both of its states are "not found".
        const Status before = statusOf(gam), targetBefore = statusOf(gam + ".target");
        resetSlotTables();
        GameFileLoad load;
        {
            // Opening a FIFO for reading normally waits until someone opens it for writing, so a
            // careless read would hang the test. The guard covers the read in this block and gets
            // an empty name when there is no FIFO.
            const FifoHangGuard guard(odd.isFifo ? fifoOf(gam, odd) : std::string());
            load = readGameFile();
            EXPECT_FALSE(guard.fired()) << "the start waited on the FIFO";
        }
        // The name exists, so this does not count as a missing file, which would be passed over
        // without a message.
        EXPECT_TRUE(load.found);
        EXPECT_EQ(load.message, "The saved games could not be read: " + gam + " " + odd.said +
                                    ". The games are not saved until it is a file.");
        EXPECT_EQ(gameSlots, initialSlots(SlotFileKind::Game));

        // The start-up message says that games are not saved in this state, and the save has to
        // keep to it.
        const auto failure = saveToSlot(QuickSaveSlot, std::nullopt);
        ASSERT_TRUE(failure);
        EXPECT_EQ(*failure, "The game was not saved: " + gam + " " + odd.said);
        EXPECT_EQ(statusOf(gam), before);
        EXPECT_EQ(statusOf(gam + ".target"), targetBefore);
        EXPECT_FALSE(statusOf(gam + RefusedFileSuffix).found);
    }
}

TEST_F(HostileFiles, ASymlinkedGameFileIsReadAndWrittenThroughAndStaysALink) {
    ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
    SlotTable games = initialSlots(SlotFileKind::Game);
    games[3].description = "behind the link";
    // Brings the descriptions into the form a read gives, before the file is formatted by hand.
    fixSlotDescriptions(games);
    writeFile("elsewhere/games", formatSlotFile(games, SlotFileKind::Game));
    // The link text is relative and counts from the link's own directory, not from the working
    // directory, so a save must resolve it that way.
    ASSERT_TRUE(QFile::link("elsewhere/games", path(GameFileName)));

    const GameFileLoad load = readGameFile();
    EXPECT_TRUE(load.message.isEmpty()) << load.message.toStdString();
    EXPECT_EQ(gameSlots[3].description, "behind the link");
    // Renaming a new file onto the link's name would turn the link into a regular file and leave
    // the old games behind it; the checks below rule out both.
    EXPECT_FALSE(saveToSlot(4, std::string("through the link")));
    EXPECT_TRUE(QFileInfo(path(GameFileName)).isSymLink());
    EXPECT_EQ(QFileInfo(path(GameFileName)).symLinkTarget(), path("elsewhere/games"));
    EXPECT_NE(fileText("elsewhere/games").find("through the link"), std::string::npos);
}

TEST_F(HostileFiles, ARefusedGameFileIsKeptWithTheModeOfAnOrdinaryFile) {
    // The umask can be read only by setting it, so the second call puts the old one back.
    const mode_t mask = umask(022);
    umask(mask);
    for (const mode_t mode : {mode_t(0666), mode_t(0755), mode_t(0600)}) {
        SCOPED_TRACE(mode);
        writeFile(GameFileName, "no header\n");
        // Set explicitly, since the umask limits the mode a new file gets and an existing file
        // keeps the one it had.
        ASSERT_TRUE(chmod(QFile::encodeName(path(GameFileName)).constData(), mode) == 0);
        const GameFileLoad load = readGameFile();
        EXPECT_TRUE(load.message.contains("kept as " + path("trivane.gam.bad")));
        // With a umask of 022, modes 0666 and 0755 both give 0644, losing the write bits of others
        // and the execute bits, while 0600 stays 0600. The mask 07777 drops the file type from
        // st_mode before the comparison.
        struct stat kept {};
        ASSERT_EQ(stat(QFile::encodeName(path("trivane.gam.bad")).constData(), &kept), 0);
        // A private file stays private; none is open to all.
        EXPECT_EQ(kept.st_mode & 07777, 0644 & (mode | 0700) & ~mask);
        EXPECT_EQ(fileText("trivane.gam.bad"), "no header\n");
    }
}

TEST_F(HostileFiles, APuzzleSetThatIsNoRegularFileIsRefusedWithoutWaiting) {
    for (const OddFile& odd : oddFiles) {
        SCOPED_TRACE(odd.what);
        // Each row has a file name of its own made from its label, such as "a FIFO.puz".
        const QString puz = path(odd.what) + ".puz";
        if (!makeOdd(puz, odd)) continue;
        const SlotTable before = puzzleSlots;
        PuzzleSetLoad load;
        {
            const FifoHangGuard guard(odd.isFifo ? fifoOf(puz, odd) : std::string());
            load = loadPuzzleSet(puz);
            EXPECT_FALSE(guard.fired()) << "the load waited on the FIFO";
        }
        EXPECT_FALSE(load.loaded);
        EXPECT_EQ(load.message, "The puzzles were not changed: " + puz + " " + odd.said);
        // A refused set must leave the whole puzzle table as it was, not partly filled.
        EXPECT_EQ(puzzleSlots, before);
    }
}

TEST_F(HostileFiles, ASettingsFileThatIsNoRegularFileIsNeitherReadNorReplaced) {
    const QString ini = path(SettingsFileName);
    for (const OddFile& odd : oddFiles) {
        SCOPED_TRACE(odd.what);
        if (!makeOdd(ini, odd)) continue;
        const Status before = statusOf(ini);
        // Starting from the defaults makes the expected level known, since nothing can be read
        // from the odd file.
        engine().resetGameSettings();
        const GameSettingsTexts defaults = gameSettingsTexts();
        QStringList problems;
        {
            const FifoHangGuard guard(odd.isFifo ? fifoOf(ini, odd) : std::string());
            EXPECT_EQ(readSettingsFile(ini, &problems).level, defaults.level);
            // The start-up message names the file and promises no replacement.
            const QString told = loadSettings(ini);
            EXPECT_TRUE(told.contains(odd.said)) << told.toStdString();
            EXPECT_FALSE(told.contains("replaced")) << told.toStdString();
            EXPECT_FALSE(guard.fired()) << "the start waited on the FIFO";
        }
        // Joining with a bar also checks the count: a second problem would show up after a "|".
        EXPECT_EQ(problems.join('|'), ini + " " + odd.said + "; the default options are used");
        GameSettingsTexts changed = defaults;
        changed.level = "7 ";
        setGameSettingsTexts(changed);
        // value_or turns an unexpected success into "saved", so the failure output tells what
        // happened.
        EXPECT_EQ(saveSettings(ini).value_or("saved"),
                  "The options were not saved: " + ini + " " + odd.said);
        EXPECT_EQ(statusOf(ini), before);
    }
    engine().resetGameSettings();
    // A missing settings file is no problem to report, unlike a name that exists but is no regular
    // file.
    QStringList problems;
    readSettingsFile(path("missing.ini"), &problems);
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(HostileFiles, ASettingsSaveWritesThroughASymlinkAndKeepsTheKeysItDoesNotKnow) {
    ASSERT_TRUE(QDir().mkpath(path("config")));
    // The window group is not among the program's options and must survive the save, while level 3
    // has to give way to 9.
    writeFile("config/mine.ini", "[window]\nkept=by hand\n\n[options]\nlevel=3 \n");
    ASSERT_TRUE(QFile::link("config/mine.ini", path(SettingsFileName)));
    engine().resetGameSettings();
    GameSettingsTexts changed = gameSettingsTexts();
    changed.level = "9 ";
    changed.players = playersEntries[2];
    setGameSettingsTexts(changed);
    ASSERT_FALSE(saveSettings(path(SettingsFileName)));
    // Back to the defaults, so that the values checked below can come from the file alone.
    engine().resetGameSettings();

    EXPECT_TRUE(QFileInfo(path(SettingsFileName)).isSymLink());
    // Opened by the target's own path, which shows that the save went through the link.
    QSettings written(path("config/mine.ini"), QSettings::IniFormat);
    EXPECT_EQ(written.value("window/kept").toString(), "by hand");
    EXPECT_EQ(readSettingsFile(path(SettingsFileName)).level, "9 ");
    EXPECT_EQ(readSettingsFile(path(SettingsFileName)).players, playersEntries[2]);
}

TEST_F(HostileFiles, AFullDiskLeavesTheSettingsAsTheyWereAndSaysWhy) {
    engine().resetGameSettings();
    ASSERT_FALSE(saveSettings(path(SettingsFileName)));
    const std::string before = fileText(SettingsFileName);
    GameSettingsTexts changed = gameSettingsTexts();
    changed.level = "7 ";
    changed.timeLimit = "1234";

    // The file size limit also stops the scratch copy the settings are prepared in.
    const ChildResult child = runInChild([&] {
        limitFileSize(16);
        // Set in the child, so this process still has the default options for the first save on
        // the small disk.
        setGameSettingsTexts(changed);
        const auto failure = saveSettings(path(SettingsFileName));
        return failure ? failure->toStdString() : std::string("saved");
    });
    ASSERT_TRUE(child.exited);
    // Just the beginning is compared here, while the full disk below has its whole message
    // checked.
    EXPECT_TRUE(child.output.starts_with("The options were not saved: ")) << child.output;
    EXPECT_EQ(fileText(SettingsFileName), before);

    SmallFileSystem disk;
    if (!disk.skipReason().empty()) GTEST_SKIP() << disk.skipReason();
    const QString ini = QString::fromStdString(disk.path()) + "/trivane.ini";
    ASSERT_FALSE(saveSettings(ini));
    const std::string onDisk = bytesOf(ini);
    disk.fill();
    // The new texts differ from those on the disk, so a file that was changed after all would not
    // match the bytes read before.
    setGameSettingsTexts(changed);
    EXPECT_EQ(saveSettings(ini).value_or("saved"),
              "The options were not saved: the disk is full (" + ini + " kept as it was)");
    EXPECT_EQ(bytesOf(ini), onDisk);
    // The options are engine state rather than part of the temporary directory, so they are put
    // back for the tests that follow.
    engine().resetGameSettings();
}

} // namespace
} // namespace trivane::testing

// Files that are never lost: a child process saves trivane.gam and trivane.ini in a loop and is
// killed at random moments; both files always read back as one complete version, no older than
// the last one the child said it had saved. The data directory's lock keeps a second copy out
// and is taken over from a copy that was killed.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/datafiles.h"
#include "app/gameslots.h"
#include "app/settingsstore.h"
#include "dialogs/optionlists.h"
#include "game/settings.h"

namespace trivane {
namespace {

constexpr int KillRounds = 100;
// Each round waits until the writer said it completed one to this many versions, then kills it
// at a random moment of the saves that follow, up to LongestDelayUs later.
constexpr int MostVersionsPerRound = 3;
constexpr int LongestDelayUs = 3000;
constexpr int ChildPatienceMs = 30000;

// The seed of the kill moments: TRIVANE_TEST_SEED repeats a run, a random one otherwise.
unsigned testSeed() {
    if (const char* given = std::getenv("TRIVANE_TEST_SEED"))
        return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return std::random_device()();
}

class Durability : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory_.isValid());
        setDataDirectory(directory_.path());
        resetSlotTables();
        resetGameSettings();
    }
    void TearDown() override {
        resetSlotTables();
        resetGameSettings();
        setDataDirectory(QString());
    }

    QString path(const char* name) const { return directory_.filePath(name); }

    // Starts the writer on the data directory and waits until it holds the lock.
    void startWriter(QProcess& child, long firstVersion) const {
        child.start(DURABILITY_WRITER, {directory_.path(), QString::number(firstVersion)});
        ASSERT_TRUE(child.waitForStarted(ChildPatienceMs));
        ASSERT_TRUE(child.waitForReadyRead(ChildPatienceMs)) << child.readAllStandardError().data();
        ASSERT_EQ(child.readLine(), "ready\n");
    }

    // Reads the writer's reports until it has said `count` more versions are saved; the last
    // version it said (`last` when it said none).
    static long waitForSavedVersions(QProcess& child, int count, long last) {
        for (int seen = 0; seen < count;) {
            if (!child.canReadLine() && !child.waitForReadyRead(ChildPatienceMs)) {
                ADD_FAILURE() << "the writer said nothing: " << child.readAllStandardError().data();
                return last;
            }
            while (seen < count && child.canReadLine()) {
                const QByteArray line = child.readLine();
                EXPECT_TRUE(line.startsWith("saved ")) << line.data();
                last = line.mid(6).trimmed().toLong();
                ++seen;
            }
        }
        return last;
    }

    static void kill(QProcess& child) {
        child.kill();
        ASSERT_TRUE(child.waitForFinished(ChildPatienceMs));
        // A writer that ended by itself failed to write or to lock.
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << "exit code " << child.exitCode() << ": " << child.readAllStandardError().data();
    }

    // The version trivane.gam holds; fails the test unless all nine slots are of one version.
    long gameFileVersion() const {
        QFile file(path(GameFileName));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string bytes = file.readAll().toStdString();
        SlotTable table = initialSlots(SlotFileKind::Game);
        const SlotFileReport report = parseSlotFile(bytes, SlotFileKind::Game, GameFileName, table);
        EXPECT_FALSE(report.anythingRefused()) << bytes;
        const std::string& description = table[FirstDescribedSlot].description;
        const long version = std::atol(description.substr(std::string("version ").size()).c_str());
        const SlotTable puzzles = builtInPuzzleSlots();
        for (int slot = FirstDescribedSlot; slot < SlotCount; ++slot) {
            EXPECT_EQ(table[slot].description, description) << bytes;
            EXPECT_EQ(table[slot].position, puzzles[(slot + version) % SlotCount].position);
        }
        return version;
    }

    // The version trivane.ini holds, read through a copy so that no cached file is read.
    long settingsVersion(int round) const {
        const QString copy = path("copy") + QString::number(round) + ".ini";
        EXPECT_TRUE(QFile::copy(path(SettingsFileName), copy));
        QSettings file(copy, QSettings::IniFormat);
        EXPECT_EQ(file.status(), QSettings::NoError);
        file.beginGroup(SettingsGroup);
        for (const char* key :
             {"level", "players", "firstMover", "timeLimit", "specialPawn", "initialPosition"})
            EXPECT_TRUE(file.contains(key)) << key;
        const long version = file.value("timeLimit").toString().toLong();
        EXPECT_EQ(file.value("level").toString().toStdString(),
                  levelEntries[version % levelEntries.size()]);
        return version;
    }

private:
    QTemporaryDir directory_;
};

TEST_F(Durability, FilesReadBackCompleteWhateverMomentTheWriterIsKilled) {
    ASSERT_FALSE(writeGameFile());
    gameSlots = initialSlots(SlotFileKind::Game);
    for (int slot = 0; slot < SlotCount; ++slot)
        gameSlots[slot] = {"version 0", builtInPuzzleSlots()[slot % SlotCount].position};
    ASSERT_FALSE(writeGameFile());
    ASSERT_FALSE(saveSettings(path(SettingsFileName)));

    const unsigned seed = testSeed();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (TRIVANE_TEST_SEED repeats it)");
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> versionsToWait(1, MostVersionsPerRound);
    std::uniform_int_distribution<int> delayUs(0, LongestDelayUs);
    long version = 0;     // of the games
    long nextVersion = 1; // the writer goes on after the last version of the settings
    for (int round = 0; round < KillRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess child;
        startWriter(child, nextVersion);
        if (HasFatalFailure()) return;
        // What the writer said it saved is on the disk, whatever the kill interrupts next.
        const long saved = waitForSavedVersions(child, versionsToWait(random), version);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child);
        if (HasFatalFailure()) return;

        const long games = gameFileVersion();
        EXPECT_GE(games, std::max(version, saved));
        version = games;
        // The settings are written after the games of the same version.
        const long settings = settingsVersion(round);
        EXPECT_GE(settings, saved);
        EXPECT_TRUE(settings == games || settings == games - 1) << settings << " / " << games;
        nextVersion = settings + 1;
    }
}

TEST_F(Durability, SecondCopyIsRefusedAndAKilledCopysLockIsTakenOver) {
    {
        DataDirectoryLock first(path(""));
        ASSERT_FALSE(first.acquire());
        DataDirectoryLock second(path(""));
        const auto refused = second.acquire();
        ASSERT_TRUE(refused);
        EXPECT_TRUE(refused->startsWith("Trivane is already running on the data directory "))
            << refused->toStdString();
        EXPECT_FALSE(second.isLocked());
    }
    QProcess child;
    startWriter(child, 1);
    DataDirectoryLock mine(path(""));
    EXPECT_TRUE(mine.acquire());
    kill(child);
    EXPECT_FALSE(mine.acquire());
    EXPECT_TRUE(mine.isLocked());
}

} // namespace
} // namespace trivane

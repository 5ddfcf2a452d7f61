// A game-thread test in a temporary data directory of its own, with the slot tables as at
// program start.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "app/datafiles.h"
#include "app/gameslots.h"
#include "dialogs/debuglog.h"
#include "game/gamethread_fixture.h"
#include "tests/support/engine.h"

namespace trivane::testing {

class DataDirectoryTest : public GameThreadTest {
protected:
    void SetUp() override {
        GameThreadTest::SetUp();
        ASSERT_TRUE(directory_.isValid());
        setDataDirectory(directory_.path());
        setDebugLogDirectory(directory_.path().toStdString() + "/");
        installDebugLog();
        resetSlotTables();
        // No game has been set up yet in this test.
        std::lock_guard lock(engine().displayMutex);
        engine().currentPositionText[0] = '\0';
    }

    void TearDown() override {
        GameThreadTest::TearDown();
        engine().puzzleGame = engine().puzzleHumanIsBlack = engine().demonstrationGame = 0;
        resetSlotTables();
        setDataDirectory(QString());
        setDebugLogDirectory("");
    }

    // The path of a file in the test's data directory.
    QString path(const char* name) const { return directory_.filePath(name); }

    // The bytes of a file in the data directory; empty when it cannot be read.
    std::string fileText(const char* name) const {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll().toStdString();
    }

    // Writes a file into the data directory.
    void writeFile(const char* name, const std::string& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // The slots the game file on disk holds, read from the initial table.
    SlotTable slotsOnDisk(SlotFileReport* report = nullptr) const {
        SlotTable table = initialSlots(SlotFileKind::Game);
        const SlotFileReport read =
            parseSlotFile(fileText(GameFileName), SlotFileKind::Game, GameFileName, table);
        if (report) *report = read;
        EXPECT_FALSE(read.anythingRefused()) << "the written file is refused";
        return table;
    }

private:
    QTemporaryDir directory_;
};

} // namespace trivane::testing

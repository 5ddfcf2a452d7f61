// trivane.ini: the settings survive a restart, and a missing, unreadable or edited file gives
// the defaults where it cannot be used.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/settingsstore.h"
#include "board/position.h"
#include "dialogs/optionlists.h"

namespace trivane {
namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory_.isValid());
        resetGameSettings();
    }
    void TearDown() override { resetGameSettings(); }

    QString iniPath() const { return directory_.filePath("trivane.ini"); }

    void writeIni(const QByteArray& bytes) const {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static GameSettingsTexts defaults() {
        resetGameSettings();
        return gameSettings();
    }

private:
    QTemporaryDir directory_;
};

bool operator==(const GameSettingsTexts& a, const GameSettingsTexts& b) {
    return a.level == b.level && a.players == b.players && a.firstMover == b.firstMover &&
           a.timeLimit == b.timeLimit && a.initialPosition == b.initialPosition &&
           a.specialPawn == b.specialPawn;
}

TEST_F(SettingsFile, EverySettingSurvivesARestart) {
    const GameSettingsTexts chosen = {"10 ",  playersEntries[1],    firstMoverEntries[1],
                                      "3600", BishopsInsideSetting, specialPawnEntries[0]};
    setGameSettings(chosen);
    ASSERT_FALSE(saveSettings(iniPath()));
    resetGameSettings();

    // A fresh QSettings on the file, as the next run opens it.
    QSettings fresh(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(fresh.value("options/level").toString(), "10 ");
    EXPECT_EQ(fresh.value("options/specialPawn").toString(), specialPawnEntries[0]);
    loadSettings(iniPath());
    EXPECT_TRUE(gameSettings() == chosen);

    // Texts with commas and trailing blanks come back exactly.
    setGameSettings({"1 ", playersEntries[0], "White", "0", DefaultInitialPositionSetting,
                     DefaultSpecialPawnSetting});
    ASSERT_FALSE(saveSettings(iniPath()));
    EXPECT_TRUE(readSettingsFile(iniPath()) == defaults());
}

TEST_F(SettingsFile, MissingOrUnreadableFileGivesTheDefaults) {
    EXPECT_TRUE(readSettingsFile(iniPath()) == defaults());
    writeIni(QByteArray("\0\xff[options\nlevel=\"5 \n\x01\x02", 22));
    EXPECT_TRUE(readSettingsFile(iniPath()) == defaults());
    EXPECT_TRUE(readSettingsFile(QTemporaryDir().path()) == defaults());
}

TEST_F(SettingsFile, ValueMatchingNoEntryGivesThatSettingsDefault) {
    const struct {
        const char* line;
        const char* level;
        const char* players;
        const char* firstMover;
        const char* timeLimit;
    } cases[] = {
        {"level=12", "1 ", DefaultPlayersSetting, "White", "0"},
        {"level=5", "1 ", DefaultPlayersSetting, "White", "0"}, // the entries end with a blank
        {"level=\"5 \"", "5 ", DefaultPlayersSetting, "White", "0"},
        {"players=White human Black human", "1 ", DefaultPlayersSetting, "White", "0"},
        {"players=White Computer   Black human", "1 ", playersEntries[1], "White", "0"},
        {"firstMover=Red", "1 ", DefaultPlayersSetting, "White", "0"},
        {"firstMover=Black", "1 ", DefaultPlayersSetting, "Black", "0"},
        {"timeLimit=-5", "1 ", DefaultPlayersSetting, "White", "0"},
        {"timeLimit=3601", "1 ", DefaultPlayersSetting, "White", "0"},
        {"timeLimit=12s", "1 ", DefaultPlayersSetting, "White", "0"},
        {"timeLimit=0012", "1 ", DefaultPlayersSetting, "White", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        writeIni(QByteArray("[options]\n") + c.line + "\nspecialPawn=4\ninitialPosition=Rooks\n");
        const GameSettingsTexts read = readSettingsFile(iniPath());
        EXPECT_EQ(read.level, c.level);
        EXPECT_EQ(read.players, c.players);
        EXPECT_EQ(read.firstMover, c.firstMover);
        EXPECT_EQ(read.timeLimit, c.timeLimit);
        EXPECT_EQ(read.specialPawn, DefaultSpecialPawnSetting);
        EXPECT_EQ(read.initialPosition, DefaultInitialPositionSetting);
    }
}

// A trivane.ini written before two special-pawn entries were spelt right still gives the
// entry, and the limit, it was saved with.
TEST_F(SettingsFile, FormerSpellingOfASpecialPawnEntryGivesTheSameEntry) {
    const struct {
        const char* stored;
        const char* entry;
        int limit;
    } cases[] = {
        {"9 (unlimitted special moves for Black)", specialPawnEntries[0], 9},
        {"1 (normal, for a approximately balanced game)", DefaultSpecialPawnSetting, 1},
        {"9 (unlimited special moves for Black)", specialPawnEntries[0], 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        writeIni(QByteArray("[options]\nspecialPawn=") + c.stored + "\n");
        loadSettings(iniPath());
        EXPECT_EQ(gameSettings().specialPawn, c.entry);
        specialMoveLimit = 200; // not a value any entry gives
        readGameSettings(false);
        EXPECT_EQ(specialMoveLimit, c.limit);
    }
}

TEST_F(SettingsFile, UnwritableFileSaysSo) {
    writeIni("not a directory");
    const QString inside = iniPath() + "/trivane.ini";
    const auto failure = saveSettings(inside);
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, "The options were not saved: could not write " + inside);
}

} // namespace
} // namespace trivane

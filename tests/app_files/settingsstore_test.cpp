// trivane.ini: the settings survive a restart, values are read as a person writes them, and a
// missing, unreadable or edited file gives the defaults where it cannot be used, and says so.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <vector>

#include "app/settingsstore.h"
#include "board/position.h"
#include "dialogs/optionlists.h"
#include "game/settings.h"

namespace trivane {
namespace {

// GoogleTest builds a new fixture object for each test, so each has its own temporary directory,
// removed with the object. The settings are shared by the whole program and are therefore reset
// both before and after a test.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // directory that could not be made.
        ASSERT_TRUE(directory_.isValid());
        resetGameSettings();
    }
    void TearDown() override { resetGameSettings(); }

    QString iniPath() const { return directory_.filePath("trivane.ini"); }

    // Truncate replaces the file of an earlier case. The QFile closes when the function returns,
    // so the bytes are in the file before a test reads it.
    void writeIni(const QByteArray& bytes) const {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // This resets the program's current settings as a side effect. A test has to read or compare
    // the current texts before calling it, and store its own choice after.
    static GameSettingsTexts defaults() {
        resetGameSettings();
        return gameSettingsTexts();
    }

private:
    QTemporaryDir directory_;
};

// The cores text is not compared; the settings written out in these tests give six values and do
// not set it.
bool operator==(const GameSettingsTexts& a, const GameSettingsTexts& b) {
    return a.level == b.level && a.players == b.players && a.firstMover == b.firstMover &&
           a.timeLimit == b.timeLimit && a.initialPosition == b.initialPosition &&
           a.specialPawn == b.specialPawn;
}

TEST_F(SettingsFile, EverySettingSurvivesARestart) {
    // Each value differs from its default, so a setting that was not saved or not loaded would
    // show up as the default.
    const GameSettingsTexts chosen = {"10 ",  playersEntries[1],    firstMoverEntries[1],
                                      "3600", BishopsInsideSetting, specialPawnEntries[0]};
    setGameSettingsTexts(chosen);
    // saveSettings returns an empty optional on success and a message on failure, hence
    // ASSERT_FALSE.
    ASSERT_FALSE(saveSettings(iniPath()));
    // Clears the choice from memory, so that the comparison after loadSettings can only succeed
    // with what the file gives back.
    resetGameSettings();

    // A fresh QSettings on the file, as the next run opens it.
    QSettings fresh(iniPath(), QSettings::IniFormat);
    // The trailing blank is part of the level entry. An ini reader drops blanks around a bare
    // value, so the file has to quote the text for it to come back whole.
    EXPECT_EQ(fresh.value("options/level").toString(), "10 ");
    EXPECT_EQ(fresh.value("options/specialPawn").toString(), specialPawnEntries[0]);
    loadSettings(iniPath());
    EXPECT_TRUE(gameSettingsTexts() == chosen);

    // Texts with commas and trailing blanks come back exactly.
    setGameSettingsTexts({"1 ", playersEntries[0], "White", "0", DefaultInitialPositionSetting,
                          DefaultSpecialPawnSetting});
    ASSERT_FALSE(saveSettings(iniPath()));
    EXPECT_TRUE(readSettingsFile(iniPath()) == defaults());
}

TEST_F(SettingsFile, MissingUnreadableOrOversizedFileGivesTheDefaultsAndSaysWhy) {
    QStringList problems;
    // A file that does not exist is the normal first start: defaults and no problem told, unlike
    // the unusable files below.
    EXPECT_TRUE(readSettingsFile(iniPath(), &problems) == defaults());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    // The filler alone reaches the byte limit, so the whole file exceeds it. One level stands
    // before the filler and one after: a reader that used only the first part would give 5, one
    // that ignored the limit would give 6, and the test expects the default.
    const QByteArray oversized =
        "[options]\nlevel=5\n;" + QByteArray(SettingsFileByteLimit, 'x') + "\nlevel=6\n";
    // The garbage case passes its length explicitly because the text begins with a zero byte,
    // where a plain C string would end. The misspelt key is told by name, and its 5 must not be
    // taken as the level.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* problem;
    } cases[] = {
        {"garbage bytes", QByteArray("\0\xff[options\nlevel=\"5 \n\x01\x02", 22),
         "2 lines are not settings and were ignored (the first is line 1)"},
        {"oversized", oversized, "the default options are used"},
        {"a key of no setting", "[options]\nlevle=5\n",
         "levle is not an option of Trivane and was ignored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.bytes);
        problems.clear();
        EXPECT_TRUE(readSettingsFile(iniPath(), &problems) == defaults());
        // Exactly one problem is expected, and the fatal check also protects the access to
        // problems[0] that follows.
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].contains(c.problem)) << problems[0].toStdString();
    }
    problems.clear();
    // The temporary directory lives until the end of the full expression, so it still exists
    // during the call. The path therefore names a directory, which is told as a problem, where a
    // missing file is not.
    EXPECT_TRUE(readSettingsFile(QTemporaryDir().path(), &problems) == defaults());
    EXPECT_EQ(problems.size(), 1);
}

// A value is taken as a person would write it; one that names no entry gives its setting's
// default, and the problem names the key, the value and what is used instead.
TEST_F(SettingsFile, ValuesAreReadAsAPersonWritesThemAndWrongOnesAreTold) {
    using Text = std::string GameSettingsTexts::*;
    // Pointers to members let a row of the table name the setting it is about, so one loop can
    // check them all.
    const Text level = &GameSettingsTexts::level, players = &GameSettingsTexts::players,
               firstMover = &GameSettingsTexts::firstMover,
               timeLimit = &GameSettingsTexts::timeLimit,
               specialPawn = &GameSettingsTexts::specialPawn,
               initialPosition = &GameSettingsTexts::initialPosition;
    const char* const levelTold = ": the play level is a number from 1 to 11; 1 is used instead";
    const char* const timeTold =
        ": the time limit is a whole number of seconds from 0 to 3600; 0 is used instead";
    const struct {
        // Numbers are read by value: "level = 05 " becomes 5 and then the entry "5 ", and
        // timeLimit=0012 becomes "12". A number out of range is not moved to the nearest limit:
        // level=12 gives "1 " and timeLimit=3601 gives "0", the defaults.
        const char* line;
        Text setting;
        // The result is the entry as the program spells it, not the file's text. Players match
        // without regard to case or the number of blanks, but "White human" alone is the start of
        // two entries, so it settles nothing and the default is used.
        std::string read;
        // The message repeats the line's key and value. In the last case the control character
        // after "Bishops" is shown as a question mark, so the text told to the user stays
        // printable.
        std::string problem; // empty: none
    } cases[] = {
        {"level=5", level, "5 ", ""},
        {"level=11", level, "11 ", ""},
        {"level = 05 ", level, "5 ", ""},
        {"level=\"5 \"", level, "5 ", ""},
        {"Level=7", level, "7 ", ""},
        {"level=0", level, "1 ", std::string("level=0") + levelTold},
        {"level=12", level, "1 ", std::string("level=12") + levelTold},
        {"level=-1", level, "1 ", std::string("level=-1") + levelTold},
        {"level=999999999999", level, "1 ", std::string("level=999999999999") + levelTold},
        {"level=abc", level, "1 ", std::string("level=abc") + levelTold},
        {"level=", level, "1 ", std::string("level=") + levelTold},
        {"players=White human Black human", players, playersEntries[2], ""},
        {"players=white computer   black HUMAN", players, playersEntries[1], ""},
        {"players=White human", players, DefaultPlayersSetting,
         "players=White human: the players are one of the four choices of the options; White "
         "human      Black Computer is used instead"},
        {"firstMover=black", firstMover, "Black", ""},
        {"firstMover=Red", firstMover, "White",
         "firstMover=Red: White or Black moves first; White is used instead"},
        {"timeLimit=0012", timeLimit, "12", ""},
        {"timeLimit=3600", timeLimit, "3600", ""},
        {"timeLimit=-5", timeLimit, "0", std::string("timeLimit=-5") + timeTold},
        {"timeLimit=3601", timeLimit, "0", std::string("timeLimit=3601") + timeTold},
        {"timeLimit=999999999999", timeLimit, "0",
         std::string("timeLimit=999999999999") + timeTold},
        {"timeLimit=12s", timeLimit, "0", std::string("timeLimit=12s") + timeTold},
        {"specialPawn=3", specialPawn, "3", ""},
        {"specialPawn=2", specialPawn, specialPawnEntries[2], ""},
        {"specialPawn=9 (unlimitted special moves for Black)", specialPawn, specialPawnEntries[0],
         ""},
        {"specialPawn=1 (normal, for a approximately balanced game)", specialPawn,
         DefaultSpecialPawnSetting, ""},
        {"specialPawn=4", specialPawn, DefaultSpecialPawnSetting,
         "specialPawn=4: the special pawn movement limit is 0, 1, 2, 3 or 9; 1 (normal, for an "
         "approximately balanced game) is used instead"},
        {"initialPosition=bishops", initialPosition, BishopsInsideSetting, ""},
        {"initialPosition=Rooks", initialPosition, DefaultInitialPositionSetting,
         "initialPosition=Rooks: the initial position is Knights inside or Bishops inside; "
         "Knights inside (normal) is used instead"},
        {"initialPosition=Bishops\x01", initialPosition, DefaultInitialPositionSetting,
         "initialPosition=Bishops?: the initial position is Knights inside or Bishops inside; "
         "Knights inside (normal) is used instead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case is written with a UTF-8 byte order mark and CRLF line ends, as some editors
        // save text, so the whole table also checks that neither disturbs the reading.
        writeIni(QByteArray("\xEF\xBB\xBF[options]\r\n") + c.line + "\r\n");
        QStringList problems;
        const GameSettingsTexts read = readSettingsFile(iniPath(), &problems);
        EXPECT_EQ(read.*c.setting, c.read);
        // Starts from the defaults and changes the one setting under test, so a line that also
        // altered another compared setting would fail. The call resets the current settings, which
        // does no harm because the texts read are already held in a copy.
        GameSettingsTexts expected = defaults();
        expected.*c.setting = c.read;
        EXPECT_TRUE(read == expected);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        } else {
            ASSERT_EQ(problems.size(), 1);
            EXPECT_EQ(problems[0].toStdString(), c.problem);
        }
    }
}

// What the program writes is what QSettings wrote before, byte for byte.
TEST_F(SettingsFile, WrittenFileIsTheOneQSettingsWrites) {
    std::vector<GameSettingsTexts> choices;
    // Walks through all levels while the shorter tables wrap round. For k = 5 the players entry is
    // number 5 % 4 = 1 and the time limit is 5 * 7 = 35.
    for (std::size_t k = 0; k < levelEntries.size(); ++k)
        choices.push_back({levelEntries[k], playersEntries[k % playersEntries.size()],
                           firstMoverEntries[k % firstMoverEntries.size()], std::to_string(k * 7),
                           initialPositionEntries[k % initialPositionEntries.size()],
                           specialPawnEntries[k % specialPawnEntries.size()]});
    // No option has these texts; they are there for the ini syntax. Blanks at the ends, a
    // semicolon, quotes, a backslash, a tab, an equals sign and a leading @ are the places where
    // quoting or escaping matters.
    choices.push_back(
        {" both ends ", "semi;colon", "a \"quoted\" \\ text", "tab\there", "equals=sign", "@at"});
    for (const GameSettingsTexts& settings : choices) {
        SCOPED_TRACE(settings.level + "|" + settings.players);
        {
            // QSettings writes its changes at the latest when it is destroyed, so the inner block
            // has to end before the file is opened for comparison.
            QSettings file(iniPath(), QSettings::IniFormat);
            // Drops what the round before left in the same file, so each round compares only its
            // own settings.
            file.clear();
            file.beginGroup(SettingsGroup);
            file.setValue("level", QString::fromStdString(settings.level));
            file.setValue("players", QString::fromStdString(settings.players));
            file.setValue("firstMover", QString::fromStdString(settings.firstMover));
            file.setValue("timeLimit", QString::fromStdString(settings.timeLimit));
            file.setValue("specialPawn", QString::fromStdString(settings.specialPawn));
            file.setValue("initialPosition", QString::fromStdString(settings.initialPosition));
        }
        QFile written(iniPath());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(formatSettingsFile(settings).toStdString(), written.readAll().toStdString());
    }
}

// After a file that could not be read, the next save writes it and says nothing went wrong.
TEST_F(SettingsFile, FileThatCouldNotBeReadIsReplacedByTheNextSave) {
    writeIni(QByteArray("\0\xff[options\nlevel=\"5 \n\x01\x02", 22));
    // loadSettings returns the text to show the user, headed by the file's path. After the good
    // save below it returns an empty text.
    const QString told = loadSettings(iniPath());
    EXPECT_TRUE(told.startsWith("Trivane could not use everything in " + iniPath() + ":\n"))
        << told.toStdString();
    // Taking the defaults also resets the current settings, so the only change that reaches the
    // saved file is level 4.
    GameSettingsTexts chosen = defaults();
    chosen.level = "4 ";
    setGameSettingsTexts(chosen);
    EXPECT_EQ(saveSettings(iniPath()), std::nullopt);
    QStringList problems;
    EXPECT_TRUE(readSettingsFile(iniPath(), &problems) == chosen);
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_TRUE(loadSettings(iniPath()).isEmpty());
}

// A trivane.ini written before two special-pawn entries were spelt right still gives the
// entry, and the limit, it was saved with.
TEST_F(SettingsFile, FormerSpellingOfASpecialPawnEntryGivesTheSameEntry) {
    // The first two rows are the former spellings and the third is the current one. The first and
    // third have to end at the same entry and the same limit, 9.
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
        EXPECT_EQ(gameSettingsTexts().specialPawn, c.entry);
        // Without this value a limit left over from the round before could pass for the right one:
        // the first and third rows both expect 9.
        specialMoveLimit = 200; // not a value any entry gives
        // Works the number out from the stored entry, so the check covers the whole way from the
        // file's text to the limit used in play.
        readGameSettings(false);
        EXPECT_EQ(specialMoveLimit, c.limit);
    }
}

TEST_F(SettingsFile, UnwritableFileSaysSo) {
    // An ordinary file is put where the path below needs a directory. Saving then fails whatever
    // rights the test runs with, which a write-protected directory would not ensure for an
    // administrator.
    writeIni("not a directory");
    const QString inside = iniPath() + "/trivane.ini";
    const auto failure = saveSettings(inside);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->toStdString(),
              ("The options were not saved: a part of the path is not a directory (" + inside +
               " was not written)")
                  .toStdString());
}

} // namespace
} // namespace trivane

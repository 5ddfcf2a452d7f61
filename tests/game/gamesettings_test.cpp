// The one reader and writer of the settings' texts: the record's entries, the engine's reading
// of any text, and a value of trivane.ini as a person writes it.
#include <gtest/gtest.h>

#include <string>

#include "game/gamesettings.h"

namespace trivane {
namespace {

TEST(GameSettingsTexts, DefaultsAreTheFirstEntriesOfTheLists) {
    const GameSettingsTexts texts = settingsTexts(GameSettings{});
    EXPECT_EQ(texts.level, DefaultLevelSetting);
    EXPECT_EQ(texts.players, DefaultPlayersSetting);
    EXPECT_EQ(texts.firstMover, DefaultFirstMoverSetting);
    EXPECT_EQ(texts.timeLimit, DefaultTimeLimitSetting);
    EXPECT_EQ(texts.initialPosition, DefaultInitialPositionSetting);
    EXPECT_EQ(texts.specialPawn, DefaultSpecialPawnSetting);
}

// Runs through 11 levels, 4 pairings of players and 5 special pawn limits, 220 records in all. The
// other fields are derived from these so that they vary too.
TEST(GameSettingsTexts, EveryRecordOfTheListsComesBackFromItsTexts) {
    for (int level = 1; level <= 11; ++level)
        for (Player white : {Player::Human, Player::Computer})
            for (Player black : {Player::Human, Player::Computer})
                for (int limit : {0, 1, 2, 3, 9}) {
                    GameSettings settings;
                    settings.level = level;
                    settings.white = white;
                    settings.black = black;
                    // Odd levels let Black start, and the time limit runs from 7 to 77 seconds.
                    settings.firstMover = level % 2 ? Black : White;
                    settings.timeLimitSeconds = level * 7;
                    settings.specialPawnLimit = limit;
                    // Limits 1, 3 and 9 go with the bishops inside, 0 and 2 with the knights.
                    settings.initialPosition =
                        limit % 2 ? StartPosition::BishopsInside : StartPosition::KnightsInside;
                    const GameSettingsTexts texts = settingsTexts(settings);
                    SCOPED_TRACE(texts.level + "|" + texts.players + "|" + texts.specialPawn);
                    // The fallback is a default record, so a field that was not read back would
                    // show its default wherever the two differ.
                    EXPECT_EQ(readSettingsTexts(texts, GameSettings{}), settings);
                }
}

TEST(GameSettingsTexts, ASpecialLimitOutOfRangeKeepsTheOneBeforeAndNoNumberIsOne) {
    GameSettings before;
    // Set to 3 so that a kept limit can be told from the 1 that a text without a number gives.
    before.specialPawnLimit = 3;
    GameSettingsTexts texts = settingsTexts(GameSettings{});
    const struct {
        const char* text;
        // "12" and "-1" are numbers out of range and keep 3; "9 (any)" is read by its leading
        // number.
        int limit;
    } cases[] = {{"12", 3}, {"-1", 3}, {"none", 1}, {"", 1}, {"9 (any)", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        texts.specialPawn = c.text;
        EXPECT_EQ(readSettingsTexts(texts, before).specialPawnLimit, c.limit);
    }
}

// Unlike the reading of a whole record, which falls back to some value, these functions answer
// nullopt for a value that names no entry. Blanks around it, leading zeros and letter case do not
// matter: " 05 " gives "5 ", with the entry's own trailing blank. A beginning is enough if it fits
// one entry, as "b" does.
TEST(GameSettingsTexts, FileValuesNameTheirEntries) {
    EXPECT_EQ(levelEntry(" 05 "), "5 ");
    EXPECT_EQ(levelEntry("12"), std::nullopt);
    EXPECT_EQ(playersEntry("white COMPUTER   black human"), "White Computer   Black human");
    EXPECT_EQ(playersEntry("white"), std::nullopt); // the start of four entries
    EXPECT_EQ(firstMoverEntry("b"), "Black");
    EXPECT_EQ(timeLimitEntry("0012"), "12");
    // One second above an hour is already refused.
    EXPECT_EQ(timeLimitEntry("3601"), std::nullopt);
    EXPECT_EQ(specialPawnEntry("2"), "2 (approximately 2 special moves for Black)");
    EXPECT_EQ(specialPawnEntry("2x"), std::nullopt);
    EXPECT_EQ(initialPositionEntry("bishops"), BishopsInsideSetting);
}

} // namespace
} // namespace trivane

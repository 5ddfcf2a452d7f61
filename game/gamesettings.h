// The game settings as one typed record, and the one place that turns them into texts and
// texts into them: the entries the option dialogs list (and trivane.ini holds), the engine's
// reading of any text, and the reading of a value as a person writes it in trivane.ini.
// Standard library only, and nothing of the engine but board/types.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/types.h"

namespace trivane {

// Who plays a side.
enum class Player : std::uint8_t { Human, Computer };

// The pieces on the first level's inner squares at the start.
enum class StartPosition : std::uint8_t { KnightsInside, BishopsInside };

// The computer's search on one core, which plays the same moves from the same seed, or on
// all of them (threads 0), which is faster; trivane-cli may name a number of searches.
inline constexpr int OneCoreThreads = 1;
inline constexpr int AllCoresThreads = 0;

// Everything the option dialogs set; the defaults are the program's.
struct GameSettings {
    int level = 1; // play level, 1 and up (the options offer 1 to 11; above 255 counts as 255)
    Player white = Player::Human;
    Player black = Player::Computer;
    int firstMover = White;   // White or Black; takes effect with the next game
    int timeLimitSeconds = 0; // per computer move, 0 = no limit
    int specialPawnLimit = 1; // Black's straight-down moves: 0, 1, 2, 3 or 9 (no limit)
    StartPosition initialPosition = StartPosition::KnightsInside; // with the next game
    int threads = OneCoreThreads; // root searches at once: 1 one core (repeatable), 0 all cores
    bool operator==(const GameSettings&) const = default;
};

// The six settings as texts: the option lists' entries, the values of trivane.ini.
struct GameSettingsTexts {
    std::string level;
    std::string players;
    std::string firstMover;
    std::string timeLimit;
    std::string initialPosition;
    std::string specialPawn;
    std::string cores;
};

// The list entries, in the order the option dialogs show them.
inline constexpr const char* DefaultLevelSetting = "1 ";
inline constexpr const char* DefaultPlayersSetting = "White human      Black Computer";
inline constexpr const char* DefaultFirstMoverSetting = "White";
inline constexpr const char* DefaultTimeLimitSetting = "0";
inline constexpr const char* DefaultInitialPositionSetting = "Knights inside (normal)";
inline constexpr const char* BishopsInsideSetting = "Bishops inside";
inline constexpr const char* DefaultSpecialPawnSetting =
    "1 (normal, for an approximately balanced game)";

// "Play level (1 easiest)": each level number followed by one blank.
inline constexpr std::array<const char*, 11> levelEntries = {"1 ", "2 ", "3 ", "4 ",  "5 ", "6 ",
                                                             "7 ", "8 ", "9 ", "10 ", "11 "};

// "Players:": White's word at position 6, Black's at position 23.
inline constexpr std::array<const char*, 4> playersEntries = {
    DefaultPlayersSetting, "White Computer   Black human", "White human      Black human",
    "White Computer   Black Computer"};
inline constexpr int WhitePlayerPosition = 6;
inline constexpr int BlackPlayerPosition = 23;

// "Who moves first (usually White)".
inline constexpr std::array<const char*, 2> firstMoverEntries = {DefaultFirstMoverSetting, "Black"};

// "Special Pawn Movement Limit ...": the limits 9, 3, 2, 1 and 0.
inline constexpr std::array<const char*, 5> specialPawnEntries = {
    "9 (unlimited special moves for Black)", "3", "2 (approximately 2 special moves for Black)",
    DefaultSpecialPawnSetting, "0 (no special moves for Black)"};

// "Initial positions:".
inline constexpr std::array<const char*, 2> initialPositionEntries = {DefaultInitialPositionSetting,
                                                                      BishopsInsideSetting};

// "Computer uses:".
inline constexpr const char* DefaultCoresSetting = "one core (repeatable)";
inline constexpr std::array<const char*, 2> coresEntries = {DefaultCoresSetting,
                                                            "all cores (faster)"};

// The range of the time limit's spin control, in seconds.
inline constexpr int TimeLimitMinimum = 0;
inline constexpr int TimeLimitMaximum = 3600;

// The texts of a record: its list entries (a level, time or limit the lists do not offer as
// its number).
GameSettingsTexts settingsTexts(const GameSettings& settings);

// The record that texts give as the engine reads them: the level and time limit from the
// number they start with (a level below 1 is 1, a time limit below 1 none), a player's word
// human when it starts with 'h' at its position, Black first when the text starts with "B",
// bishops inside for that entry only, the special-move limit from the number it starts with (1
// when there is none) when that is 0 to 9, else as in `before`; all cores for the entry that
// says so, one core for the other, a number of searches for a number up to MaxThreadsSetting.
GameSettings readSettingsTexts(const GameSettingsTexts& texts, const GameSettings& before);

// A value of trivane.ini as a person may write it: the entry it names (the same words in any
// case and spacing, or the start of exactly one entry), a level or limit by its number, a time
// limit as whole seconds in range. None when it names nothing.
std::optional<std::string> levelEntry(std::string_view value);
std::optional<std::string> playersEntry(std::string_view value);
std::optional<std::string> firstMoverEntry(std::string_view value);
std::optional<std::string> timeLimitEntry(std::string_view value);
std::optional<std::string> specialPawnEntry(std::string_view value);
std::optional<std::string> initialPositionEntry(std::string_view value);
std::optional<std::string> coresEntry(std::string_view value);

// The most searches at once that a setting may name.
inline constexpr int MaxThreadsSetting = 64;

} // namespace trivane

#include "game/settings.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "board/position.h"
#include "game/flags.h"
#include "game/outlets.h"
#include "game/setup.h"
#include "search/evaluate.h"
#include "search/limits.h"

namespace trivane {

char levelSetting[SettingCapacity] = "1 ";
char playersSetting[SettingCapacity] = "White human      Black Computer";
char firstMoverSetting[SettingCapacity] = "White";
char timeLimitSetting[SettingCapacity] = "0";
char initialPositionSetting[SettingCapacity] = "Knights inside (normal)";
char specialPawnSetting[SettingCapacity] = "1 (normal, for a approximately balanced game)";

std::mutex settingsMutex;

std::atomic<std::uint8_t> demonstrationGame{0};
std::atomic<std::uint8_t> puzzleGame{0};
std::atomic<std::uint8_t> puzzleHumanIsBlack{0};

namespace {

void copySetting(char* setting, const char* text) {
    std::snprintf(setting, SettingCapacity, "%s", text);
}

// A decimal number at the start of a settings text ("%d"); `fallback` when there is none.
long readNumber(const char* text, long fallback) {
    int value = 0;
    char bounded[SettingCapacity];
    copySetting(bounded, text);
    if (std::sscanf(bounded, "%d", &value) != 1) return fallback;
    return value;
}

bool isHumanAt(const char* players, int position) {
    if (static_cast<int>(std::strlen(players)) <= position) return false;
    return players[position] == 'h' || players[position] == 'H';
}

// The side a who-moves-first text names: Black when it starts with "Black", else White.
int sideNamed(const char* text) {
    while (*text == ' ') ++text;
    return std::toupper(static_cast<unsigned char>(text[0])) == 'B' ? Black : White;
}

} // namespace

void resetGameSettings() {
    std::lock_guard lock(settingsMutex);
    copySetting(levelSetting, DefaultLevelSetting);
    copySetting(playersSetting, DefaultPlayersSetting);
    copySetting(firstMoverSetting, DefaultFirstMoverSetting);
    copySetting(timeLimitSetting, DefaultTimeLimitSetting);
    copySetting(initialPositionSetting, DefaultInitialPositionSetting);
    copySetting(specialPawnSetting, DefaultSpecialPawnSetting);
}

void readGameSettings(bool first) {
    // A copy taken under the lock: a dialog may store new texts at any moment.
    char levelText[SettingCapacity], playersText[SettingCapacity], firstMoverText[SettingCapacity];
    char timeLimitText[SettingCapacity], initialPositionText[SettingCapacity];
    char specialPawnText[SettingCapacity];
    {
        std::lock_guard lock(settingsMutex);
        copySetting(levelText, levelSetting);
        copySetting(playersText, playersSetting);
        copySetting(firstMoverText, firstMoverSetting);
        copySetting(timeLimitText, timeLimitSetting);
        copySetting(initialPositionText, initialPositionSetting);
        copySetting(specialPawnText, specialPawnSetting);
    }
    // 1.
    whiteIsHuman = isHumanAt(playersText, WhitePlayerPosition);
    blackIsHuman = isHumanAt(playersText, BlackPlayerPosition);
    if (first) {
        sideToMove = static_cast<std::uint8_t>(sideNamed(firstMoverText));
        knightsInside = std::strcmp(initialPositionText, BishopsInsideSetting) != 0;
    }
    // The list offers 0, 1, 2, 3 and 9; 9 never limits, as Black has at most 8 pawns.
    const long limit = readNumber(specialPawnText, 1);
    if (limit >= 0 && limit <= 9) specialMoveLimit = static_cast<std::uint8_t>(limit);
    // A negative or unreadable time limit means none.
    const long seconds = readNumber(timeLimitText, 0);
    SearchLimits& limits = searchLimits;
    limits.timeLimitSeconds = seconds > 0 ? static_cast<std::int32_t>(seconds) : 0;
    long level = readNumber(levelText, 1);
    if (level < 1) level = 1;
    if (level > 255) level = 255;
    limits.playLevel = static_cast<std::uint8_t>(level);

    // 2.
    if (puzzleGame) {
        demonstrationGame = 0;
        whiteIsHuman = puzzleHumanIsBlack ? 0 : 1;
        blackIsHuman = puzzleHumanIsBlack ? 1 : 0;
        limits.playLevel = PuzzlePlayLevel;
        limits.timeLimitSeconds = 0;
    }

    // 3.
    int depth = limits.playLevel - 5;
    if (depth < 0) depth = 0;
    if (depth > MaxDepthLimit) depth = MaxDepthLimit;
    limits.depthLimit = static_cast<std::uint8_t>(depth);

    // 4.
    if (demonstrationGame) {
        whiteIsHuman = 0;
        blackIsHuman = 0;
        limits.timeLimitSeconds = DemonstrationTimeLimit;
        limits.playLevel = DemonstrationPlayLevel;
        limits.depthLimit = DemonstrationDepthLimit;
    }
}

void formatTurnStatus(char* text) {
    text[0] = '\0';
    auto append = [text](const char* part) {
        std::strncat(text, part, TurnStatusCapacity - 1 - std::strlen(text));
    };
    // 1.
    if (checkingSquare < SquareCount) append("Check, ");
    // 2.
    const int side = sideToMove;
    append(side == White ? "White's " : "Black's ");
    // 3.
    const bool human = side == White ? whiteIsHuman != 0 : blackIsHuman != 0;
    append(human ? "(your) " : "(computer's) ");
    // 4.
    append("move ");
    // 5.
    if (stopRequest) append(StoppedStatusText);
    // 6.
    char score[64];
    std::snprintf(score, sizeof score, "  [score %8.2f]",
                  static_cast<double>(static_cast<float>(Evaluate()) * 0.005f));
    append(score);
}

void updateTurnStatus() {
    char text[TurnStatusCapacity];
    formatTurnStatus(text);
    // 7.
    showStatusText(text);
}

} // namespace trivane

#include "game/settings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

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

// A decimal number at the start of a settings text ("%d"); `fallback` when there is none. One
// too large for "%d" is read as its limit, never as what an overflow would make of it.
long readNumber(const char* text, long fallback) {
    char bounded[SettingCapacity];
    copySetting(bounded, text);
    char* end = nullptr;
    const long value = std::strtol(bounded, &end, 10);
    if (end == bounded) return fallback;
    return std::clamp<long>(value, INT_MIN, INT_MAX);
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
    // 1. The players and, at the start, the first mover.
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

    // 2. A puzzle: the human plays its side.
    if (puzzleGame) {
        demonstrationGame = 0;
        whiteIsHuman = puzzleHumanIsBlack ? 0 : 1;
        blackIsHuman = puzzleHumanIsBlack ? 1 : 0;
        limits.playLevel = PuzzlePlayLevel;
        limits.timeLimitSeconds = 0;
    }

    // 3. The depth limit from the play level.
    int depth = limits.playLevel - 5;
    if (depth < 0) depth = 0;
    if (depth > MaxDepthLimit) depth = MaxDepthLimit;
    limits.depthLimit = static_cast<std::uint8_t>(depth);

    // 4. A demonstration: two computers at its time limit.
    if (demonstrationGame) {
        whiteIsHuman = 0;
        blackIsHuman = 0;
        limits.timeLimitSeconds = DemonstrationTimeLimit;
        limits.playLevel = DemonstrationPlayLevel;
        limits.depthLimit = DemonstrationDepthLimit;
    }
}

TurnStatusParts currentTurnStatusParts() {
    TurnStatusParts parts;
    auto append = [&parts](const char* piece) { parts.pieces[parts.count++] = piece; };
    // 1. Check.
    if (checkingSquare < SquareCount) append(CheckStatusPiece);
    // 2. The side to move.
    const int side = sideToMove;
    append(side == White ? WhiteStatusPiece : BlackStatusPiece);
    // 3. Human or computer.
    const bool human = side == White ? whiteIsHuman != 0 : blackIsHuman != 0;
    append(human ? HumanStatusPiece : ComputerStatusPiece);
    // 4. The word for the move.
    append(MoveStatusPiece);
    // 5. Stopped.
    if (stopRequest) append(StoppedStatusPiece);
    // 6. The score.
    char score[64];
    std::snprintf(score, sizeof score, ScoreValueFormat,
                  static_cast<double>(static_cast<float>(Evaluate()) * 0.005f));
    parts.score = score;
    return parts;
}

bool splitTurnStatus(const char* text, TurnStatusParts& parts) {
    parts = TurnStatusParts{};
    std::string_view rest(text);
    // Takes the first of the choices the rest starts with as the next piece.
    const auto take = [&](std::initializer_list<const char*> choices) {
        for (const char* piece : choices) {
            if (rest.starts_with(piece)) {
                parts.pieces[parts.count++] = piece;
                rest.remove_prefix(std::strlen(piece));
                return true;
            }
        }
        return false;
    };
    take({CheckStatusPiece});
    if (!take({WhiteStatusPiece, BlackStatusPiece}) ||
        !take({HumanStatusPiece, ComputerStatusPiece}) || !take({MoveStatusPiece}))
        return false;
    take({StoppedStatusPiece});
    // The score: the format's text around the value, and a value in between.
    const std::string_view format(ScoreStatusFormat);
    const std::size_t at = format.find(ScoreValueFormat);
    const std::string_view before = format.substr(0, at);
    const std::string_view after = format.substr(at + std::strlen(ScoreValueFormat));
    if (!rest.starts_with(before) || !rest.ends_with(after) ||
        rest.size() <= before.size() + after.size())
        return false;
    rest.remove_prefix(before.size());
    rest.remove_suffix(after.size());
    if (rest.find_first_not_of(" -.0123456789") != std::string_view::npos) return false;
    parts.score = rest;
    return true;
}

void formatTurnStatus(char* text) {
    text[0] = '\0';
    auto append = [text](const char* part) {
        std::strncat(text, part, TurnStatusCapacity - 1 - std::strlen(text));
    };
    const TurnStatusParts parts = currentTurnStatusParts();
    for (int i = 0; i < parts.count; ++i) append(parts.pieces[i]);
    std::string score(ScoreStatusFormat);
    score.replace(score.find(ScoreValueFormat), std::strlen(ScoreValueFormat), parts.score);
    append(score.c_str());
}

void updateTurnStatus() {
    char text[TurnStatusCapacity];
    formatTurnStatus(text);
    // 7. Show the line.
    showStatusText(text);
}

} // namespace trivane

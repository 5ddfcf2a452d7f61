#include "game/settings.h"
#include "game/game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>

#include "board/position.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/outlets.h"
#include "game/setup.h"
#include "search/cores.h"
#include "search/evaluate.h"
#include "search/limits.h"

namespace trivane {

GameSettings Game::gameSettings() {
    std::lock_guard lock(settingsMutex);
    return currentSettings;
}

void Game::setGameSettings(const GameSettings& settings) {
    std::lock_guard lock(settingsMutex);
    currentSettings = settings;
}

GameSettingsTexts Game::gameSettingsTexts() {
    return settingsTexts(gameSettings());
}

void Game::setGameSettingsTexts(const GameSettingsTexts& texts) {
    std::lock_guard lock(settingsMutex);
    currentSettings = readSettingsTexts(texts, currentSettings);
}

void Game::resetGameSettings() {
    setGameSettings(GameSettings{});
}

void Game::readGameSettings(bool first) {
    // A copy taken under the lock: a dialog may store new settings at any moment.
    const GameSettings settings = gameSettings();
    // 1. The players and, at the start, the first mover.
    whiteIsHuman = settings.white == Player::Human;
    blackIsHuman = settings.black == Player::Human;
    if (first) {
        sideToMove = static_cast<std::uint8_t>(settings.firstMover == Black ? Black : White);
        knightsInside = settings.initialPosition == StartPosition::KnightsInside;
    }
    if (settings.specialPawnLimit >= 0 && settings.specialPawnLimit <= 9)
        specialMoveLimit = static_cast<std::uint8_t>(settings.specialPawnLimit);
    SearchLimits& limits = searchLimits;
    limits.timeLimitSeconds = std::max(settings.timeLimitSeconds, 0);
    limits.playLevel = static_cast<std::uint8_t>(std::clamp(settings.level, 1, 255));
    limits.threads = static_cast<std::uint8_t>(
        settings.threads == AllCoresThreads ? allCoresThreads()
                                            : std::clamp(settings.threads, 1, MaxSearchThreads));
    if (threadsBySide[sideToMove] != 0)
        limits.threads = std::min<std::uint8_t>(threadsBySide[sideToMove], MaxSearchThreads);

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

TurnStatusParts Game::currentTurnStatusParts() {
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
    // 6. The score, without the noise the last search left in the evaluation.
    parts.score = scoreValueText(EvaluateWithoutNoise());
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

std::string scoreValueText(std::int32_t score) {
    double pawns = static_cast<double>(static_cast<float>(score) * 0.005f);
    // What rounds to zero is shown as 0.00, never as "-0.00".
    constexpr double HalfHundredth = 0.005;
    if (std::fabs(pawns) < HalfHundredth) pawns = 0.0;
    char text[64];
    std::snprintf(text, sizeof text, ScoreValueFormat, pawns);
    return text;
}

void Game::formatTurnStatus(char* text) {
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

void Game::updateTurnStatus() {
    char text[TurnStatusCapacity];
    formatTurnStatus(text);
    // 7. Show the line.
    showStatusText(text);
}

} // namespace trivane

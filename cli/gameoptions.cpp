#include "cli/gameoptions.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "game/frontend.h"
#include "game/notation.h"
#include "game/settings.h"
#include "game/setup.h"

namespace trivane::cli {

std::optional<std::string> takeGameOptions(CommandArgs& args, GameOptions& options) {
    std::string value;
    if (takeOption(args, "--level", value)) {
        if (!parseInteger(value, options.level) || options.level < 1 || options.level > 11)
            return "--level must be a whole number from 1 to 11";
    }
    if (takeOption(args, "--time", value)) {
        if (!parseInteger(value, options.timeLimit) || options.timeLimit < 0 ||
            options.timeLimit > 3600)
            return "--time must be a whole number of seconds from 0 to 3600";
    }
    if (args.positionFile) {
        if (auto error = readPositionFile(*args.positionFile, options.position)) return error;
        if (auto error = validatePositionText(options.position)) return *error;
        if (options.position.size() >= PendingPositionCapacity)
            return "position text longer than 299 characters";
    }
    return std::nullopt;
}

void applyGameOptions(const CommandArgs& args, const GameOptions& options, bool whiteHuman,
                      bool blackHuman) {
    frontEndGame().demonstrationGame = 0;
    frontEndGame().puzzleGame = 0;
    GameSettings settings = frontEndGame().gameSettings();
    settings.level = static_cast<int>(options.level);
    settings.timeLimitSeconds = static_cast<int>(options.timeLimit);
    settings.white = whiteHuman ? Player::Human : Player::Computer;
    settings.black = blackHuman ? Player::Human : Player::Computer;
    settings.specialPawnLimit = args.specialLimit;
    frontEndGame().setGameSettings(settings);
    // Checked by takeGameOptions already; the door checks it again.
    setPendingPosition(options.position, White);
    setGameNoiseSeed(args.seed ? static_cast<std::int32_t>(*args.seed) : 0);
}

void applyGameOptions(Game& game, const CommandArgs& args, const GameOptions& options,
                      bool whiteHuman, bool blackHuman) {
    game.demonstrationGame = 0;
    game.puzzleGame = 0;
    GameSettings settings = game.gameSettings();
    settings.level = static_cast<int>(options.level);
    settings.timeLimitSeconds = static_cast<int>(options.timeLimit);
    settings.white = whiteHuman ? Player::Human : Player::Computer;
    settings.black = blackHuman ? Player::Human : Player::Computer;
    settings.specialPawnLimit = args.specialLimit;
    game.setGameSettings(settings);
    game.specialMoveLimit = static_cast<std::uint8_t>(args.specialLimit);
    // Checked by takeGameOptions already, its length among it.
    std::memcpy(game.pendingPositionText, options.position.c_str(), options.position.size() + 1);
    game.gameNoiseSeed = args.seed ? static_cast<std::int32_t>(*args.seed) : 0;
}

} // namespace trivane::cli

/*
 * Turns the options of a whole-game command into checked values and writes them into a game. The
 * work has two steps: takeGameOptions strips the options from the arguments and fills a
 * GameOptions without touching a game, then applyGameOptions copies that into a Game's settings,
 * pending position and seed. Ranges are checked only in the first step; the second narrows the
 * numbers with plain casts, so it relies on the first having succeeded.
 */
#include "cli/gameoptions.h"

#include <cstdio>
#include <string>

#include "game/frontend.h"
#include "game/game.h"
#include "game/notation.h"
#include "game/settings.h"
#include "game/setup.h"

namespace trivane::cli {

std::optional<std::string> takeThreads(CommandArgs& args, long& threads) {
    std::string value;
    // An absent option is no error: threads keeps the value the caller gave it, such as the
    // default 1.
    if (!takeOption(args, "--threads", value)) return std::nullopt;
    if (!parseInteger(value, threads) || threads < 1 || threads > MaxThreadsSetting)
        return "--threads must be a whole number from 1 to 64";
    return std::nullopt;
}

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
    if (auto error = takeThreads(args, options.threads)) return error;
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
    applyGameOptions(frontEndGame(), args, options, whiteHuman, blackHuman);
}

void applyGameOptions(Game& game, const CommandArgs& args, const GameOptions& options,
                      bool whiteHuman, bool blackHuman) {
    game.demonstrationGame = 0;
    game.puzzleGame = 0;
    // Starts from the game's current settings, so that fields not assigned below keep their
    // values.
    GameSettings settings = game.gameSettings();
    settings.level = static_cast<int>(options.level);
    settings.timeLimitSeconds = static_cast<int>(options.timeLimit);
    settings.white = whiteHuman ? Player::Human : Player::Computer;
    settings.black = blackHuman ? Player::Human : Player::Computer;
    settings.specialPawnLimit = args.specialLimit;
    settings.threads = static_cast<int>(options.threads);
    game.setGameSettings(settings);
    // The limit is kept in the settings and in the game itself; both are written so that they
    // agree.
    game.specialMoveLimit = static_cast<std::uint8_t>(args.specialLimit);
    // Checked by takeGameOptions already; the game checks it again.
    game.setPendingPosition(options.position, White);
    // The cast keeps the low 32 bits of the seed: 4294967297 is stored as 1.
    game.gameNoiseSeed = args.seed ? static_cast<std::int32_t>(*args.seed) : 0;
}

} // namespace trivane::cli

// Options shared by the commands that run whole games through the game thread (play,
// selfplay): the play level, the time limit, the players, the position and the seed, written
// into the settings the game thread reads at the start of a game.
#pragma once

#include <optional>
#include <string>

#include "cli/command.h"

namespace trivane {
class Game;
}

namespace trivane::cli {

// Game options taken from the command line.
struct GameOptions {
    long level = 1;       // --level L, 1 to 11
    long timeLimit = 0;   // --time S, seconds per computer move, 0 none
    long threads = 1;     // --threads N, searches of the root at once (1: repeatable)
    std::string position; // the text of -p FILE, empty for the standard position
};

// Takes --level, --time and --threads out of args.rest and reads -p; an error text for bad
// input.
std::optional<std::string> takeGameOptions(CommandArgs& args, GameOptions& options);

// Takes --threads N (1 to 64) out of args.rest into threads; an error text for bad input.
std::optional<std::string> takeThreads(CommandArgs& args, long& threads);

// Writes the options and the players into the game settings and sets the position and seed
// (--seed; 0 or none: from the clock) for the next set-up.
void applyGameOptions(const CommandArgs& args, const GameOptions& options, bool whiteHuman,
                      bool blackHuman);

// The same for a game of the command's own (selfplay --jobs plays each game on its own).
void applyGameOptions(Game& game, const CommandArgs& args, const GameOptions& options,
                      bool whiteHuman, bool blackHuman);

} // namespace trivane::cli

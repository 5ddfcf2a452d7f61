// trivane-cli replay: checks a game record by playing its moves through the rules, then prints
// the final position as format does and the status line the game shows there.
#include <cstdio>
#include <string>

#include "app/atomicfile.h"
#include "cli/command.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/gamerecord.h"

namespace trivane::cli {
namespace {

// Far more than the longest game the move limit allows; a larger file is not a record.
constexpr std::size_t RecordByteLimit = 256 * 1024;

int runReplay(CommandArgs& args) {
    if (args.rest.size() != 1) return badInput("replay takes one record file");
    const std::string path = args.rest.front();
    std::string text;
    if (auto error = readRegularFile(path, RecordByteLimit, text)) return badInput(error->reason);
    GameRecord record;
    ReplayOutcome outcome;
    if (auto error = frontEndGame().loadGameRecord(text, record, &outcome))
        return badInput(path + ": " + error->text());
    std::printf("%s\nstatus line: %s\n", outcome.positionText.c_str(), outcome.statusLine.c_str());
    return ExitOk;
}

const CommandRegistration registration(
    {"replay",
     "FILE  checks a game record by playing every move through the rules; prints the final "
     "position as format does and the status line",
     runReplay});

} // namespace
} // namespace trivane::cli

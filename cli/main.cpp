// trivane-cli: the engine from the command line.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "board/position.h"
#include "cli/command.h"
#include "dialogs/debuglog.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/notation.h"
#include "game/setup.h"
#include "version.h"

namespace trivane::cli {
namespace {

// The table is a local static so that it is built on first use. Registrations in other source
// files run in no fixed order before main, and a namespace-level vector might not be constructed
// yet when the first one arrives.
std::vector<Command>& commandTable() {
    static std::vector<Command> table;
    return table;
}

void printHelp() {
    // Sorts a copy, because the table's own order follows the static initialisation of the command
    // files and means nothing to a reader.
    std::vector<Command> sorted = commandTable();
    std::sort(sorted.begin(), sorted.end(),
              [](const Command& a, const Command& b) { return std::strcmp(a.name, b.name) < 0; });
    std::cout << "Usage: trivane-cli COMMAND [options]\n\nCommands:\n";
    for (const Command& c : sorted) std::cout << "  " << c.name << ' ' << c.usage << '\n';
    std::cout << "\nShared options:\n"
                 "  -p FILE             read the position text from FILE (- = standard input)\n"
                 "  --special-limit N   Black's special pawn move limit (default 1)\n"
                 "  --seed S            fix the noise seed so that a search is repeatable\n"
                 "  --data-dir DIR      directory of the debug log and the game files\n"
                 "  --help, --version\n";
}

} // namespace

void registerCommand(const Command& command) {
    commandTable().push_back(command);
}

int badInput(const std::string& reason) {
    std::cerr << "trivane-cli: " << reason << '\n';
    return ExitBadInput;
}

bool parseInteger(const std::string& text, long& value) {
    // Eighteen characters always fit a 64-bit long, so such a text cannot overflow; the catch
    // below handles text that does not begin with a number.
    if (text.empty() || text.size() > 18) return false;
    std::size_t used = 0;
    try {
        value = std::stol(text, &used);
    } catch (...) {
        return false;
    }
    // stol stops at the first character it cannot use: for "12x" it reads 12 and used is 2 of 3,
    // so the text is refused. By then value has already been overwritten, so callers must not use
    // it after false.
    return used == text.size();
}

bool takeOption(CommandArgs& args, const std::string& name, std::string& value) {
    auto it = std::find(args.rest.begin(), args.rest.end(), name);
    // A name standing last has no value and stays in args.rest, where a command's check for
    // leftovers reports it. value is untouched whenever this returns false.
    if (it == args.rest.end() || std::next(it) == args.rest.end()) return false;
    value = *std::next(it);
    // Removes the name and its value together. Only the first occurrence is taken; a repeated
    // option remains in args.rest.
    args.rest.erase(it, it + 2);
    return true;
}

bool takeSwitch(CommandArgs& args, const std::string& name) {
    auto it = std::find(args.rest.begin(), args.rest.end(), name);
    if (it == args.rest.end()) return false;
    args.rest.erase(it);
    return true;
}

std::optional<std::string> readPositionFile(const std::string& path, std::string& text) {
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "standard input" : path;
    std::error_code ignored;
    // Some platforms let a stream open a directory and fail only on reading, so this is asked
    // first. With the error code the call does not throw, and a path that cannot be examined goes
    // on to the open below.
    if (!standardInput && std::filesystem::is_directory(path, ignored))
        return path + " is a directory, not a position file";
    std::ifstream file;
    if (!standardInput) {
        file.open(path, std::ios::binary);
        if (!file) return "cannot read " + path;
    }
    std::istream& in = standardInput ? std::cin : file;
    // One character more than the longest text the reader accepts tells a text that is too
    // long, so endless input (a device, a pipe) is never read to its end.
    std::string contents(PendingPositionCapacity, '\0');
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    // A text shorter than the buffer sets the end and fail bits, which is the normal case here;
    // only the bad bit means a real read error. gcount then gives the true length.
    if (in.bad()) return "cannot read " + name;
    contents.resize(static_cast<std::size_t>(in.gcount()));
    if (contents.size() >= PendingPositionCapacity)
        return name + " holds more than " + std::to_string(PendingPositionCapacity - 1) +
               " characters, the longest position text; reading stopped there";
    // Assigned only on success, so a failed read leaves the caller's text as it was.
    text = contents;
    return std::nullopt;
}

std::optional<std::string> setUpFromArgs(const CommandArgs& args) {
    std::string text = KnightsInsidePosition;
    if (args.positionFile) {
        if (auto error = readPositionFile(*args.positionFile, text)) return error;
        if (auto error = validatePositionText(text)) return *error;
    }
    if (text.size() >= PendingPositionCapacity) return "position text longer than 299 characters";
    if (auto error = setPendingPosition(text, White)) return error;
    // Also in the settings, which a search reads before it starts, as the turn loop does.
    frontEndGame().specialMoveLimit = static_cast<std::uint8_t>(args.specialLimit);
    // Reads the settings, changes one field and writes them all back, so the other settings
    // survive.
    GameSettings settings = frontEndGame().gameSettings();
    settings.specialPawnLimit = args.specialLimit;
    frontEndGame().setGameSettings(settings);
    frontEndGame().sideToMove = White; // the default first mover; an "f" in the text makes it Black
    // Comes last because the position, the pawn limit and the first mover must be in place before
    // the game is set up.
    if (frontEndGame().setUpGame() != 0) return "the game could not be set up";
    return std::nullopt;
}

} // namespace trivane::cli

int main(int argc, char** argv) {
    using namespace trivane::cli;
    // The count is tested first, so argv[1] is not examined when there is no argument. Both cases
    // print the help, but a missing command exits as bad input.
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        printHelp();
        return argc < 2 ? ExitBadInput : ExitOk;
    }
    if (!std::strcmp(argv[1], "--version")) {
        std::cout << "trivane-cli " << trivane::TrivaneVersion << '\n';
        return ExitOk;
    }
    const auto& table = commandTable();
    auto command = std::find_if(table.begin(), table.end(),
                                [&](const Command& c) { return !std::strcmp(c.name, argv[1]); });
    if (command == table.end()) return badInput(std::string("unknown command ") + argv[1]);

    CommandArgs args;
    // Shared options may stand anywhere after the command name; everything else goes to args.rest
    // in its order. A shared option takes the next argument whatever it looks like, so "-p --help"
    // names a file called --help.
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        const bool sharedOption =
            a == "-p" || a == "--special-limit" || a == "--seed" || a == "--data-dir";
        if (sharedOption && !hasValue) return badInput(a + " needs a value");
        if (a == "--help") {
            std::cout << "Usage: trivane-cli " << command->name << ' ' << command->usage << '\n';
            return ExitOk;
        } else if (a == "-p" && hasValue) {
            args.positionFile = argv[++i];
        } else if (a == "--special-limit" && hasValue) {
            long n = 0;
            if (!parseInteger(argv[++i], n) || !(n == 0 || n == 1 || n == 2 || n == 3 || n == 9))
                return badInput("--special-limit must be 0, 1, 2, 3 or 9");
            args.specialLimit = static_cast<int>(n);
        } else if (a == "--seed" && hasValue) {
            long n = 0;
            if (!parseInteger(argv[++i], n)) return badInput("--seed needs a whole number");
            args.seed = n;
        } else if (a == "--data-dir" && hasValue) {
            args.dataDir = argv[++i];
        } else {
            args.rest.push_back(a);
        }
    }
    // Reached only once the command and the shared options are accepted, so the help, the version
    // and refused options return without installing the log.
    trivane::installDebugLog();
    if (args.dataDir) {
        std::string dir = *args.dataDir;
        // Gives the directory a closing slash: "logs" becomes "logs/", while "logs/" stays. An
        // empty name is left empty, since adding a slash would turn it into the root directory.
        if (!dir.empty() && dir.back() != '/') dir += '/';
        trivane::setDebugLogDirectory(dir);
    }
    return command->run(args);
}

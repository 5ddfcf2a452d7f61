// The commands of trivane-cli. Every command lives in its own cmd_*.cpp file and registers
// itself with a static CommandRegistration.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trivane::cli {

// The command line after the command name, with the options every command shares.
struct CommandArgs {
    std::vector<std::string> rest;           // arguments not consumed by the shared options
    std::optional<std::string> positionFile; // -p FILE ("-" = standard input)
    int specialLimit = 1;                    // --special-limit N
    std::optional<long> seed;                // --seed S
    std::optional<std::string> dataDir;      // --data-dir DIR
};

// A command's entry point; returns the process exit code.
using CommandFunction = int (*)(CommandArgs& args);

// Exit codes.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitBadInput = 2;

struct Command {
    const char* name;
    const char* usage; // one line shown by --help, after the name
    CommandFunction run;
};

// Adds a command to the table; used through CommandRegistration at static initialisation.
void registerCommand(const Command& command);

struct CommandRegistration {
    explicit CommandRegistration(const Command& command) { registerCommand(command); }
};

// Prints "trivane-cli: <reason>" on standard error and returns ExitBadInput.
int badInput(const std::string& reason);

// Sets the game up from -p (validated) or the standard position, with --special-limit, the way
// the game thread sets a game up. Returns an error text for bad input.
std::optional<std::string> setUpFromArgs(const CommandArgs& args);

// Reads the text of -p FILE ("-" = standard input); an error text when it cannot be read.
std::optional<std::string> readPositionFile(const std::string& path, std::string& text);

// Takes a "--name VALUE" option out of args.rest; true when it was there.
bool takeOption(CommandArgs& args, const std::string& name, std::string& value);
// Takes a "--name" switch out of args.rest; true when it was there.
bool takeSwitch(CommandArgs& args, const std::string& name);
// Parses a whole decimal integer; false when the text is not one.
bool parseInteger(const std::string& text, long& value);

} // namespace trivane::cli

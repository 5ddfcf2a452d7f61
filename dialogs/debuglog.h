// The debug log file: the engine's log lines (board/log.h) appended to "debug.txt" in the data
// directory. Standard library only; the programs install it at start-up.
#pragma once

#include <string>

namespace trivane {

// Sets the directory the log is written to (with a trailing '/'); empty means the current
// directory.
void setDebugLogDirectory(const std::string& directory);

// The path of the debug log.
std::string debugLogPath();

// Makes the engine's log lines go to the file, opening and closing it for each line. Nothing
// is written when it cannot be opened.
void installDebugLog();

} // namespace trivane

// The debug log: one-line diagnostics appended to "debug.txt" in the data directory.
#pragma once

#include <string>

namespace trivane {

// Sets the directory the log is written to (with a trailing '/'); empty means the current
// directory.
void setDebugLogDirectory(const std::string& directory);

// The path of the debug log.
std::string debugLogPath();

// Formats into a 300-character buffer (longer texts are cut) and appends the result to the
// log, opening and closing the file each time. Nothing is written when it cannot be opened.
void debugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace trivane

/*
 * Routes engine log text to a file whose directory is shared state behind a mutex, held only while
 * the path is set or built.
 */
#include "dialogs/debuglog.h"

#include <cstdio>
#include <mutex>

#include "game/frontend.h"

namespace trivane {
namespace {

std::mutex directoryMutex;
std::string logDirectory;

void appendToFile(void*, const char* text) {
    const std::string path = debugLogPath();
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) return;
    // Passing the text through "%s" keeps percent signs in it from being taken as format
    // directives.
    std::fprintf(file, "%s", text);
    std::fclose(file);
}

} // namespace

void setDebugLogDirectory(const std::string& directory) {
    std::lock_guard lock(directoryMutex);
    logDirectory = directory;
}

std::string debugLogPath() {
    std::lock_guard lock(directoryMutex);
    return logDirectory + "debug.txt";
}

void installDebugLog() {
    setEngineLogHook(appendToFile, nullptr);
}

} // namespace trivane

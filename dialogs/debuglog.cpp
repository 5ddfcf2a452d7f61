#include "dialogs/debuglog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace trivane {
namespace {

constexpr int BufferSize = 300;

std::mutex logMutex; // the game thread and the user-interface thread may both write
std::string logDirectory;

} // namespace

void setDebugLogDirectory(const std::string& directory) {
    std::lock_guard lock(logMutex);
    logDirectory = directory;
}

std::string debugLogPath() {
    std::lock_guard lock(logMutex);
    return logDirectory + "debug.txt";
}

void debugPrintf(const char* format, ...) {
    char buffer[BufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args); // cuts an over-long text
    va_end(args);

    const std::string path = debugLogPath();
    std::lock_guard lock(logMutex);
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) return;
    std::fprintf(file, "%s", buffer);
    std::fclose(file);
}

} // namespace trivane

#include "board/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace trivane {
namespace {

constexpr int BufferSize = 300;

std::mutex hookMutex; // the game threads and the user-interface thread may all write
LogHook installedHook = nullptr;
void* hookContext = nullptr;

} // namespace

void setLogHook(LogHook hook, void* context) {
    std::lock_guard lock(hookMutex);
    installedHook = hook;
    hookContext = context;
}

void debugPrintf(const char* format, ...) {
    char buffer[BufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args); // cuts an over-long text
    va_end(args);

    std::lock_guard lock(hookMutex);
    if (installedHook != nullptr) installedHook(hookContext, buffer);
}

} // namespace trivane

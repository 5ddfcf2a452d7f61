// The engine's debug log: a hook that the program installs at start-up. The engine only formats
// its lines; where they go (a file, a test's buffer, nowhere) is the hook's affair.
#pragma once

namespace trivane {

// Receives one formatted line; context is what setLogHook was given.
using LogHook = void (*)(void* context, const char* text);

// Installs the hook (nullptr: lines are dropped, as before any is installed).
void setLogHook(LogHook hook, void* context);

// Formats into a 300-character buffer (longer texts are cut) and hands the result to the hook,
// one call at a time whichever thread writes.
void debugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace trivane

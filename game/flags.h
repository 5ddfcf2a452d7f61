// Flags shared by the game thread and the user-interface thread. Each has one writing side at
// a time; the other side polls it. Writers of a flag that a waiting loop polls also call
// notifyFlagChanged() so that the wait ends at once.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include "search/limits.h" // quitRequest and moveNowRequest, which the search obeys

namespace trivane {

using Flag = std::atomic<std::uint8_t>;

} // namespace trivane

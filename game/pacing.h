// The pacing of demonstration games: with only computers playing, successive refreshes of the
// pictures stay three whole seconds apart so that a watcher can follow the moves. The clock it
// reads and waits on can be replaced, so that tests need not wait in real time.
#pragma once

#include <chrono>

namespace trivane {

class Game;

// Demonstration games keep successive refreshes this many whole seconds apart.
inline constexpr int PacingSeconds = 3;

// The clock of the pacing. `now` is the time since the clock's epoch; `wait` waits at most
// `timeout` and ends early at a quit request (the real one tests the request under the flags'
// wake lock).
struct PacingClock {
    std::chrono::milliseconds (*now)() = nullptr;
    void (*wait)(Game& game, std::chrono::milliseconds timeout) = nullptr;
};

} // namespace trivane

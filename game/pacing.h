// The pacing of demonstration games: with only computers playing, successive refreshes of the
// pictures stay three whole seconds apart so that a watcher can follow the moves. The clock it
// reads and waits on can be replaced, so that tests need not wait in real time.
#pragma once

#include <chrono>

namespace trivane {

// When false, the pacing never waits between computer-only refreshes.
extern bool demonstrationPacing;

// Demonstration games keep successive refreshes this many whole seconds apart.
inline constexpr int PacingSeconds = 3;

// The clock of the pacing. `now` is the time since the clock's epoch; `wait` waits at most
// `timeout` and ends early at a quit request (the real one tests the request under the flags'
// wake lock).
struct PacingClock {
    std::chrono::milliseconds (*now)() = nullptr;
    void (*wait)(std::chrono::milliseconds timeout) = nullptr;
};

// The steady clock and the flags' wait: what the program uses.
PacingClock realPacingClock();

// Replaces the pacing clock; the real one until then. Call it while no game thread runs.
void setPacingClock(const PacingClock& clock);

// Waits until the pacing lets the next refresh go (at once when a human plays, the pacing is
// off, or a quit is requested), then counts this refresh as the latest.
void paceDemonstration();

// Lets the next refresh go without waiting: a new game's first picture does not wait for the
// pacing of the game before it.
void restartDemonstrationPacing();

} // namespace trivane

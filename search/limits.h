// What the search obeys: the limits the game fills in from the settings before every half-move,
// the time limit's deadline, and the two requests that end a search early.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace trivane {

// The limits of one computer move.
struct SearchLimits {
    std::uint8_t playLevel = 1;        // 1 and up: the noise of the root moves
    std::uint8_t depthLimit = 0;       // the depth of the root's last pass, 0..7
    std::int32_t timeLimitSeconds = 0; // 0 = no limit
    std::uint8_t threads = 1;          // searches of the root at once; 1 is the repeatable one
};

// The time limit's clock: monotonic, so that setting the wall clock neither ends a search
// early nor lets it run on.
using SearchClock = std::chrono::steady_clock;

// The deadline of a move begun at start with a limit of seconds: that many seconds later,
// whatever the fraction of a second start fell on.
SearchClock::time_point DeadlineAfter(SearchClock::time_point start, std::int32_t seconds);

} // namespace trivane

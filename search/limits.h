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
};

// The limits the next root search runs with.
extern SearchLimits searchLimits;

// Set by the user interface (or a new game) to end the search and the game at once.
extern std::atomic<std::uint8_t> quitRequest;
// Set by the user interface (or the time limit) to play the best move found so far.
extern std::atomic<std::uint8_t> moveNowRequest;

// The time limit's clock: monotonic, so that setting the wall clock neither ends a search
// early nor lets it run on.
using SearchClock = std::chrono::steady_clock;

// Reads the time limit's clock; tests put a clock of their own here.
extern SearchClock::time_point (*readSearchClock)();

// When the current computer move began: the time limit and the think time count from here.
extern SearchClock::time_point searchStart;
// When the current computer move's time limit runs out (meaningful only with a limit).
extern SearchClock::time_point searchDeadline;

// The deadline of a move begun at start with a limit of seconds: that many seconds later,
// whatever the fraction of a second start fell on.
SearchClock::time_point DeadlineAfter(SearchClock::time_point start, std::int32_t seconds);

// True once the clock has reached searchDeadline.
bool DeadlineReached();

} // namespace trivane

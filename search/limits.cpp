/*
 * Computes a move's deadline and checks the clock against it.
 */
#include "search/limits.h"
#include "search/search.h"

namespace trivane {

// Zero seconds gives start itself, a deadline already reached.
SearchClock::time_point DeadlineAfter(SearchClock::time_point start, std::int32_t seconds) {
    return start + std::chrono::seconds(seconds);
}

// True from the exact deadline on.
bool Search::DeadlineReached() {
    return readSearchClock() >= searchDeadline;
}

} // namespace trivane

#include "search/limits.h"

namespace trivane {

SearchLimits searchLimits;
std::atomic<std::uint8_t> quitRequest{0};
std::atomic<std::uint8_t> moveNowRequest{0};

SearchClock::time_point (*readSearchClock)() = SearchClock::now;
SearchClock::time_point searchStart;
SearchClock::time_point searchDeadline;

SearchClock::time_point DeadlineAfter(SearchClock::time_point start, std::int32_t seconds) {
    return start + std::chrono::seconds(seconds);
}

bool DeadlineReached() {
    return readSearchClock() >= searchDeadline;
}

} // namespace trivane

#include "search/limits.h"

namespace trivane {

SearchLimits searchLimits;
std::atomic<std::uint8_t> quitRequest{0};
std::atomic<std::uint8_t> moveNowRequest{0};

} // namespace trivane

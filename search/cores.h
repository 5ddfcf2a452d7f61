// How many cores the computer's search may use.
#pragma once

namespace trivane {

// The most searches of one root at once.
inline constexpr int MaxSearchThreads = 64;

// The searches that "all cores" runs: one per hardware thread, at least one.
int allCoresThreads();

} // namespace trivane

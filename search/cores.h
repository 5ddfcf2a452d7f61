// How many cores the computer's search may use.
#pragma once

#include <cstddef>
#include <cstdint>

namespace trivane {

// The most searches of one root at once.
inline constexpr int MaxSearchThreads = 64;

// The searches that "all cores" runs: one per hardware thread, at least one.
int allCoresThreads();

// EnterChildLine's answers besides a slot: the line is not counted, or a helper leaves it.
inline constexpr std::size_t NoLineSlot = SIZE_MAX;
inline constexpr std::size_t LineLeftForLater = SIZE_MAX - 1;

} // namespace trivane

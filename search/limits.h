// What the search obeys: the limits the game fills in from the settings before every half-move,
// and the two requests that end a search early.
#pragma once

#include <atomic>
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

} // namespace trivane

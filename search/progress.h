// The search's progress as a status bar shows it: published with relaxed atomic stores at the
// root, read by any thread. Publishing changes nothing the search computes.
#pragma once

#include <atomic>
#include <cstdint>

namespace trivane {

struct SearchProgressAtoms {
    std::atomic<std::uint8_t> thinking{0};
    std::atomic<std::uint8_t> depth{0};
    std::atomic<std::uint8_t> bestFrom{64};
    std::atomic<std::uint8_t> bestTo{64};
    std::atomic<std::uint64_t> nodes{0};
};

// The one record the root search writes.
extern SearchProgressAtoms searchProgressAtoms;

} // namespace trivane

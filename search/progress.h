// The search's progress as a status bar shows it: published with relaxed atomic stores at the
// root, read by any thread. Publishing changes nothing the search computes.
#pragma once

#include <atomic>
#include <cstdint>

#include "board/pieces.h"
#include "board/types.h"

namespace trivane {

struct SearchProgressAtoms {
    CopyableAtomic<std::uint8_t> thinking{0};        // a root search is running
    CopyableAtomic<std::uint8_t> depth{0};           // depth of the root pass under way
    CopyableAtomic<std::uint8_t> bestFrom{NoSquare}; // best root move so far, NoSquare for none
    CopyableAtomic<std::uint8_t> bestTo{NoSquare};
    CopyableAtomic<std::uint64_t> nodes{0}; // makeMove calls of this root search
};

} // namespace trivane

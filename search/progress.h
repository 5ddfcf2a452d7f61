// The search's progress as a status bar shows it: published with relaxed atomic stores at the
// root, read by any thread. Publishing changes nothing the search computes.
#pragma once

#include <atomic>
#include <cstdint>

#include "board/types.h"

namespace trivane {

struct SearchProgressAtoms {
    std::atomic<std::uint8_t> thinking{0};        // a root search is running
    std::atomic<std::uint8_t> depth{0};           // depth of the root pass under way
    std::atomic<std::uint8_t> bestFrom{NoSquare}; // best root move so far, NoSquare for none
    std::atomic<std::uint8_t> bestTo{NoSquare};
    std::atomic<std::uint64_t> nodes{0}; // makeMove calls of this root search
};

// The one record the root search writes.
extern SearchProgressAtoms searchProgressAtoms;

// A root search begins: thinking, no pass, no best move, no nodes.
void publishSearchStart();

// The root search has ended (thinking no more) with its move and node count.
void publishSearchEnd(Square bestFrom, Square bestTo);

// A root pass to `depth` begins.
void publishRootPass(int depth);

// The best root move so far has changed.
void publishBestRootMove(Square from, Square to);

// The node count so far; cheap enough for the search to call every few thousand nodes.
void publishNodes();

} // namespace trivane

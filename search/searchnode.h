// The recursive search: one call per node, per-node iterative deepening over real moves made
// and taken back on the one position; scores always from White's point of view.
#pragma once

#include <cstdint>

#include "search/records.h"

namespace trivane {

// The root's king-loss code when it had no move (and when no move passed NextMove).
inline constexpr std::uint8_t RootHadNoMove = 17;

} // namespace trivane

// Static evaluation from the side totals and the per-turn values.
#pragma once

#include <cstdint>

namespace trivane {} // namespace trivane

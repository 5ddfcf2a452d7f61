// The stored sprite blocks, made by tools/spritegen.
#pragma once

#include <cstdint>

#include "display/sprites.h"

namespace trivane {

// The block of every sprite by kind and side (White 0, Black 1); kinds with one sprite have the
// same block in both places.
extern const std::uint8_t* const spriteBlocks[SpriteKindCount][2];

} // namespace trivane

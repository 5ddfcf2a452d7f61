// A piece's move targets as the bits of one word, so that the scans of the search visit only
// the targets with a move status instead of stepping through every entry of the list.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "board/position.h"

namespace trivane {

static_assert(TargetCapacity <= 64, "a piece's target entries fit in the bits of one word");
static_assert(std::endian::native == std::endian::little,
              "moveTargetBits reads entry k of a list as byte k of a word");

namespace targetbits {

inline constexpr std::uint64_t EveryByte = 0x0101010101010101ull;
inline constexpr std::uint64_t LowSeven = 0x7F7F7F7F7F7F7F7Full;

// The high bit of every byte of x that is zero (exact: no carry crosses from byte to byte).
constexpr std::uint64_t zeroBytes(std::uint64_t x) {
    return ~(((x & LowSeven) + LowSeven) | x | LowSeven);
}

// Bit i set when byte i of x has its high bit set.
constexpr unsigned highBitsPacked(std::uint64_t x) {
    return static_cast<unsigned>((((x >> 7) & EveryByte) * 0x0102040810204080ull) >> 56);
}

} // namespace targetbits

// Bit k is set for each entry k before the end of the piece's target list whose status is a
// move (with capturesOnly: a capture). Visiting the bits from the lowest up gives the entries
// in their list order, the order of a loop over the list.
inline std::uint64_t moveTargetBits(const PieceRecord& piece, bool capturesOnly) {
    using namespace targetbits;
    std::uint64_t bits = 0;
    for (int first = 0; first < TargetCapacity; first += 8) {
        const int count = TargetCapacity - first < 8 ? TargetCapacity - first : 8;
        // Bytes past the list's capacity read as the end of the list, with no status.
        std::uint64_t targets = ~0ull;
        std::uint64_t statuses = 0;
        std::memcpy(&targets, piece.targets + first, static_cast<std::size_t>(count));
        std::memcpy(&statuses, piece.statuses + first, static_cast<std::size_t>(count));
        unsigned moves = highBitsPacked(zeroBytes(statuses ^ (EveryByte * StatusCapture)));
        if (!capturesOnly) moves |= highBitsPacked(zeroBytes(statuses ^ (EveryByte * StatusEmpty)));
        const unsigned ends = highBitsPacked(zeroBytes(~targets));
        if (ends != 0) {
            // Only the entries before the first end mark are targets.
            moves &= (ends & (0u - ends)) - 1;
            return bits | static_cast<std::uint64_t>(moves) << first;
        }
        bits |= static_cast<std::uint64_t>(moves) << first;
    }
    return bits;
}

} // namespace trivane

// A piece's move targets as the bits of one word, so that the scans of the search visit only
// the targets with a move status instead of stepping through every entry of the list.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/pieces.h"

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

namespace targetbits {

// Bit k is set for each entry k before the end of the piece's target list for which
// select(targets, statuses) marks it. select is given groups of entries (sixteen in an SSE2
// register, or eight in a word) and returns one mask bit per entry, as the group's
// comparisons give them.
template <typename Select>
std::uint64_t entryBits(const PieceRecord& piece, Select select) {
    std::uint64_t chosen = 0;
    std::uint64_t ends = 0;
    // Groups of entries from the list's start until one holds the end mark; the last group
    // ends with the list's capacity and overlaps the one before it, whose bits it repeats.
#if defined(__SSE2__)
    // Sixteen entries at a time: a byte compare and its sign bits give one bit per entry.
    constexpr int Group = 16;
    for (int k = 0; ends == 0 && k < TargetCapacity; k += Group) {
        const int first = k + Group <= TargetCapacity ? k : TargetCapacity - Group;
        const __m128i targets =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(piece.targets + first));
        const __m128i statuses =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(piece.statuses + first));
        const __m128i end = _mm_cmpeq_epi8(targets, _mm_set1_epi8(static_cast<char>(EndOfList)));
        chosen |= static_cast<std::uint64_t>(
                      static_cast<unsigned>(_mm_movemask_epi8(select(targets, statuses))))
                  << first;
        ends |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(end))) << first;
    }
#else
    // Eight entries at a time in a plain word.
    constexpr int Group = 8;
    for (int k = 0; ends == 0 && k < TargetCapacity; k += Group) {
        const int first = k + Group <= TargetCapacity ? k : TargetCapacity - Group;
        std::uint64_t targets = 0;
        std::uint64_t statuses = 0;
        std::memcpy(&targets, piece.targets + first, sizeof targets);
        std::memcpy(&statuses, piece.statuses + first, sizeof statuses);
        chosen |= static_cast<std::uint64_t>(highBitsPacked(select(targets, statuses))) << first;
        ends |= static_cast<std::uint64_t>(highBitsPacked(zeroBytes(~targets))) << first;
    }
#endif
    static_assert(TargetCapacity >= Group, "the last group lies within the list");
    // Only the entries before the first end mark are targets.
    if (ends != 0) chosen &= (ends & (0 - ends)) - 1;
    return chosen;
}

} // namespace targetbits

// Bit k is set for each entry k before the end of the piece's target list whose status is a
// move (with capturesOnly: a capture). Visiting the bits from the lowest up gives the entries
// in their list order, the order of a loop over the list.
inline std::uint64_t moveTargetBits(const PieceRecord& piece, bool capturesOnly) {
    using namespace targetbits;
#if defined(__SSE2__)
    return entryBits(piece, [capturesOnly](__m128i, __m128i statuses) {
        __m128i move = _mm_cmpeq_epi8(statuses, _mm_set1_epi8(StatusCapture));
        if (!capturesOnly)
            move = _mm_or_si128(move, _mm_cmpeq_epi8(statuses, _mm_set1_epi8(StatusEmpty)));
        return move;
    });
#else
    return entryBits(piece, [capturesOnly](std::uint64_t, std::uint64_t statuses) {
        std::uint64_t move = zeroBytes(statuses ^ (EveryByte * StatusCapture));
        if (!capturesOnly) move |= zeroBytes(statuses ^ (EveryByte * StatusEmpty));
        return move;
    });
#endif
}

// Bit k is set for each entry k before the end of the piece's target list whose status is a
// move and whose target lies on the promotion row of the piece's side: level 4 row 4 for
// White, level 1 row 1 for Black (the bits 0x33 of the square all set, or all clear).
inline std::uint64_t promotionMoveBits(const PieceRecord& piece) {
    using namespace targetbits;
    constexpr std::uint8_t LevelAndRow = 0x33;
    const std::uint8_t row = piece.side == White ? LevelAndRow : 0;
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi8(static_cast<char>(LevelAndRow));
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(row));
    return entryBits(piece, [mask, wanted](__m128i targets, __m128i statuses) {
        const __m128i move = _mm_or_si128(_mm_cmpeq_epi8(statuses, _mm_set1_epi8(StatusCapture)),
                                          _mm_cmpeq_epi8(statuses, _mm_set1_epi8(StatusEmpty)));
        return _mm_and_si128(move, _mm_cmpeq_epi8(_mm_and_si128(targets, mask), wanted));
    });
#else
    const std::uint64_t mask = EveryByte * LevelAndRow;
    const std::uint64_t wanted = EveryByte * row;
    return entryBits(piece, [mask, wanted](std::uint64_t targets, std::uint64_t statuses) {
        const std::uint64_t move = zeroBytes(statuses ^ (EveryByte * StatusCapture)) |
                                   zeroBytes(statuses ^ (EveryByte * StatusEmpty));
        return move & zeroBytes((targets & mask) ^ wanted);
    });
#endif
}

// True when one of the piece's targets before the end of its list is `square` with a move
// status: the piece can move there.
inline bool hasMoveTo(const PieceRecord& piece, int square) {
    using namespace targetbits;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(square));
    return entryBits(piece, [wanted](__m128i targets, __m128i statuses) {
               const __m128i move =
                   _mm_or_si128(_mm_cmpeq_epi8(statuses, _mm_set1_epi8(StatusCapture)),
                                _mm_cmpeq_epi8(statuses, _mm_set1_epi8(StatusEmpty)));
               return _mm_and_si128(move, _mm_cmpeq_epi8(targets, wanted));
           }) != 0;
#else
    const std::uint64_t wanted = EveryByte * static_cast<std::uint8_t>(square);
    return entryBits(piece, [wanted](std::uint64_t targets, std::uint64_t statuses) {
               const std::uint64_t move = zeroBytes(statuses ^ (EveryByte * StatusCapture)) |
                                          zeroBytes(statuses ^ (EveryByte * StatusEmpty));
               return move & zeroBytes(targets ^ wanted);
           }) != 0;
#endif
}

} // namespace trivane

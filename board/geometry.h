// The cube's geometry: square numbering and text, square sets, and the fixed per-square
// move lists from which every piece's moves are generated.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/types.h"

namespace trivane {

// A set of squares as 64 bits in two 32-bit words: squares 0..31 low, 32..63 high.
struct SquareSet {
    std::uint32_t words[2] = {0, 0};

    constexpr void add(int square) { words[square >> 5] |= 1u << (square & 31); }
    constexpr void remove(int square) { words[square >> 5] &= ~(1u << (square & 31)); }
    constexpr bool contains(int square) const { return (words[square >> 5] >> (square & 31)) & 1u; }
    constexpr bool empty() const { return (words[0] | words[1]) == 0; }
    constexpr void clear() { words[0] = words[1] = 0; }
    constexpr int count() const { return std::popcount(words[0]) + std::popcount(words[1]); }

    friend constexpr SquareSet operator&(SquareSet a, SquareSet b) {
        return SquareSet{{a.words[0] & b.words[0], a.words[1] & b.words[1]}};
    }
    friend constexpr SquareSet operator|(SquareSet a, SquareSet b) {
        return SquareSet{{a.words[0] | b.words[0], a.words[1] | b.words[1]}};
    }
    friend constexpr bool operator==(SquareSet a, SquareSet b) = default;
};

// True when a AND b is not empty (either word).
constexpr bool intersects(SquareSet a, SquareSet b) {
    return ((a.words[0] & b.words[0]) | (a.words[1] & b.words[1])) != 0;
}

// Number of squares in a AND b, over both words.
constexpr int countCommon(SquareSet a, SquareSet b) {
    return (a & b).count();
}

// The six fixed lists of one square, each ended by EndOfList. Bits 0..5 of an entry are the
// square; bit 6 (EntryFlag) means "capture only" in the pawn lists and separates consecutive
// rays in the bishop and rook line lists.
struct MoveLists {
    std::uint8_t whitePawn[10];
    std::uint8_t blackPawn[10];
    std::uint8_t king[15];
    std::uint8_t knight[11];
    std::uint8_t bishop[16];
    std::uint8_t rookLine[10];
};

// Which list of MoveLists a piece uses.
enum class MoveListKind : std::uint8_t { WhitePawn, BlackPawn, King, Knight, Bishop, RookLine };

using MoveTable = std::array<MoveLists, SquareCount>;

// The move lists of every square, computed at compile time.
extern const MoveTable moveTable;

// The list of one kind for one square.
const std::uint8_t* moveList(int square, MoveListKind kind);

// "%d%c%d" of level + 1, 'a' + column, row + 1 (2b3 for 22); bit 6 of the argument is ignored,
// and with bit 7 set (253 off board, 255 end) the text is empty. The text lives in a per-thread
// buffer that the thread's next call overwrites.
const char* squareText(int square);

// The square of a text such as "2b3" (level, column letter in either case, row), or -1.
int parseSquareText(const char* text);

} // namespace trivane

// The records a position is made of: piece records, squares with their attack marks, the
// per-side totals and kind sets, history and game-line entries, and the fixed tables by square.
// The position itself (board/position.h) holds them.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "board/geometry.h"
#include "board/types.h"

namespace trivane {

class Position;
struct PieceRecord;

// The two routines of a piece, chosen by its letter.
using GenerateRoutine = void (*)(Position& position, PieceRecord& piece);
using UpdateRoutine = void (*)(Position& position, PieceRecord& piece, int square);

// An atomic that an engine copy copies by value (a copy is a separate engine).
template <typename T>
struct CopyableAtomic : std::atomic<T> {
    using std::atomic<T>::atomic;
    using std::atomic<T>::operator=;
    CopyableAtomic() noexcept = default;
    CopyableAtomic(const CopyableAtomic& other) noexcept
        : std::atomic<T>(other.load(std::memory_order_relaxed)) {}
    CopyableAtomic& operator=(const CopyableAtomic& other) noexcept {
        this->store(other.load(std::memory_order_relaxed), std::memory_order_relaxed);
        return *this;
    }
};

// One square of the cube: coordinates, occupant and every piece's mark on it.
struct SquareEntry {
    std::uint8_t level;
    std::uint8_t column;
    std::uint8_t row;
    std::uint8_t occupantSide;  // 0 White, 1 Black, NoOccupant when empty
    std::uint8_t occupantIndex; // 0..15, NoOccupant when none
    alignas(4) std::uint8_t marks[SideCount][PiecesPerSide]; // what each piece does here
};

// One piece of one side.
struct PieceRecord {
    std::uint8_t offBoard;                // 1 while lifted during a move or captured
    char letter;                          // 'B', 'K', 'N', 'P', 'Q', 'R'
    Square square;                        // current square; OffBoard before placement
    Square previousSquare;                // square it stood on when last lifted
    Square shownSquare;                   // square shown to the player, OffBoardShown when captured
    std::uint8_t side;                    // 0 White, 1 Black
    std::uint8_t index;                   // 0..15
    std::uint8_t mode;                    // rook and queen plane mode, 0 for other pieces
    std::uint8_t mobility;                // targets with status 1 or 2 (plus the knight head start)
    std::uint8_t protectionBonus;         // pawns: pawnProtectionBonus when an own pawn attacks it
    std::int32_t value;                   // piece value; 0 marks an empty slot
    std::uint8_t targets[TargetCapacity]; // target squares, ended by EndOfList
    std::uint8_t legalTargets[TargetCapacity]; // destinations a human may choose, ended by a code
    std::int8_t statuses[TargetCapacity];      // one status per target
    std::uint32_t replyTable[ReplyTableSize];  // owned by the search
    GenerateRoutine generate;   // full regeneration of targets, statuses, marks, mobility
    UpdateRoutine updateSquare; // incremental update after one square's occupant changed
    // Entry in targets of each line, diagonal, leap or pawn target square; EndOfList for plane
    // squares and squares not targeted. Lets an update find its entry without a search.
    std::uint8_t targetEntry[SquareCount];
};

// Running sums per side, kept by lifting and placing pieces.
struct SideTotals {
    std::int32_t mobilityTotal;
    std::int32_t materialTotal; // king included
    std::int32_t protectionTotal;
    std::int32_t kingPlacement; // twice kingSquareValue of the king's square
    std::int8_t pawnCount;
    std::int8_t lowPawnCount; // Black pawns on levels 1 and 2 (White's copy unused)
};

// Per side, the squares of each kind of piece on the board.
struct KindSets {
    SquareSet king;
    SquareSet queens;
    SquareSet rooks;
    SquareSet minors; // bishops and knights
    SquareSet pawns;
};

// The kind set a piece belongs to, chosen by its value.
SquareSet& kindSetFor(KindSets& sets, std::int32_t value);

// One played move, three bytes.
struct HistoryEntry {
    std::uint8_t bytes[3];
};

// One move of the line from the search root (also the recent played moves).
struct GameLineEntry {
    std::uint8_t moverIndex;
    std::uint8_t from;
    std::uint8_t to;
    char letter;                // mover's letter; 'P' for a pawn that promoted on this move
    std::int32_t score;         // static score after the move
    std::uint8_t capturedIndex; // NoOccupant when nothing was captured
    std::uint8_t capturedSide;  // NoOccupant when nothing was captured
    std::uint8_t mode;          // mover's mode after the move
};

// --- The position -------------------------------------------------------------------------

inline constexpr std::uint8_t LeadWhite = 0;
inline constexpr std::uint8_t LeadBlack = 1;
inline constexpr std::uint8_t LeadWhiteLoneKing = 2;
inline constexpr std::uint8_t LeadBlackLoneKing = 3;
inline constexpr std::uint8_t LeadNone = 50;

// Fixed tables by square.
extern const std::array<std::uint8_t, SquareCount> pawnSquareValue;
extern const std::array<std::uint8_t, SquareCount> kingSquareValue;

// --- Operations ---------------------------------------------------------------------------

// "%s%c%s": mode marker ("_" mode 1, "|" mode 2), letter (lower case for Black), square text.
// The text lives in a per-thread buffer that the thread's next call overwrites.
const char* pieceText(const PieceRecord& piece);

} // namespace trivane

// The one program-wide position: piece records, the square table with its attack marks,
// occupancy, the per-side totals and kind sets, the played-move history, the line of moves
// from the search root and the values derived once per turn from the material.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "board/geometry.h"
#include "board/types.h"

namespace trivane {

struct PieceRecord;

// The two routines of a piece, chosen by its letter.
using GenerateRoutine = void (*)(PieceRecord& piece);
using UpdateRoutine = void (*)(PieceRecord& piece, int square);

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

extern std::array<SquareEntry, SquareCount> squareTable;
extern std::array<std::uint8_t, SquareCount> occupancy; // 1 where a piece stands
extern PieceRecord pieceTable[SideCount][PiecesPerSide];
extern SideTotals sideTotals[SideCount];
extern KindSets kindSets[SideCount];

// Side to move, 0 White, 1 Black; read by the user-interface thread too.
extern std::atomic<std::uint8_t> sideToMove;
extern PieceRecord* kings[SideCount];
extern std::uint8_t checkingSquare;         // first opposing piece attacking the king; 64 none
extern std::uint8_t previousCheckingSquare; // the value before the last played move or take-back
extern std::int32_t makeMoveCount;          // incremented by every makeMove: the node count
// Incremented by every makeMove that records its move: the moves forward into a position, not
// the take-backs and the pieces put back that makeMoveCount counts as well.
extern std::int64_t positionsEntered;
extern std::uint8_t specialMovesMade; // Black straight-down moves in game and search line
extern std::uint8_t specialMovesCap;  // 10 plus the "s" markers of Black's line
extern std::uint8_t specialMoveLimit; // setting: 0, 1, 2, 3 or 9

// Values derived per turn from the material (updateGamePhase).
extern std::uint8_t gamePhase;
extern std::uint8_t pawnProtectionBonus;
extern std::uint8_t threatFlag; // enables the bishop and rook threat tests
extern std::uint8_t leadCode;   // 0 White leads, 1 Black leads, 2/3 lone king, 50 neither
extern std::int32_t halfGap;
extern std::int32_t totalMaterial;

inline constexpr std::uint8_t LeadWhite = 0;
inline constexpr std::uint8_t LeadBlack = 1;
inline constexpr std::uint8_t LeadWhiteLoneKing = 2;
inline constexpr std::uint8_t LeadBlackLoneKing = 3;
inline constexpr std::uint8_t LeadNone = 50;

// Played moves.
extern HistoryEntry moveHistory[HistoryCapacity];
extern std::int32_t historyCount;
extern std::uint8_t historyFirstSide;

// The line from the search root; recentMoves logically precede gameLine[0].
extern GameLineEntry recentMoves[RecentMoveCount]; // oldest first
extern GameLineEntry gameLine[GameLineCapacity];
extern std::int8_t gameLineTop;     // newest entry, -1 when empty
extern std::uint8_t repetitionFlag; // set by checkRepetition, read by the search

// Fixed tables by square.
extern const std::array<std::uint8_t, SquareCount> pawnSquareValue;
extern const std::array<std::uint8_t, SquareCount> kingSquareValue;

// --- Operations ---------------------------------------------------------------------------

// Recomputes gamePhase, pawnProtectionBonus, the threat flag, lead code, half gap and total
// material from the two material totals.
void updateGamePhase();

// protectionBonus = pawnProtectionBonus when an own pawn attacks the pawn's square, else 0.
void recomputeProtection(PieceRecord& pawn);

// Points kings[side] at the record of each side with letter 'K' and non-zero value.
void findKings();

// Every replyTable entry of all 32 records becomes EmptyReply.
void resetReplyTables();

// "%s%c%s": mode marker ("_" mode 1, "|" mode 2), letter (lower case for Black), square text.
// The text lives in a per-thread buffer that the thread's next call overwrites.
const char* pieceText(const PieceRecord& piece);

// The record of the piece standing on a square, or nullptr.
PieceRecord* pieceOn(int square);

// Clears the square table (coordinates, no occupants, all marks 0).
void resetSquareTable();

} // namespace trivane

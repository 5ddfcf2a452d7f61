// Counts, limits and special byte values shared by the whole engine.
#pragma once

#include <cstdint>

namespace trivane {

// A square of the cube: level * 16 + column * 4 + row, each coordinate 0..3.
using Square = std::uint8_t;

inline constexpr int SquareCount = 64;
inline constexpr int LevelCount = 4;
inline constexpr int SideCount = 2;
inline constexpr int PiecesPerSide = 16;

inline constexpr int White = 0;
inline constexpr int Black = 1;

// Special values of square bytes.
inline constexpr Square NoSquare = 64;      // no square in results of tests (game and search)
inline constexpr Square OffBoardShown = 65; // no square or off the board (display)
inline constexpr Square NoOccupant = 100;   // none in occupant fields
inline constexpr Square OffBoard = 253;     // a captured or not yet placed piece
inline constexpr Square EndOfList = 255;    // end of a list

// Bit 6 of a move-table entry: a flag whose meaning depends on the list.
inline constexpr std::uint8_t EntryFlag = 0x40;
inline constexpr std::uint8_t EntrySquareMask = 0xBF;

// Target list capacity: 33 targets at most (a queen) plus the terminator.
inline constexpr int TargetCapacity = 34;

// Played moves: the game loop ends the game before more than 1000 are recorded.
inline constexpr int MoveLimit = 1000;
inline constexpr int HistoryCapacity = 1001;

// The line of moves from the search root, and the played moves that precede it.
inline constexpr int GameLineCapacity = 9;
inline constexpr int RecentMoveCount = 5;

// Entries of a piece's reply table (to-square + 64 * band).
inline constexpr int ReplyTableSize = 128;
inline constexpr std::uint32_t EmptyReply = 0xFFFF;

// Piece values.
inline constexpr int BishopValue = 600;
inline constexpr int KnightValue = 600;
inline constexpr int RookValue = 1000;
inline constexpr int QueenValue = 1800;
inline constexpr int KingValue = 4000;

// Plane modes of rooks and queens.
inline constexpr std::uint8_t ModeHorizontal = 0;
inline constexpr std::uint8_t ModeFrontal = 1;
inline constexpr std::uint8_t ModeSide = 2;
inline constexpr int ModeCount = 3;

// Target statuses (signed bytes; 255, 254 ... are stored as -1, -2 ...).
inline constexpr std::int8_t StatusNone = 0;
inline constexpr std::int8_t StatusEmpty = 1;
inline constexpr std::int8_t StatusCapture = 2;
inline constexpr std::int8_t StatusOwn = -1;              // 255
inline constexpr std::int8_t StatusShadowed = -2;         // 254
inline constexpr std::int8_t StatusDuplicate = -3;        // 253
inline constexpr std::int8_t StatusCastleBlocked = -5;    // 251
inline constexpr std::int8_t StatusCastleForbidden = -7;  // 249
inline constexpr std::int8_t StatusSpecialForbidden = -8; // 248

// A target is a legal-looking move exactly when its status is 1 or 2.
constexpr bool isMoveStatus(std::int8_t status) {
    return status == StatusEmpty || status == StatusCapture;
}

// Marks a piece leaves on a square of the square table.
inline constexpr std::uint8_t MarkReach = 1;         // reaches or guards
inline constexpr std::uint8_t MarkQueenGuard = 4;    // queen diagonal guarding an own piece
inline constexpr std::uint8_t MarkQueenReach = 5;    // queen diagonal reaching
inline constexpr std::uint8_t MarkPlane = 8;         // rook or queen plane path (a bit)
inline constexpr std::uint8_t MarkDiagonalBits = 7;  // bits 0..2 of a queen mark
inline constexpr std::uint8_t MarkPawnAttack = 21;   // pawn capture square
inline constexpr std::uint8_t MarkCastleWatch = 64;  // beside a pawn's castling target
inline constexpr std::uint8_t MarkPawnAdvance = 128; // pawn may move there, no attack
inline constexpr std::uint8_t AttackBits = 0x3F;     // a mark with one of these attacks

// Results of makeMove.
inline constexpr int NoCapture = 0;
inline constexpr int PieceCaptured = 1;
inline constexpr int KingCaptured = 22;

// Record modes of makeMove.
inline constexpr int RecordNothing = 0;
inline constexpr int RecordOnLine = 1;
inline constexpr int RecordPlayed = 2;

// End codes of a legalTargets list.
inline constexpr std::uint8_t LegalEnd = 255;
inline constexpr std::uint8_t LegalBlocked = 254;
inline constexpr std::uint8_t LegalInCheck = 253;
inline constexpr std::uint8_t LegalAllRefused = 252;
inline constexpr std::uint8_t LegalCodeFirst = 250; // bytes from here on are end codes
inline constexpr std::uint8_t LegalCaptureSquareFlag = 0x40;

} // namespace trivane

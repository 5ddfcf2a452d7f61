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

// Coordinates of a square (0-based).
constexpr int levelOf(int square) {
    return square >> 4;
}
constexpr int columnOf(int square) {
    return (square >> 2) & 3;
}
constexpr int rowOf(int square) {
    return square & 3;
}
constexpr int squareAt(int level, int column, int row) {
    return level * 16 + column * 4 + row;
}

// A coordinate value v is on the board when 0 <= v <= 3 (signed bytes 128..255 are negative).
constexpr bool onBoard(int coordinate) {
    return coordinate >= 0 && coordinate <= 3;
}

// A square is coloured when level + column + row is even.
constexpr bool isColouredSquare(int square) {
    return ((levelOf(square) + columnOf(square) + rowOf(square)) & 1) == 0;
}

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

// What makeMove records of a move.
enum RecordMode : std::uint8_t {
    RecordNothing = 0, // a take-back or a placement: no record
    RecordOnLine = 1,  // a move of the search line: push a game-line entry, test repetition
    RecordPlayed = 2,  // a played move: fill the record only
};

// Whether the pawn moving was promoted just before makeMove.
enum PromotedFlag : std::uint8_t {
    NotPromoted = 0,
    JustPromoted = 1,
};

// End codes of a legalTargets list.
inline constexpr std::uint8_t LegalEnd = 255;
inline constexpr std::uint8_t LegalBlocked = 254;
inline constexpr std::uint8_t LegalInCheck = 253;
inline constexpr std::uint8_t LegalAllRefused = 252;
inline constexpr std::uint8_t LegalCodeFirst = 250; // bytes from here on are end codes
inline constexpr std::uint8_t LegalCaptureSquareFlag = 0x40;

// Picture codes: what the board picture draws for a piece. Bits 0..3 are the sprite kind of
// the piece, the mode markers and the Black bit lie above.
inline constexpr std::uint8_t PictureKindMask = 0x0F;
inline constexpr std::uint8_t PictureFrontalMode = 16; // draw the frontal-mode marker after it
inline constexpr std::uint8_t PictureSideMode = 32;    // draw the side-mode marker after it
inline constexpr std::uint8_t PictureBlack = 64;       // the piece is Black
inline constexpr std::uint8_t NoPicture = 255;         // no piece; end of a list

// Sprite kinds of the pieces (the display adds the markers' and arrows' kinds).
inline constexpr int KindPawn = 0;
inline constexpr int KindKing = 1;
inline constexpr int KindBishop = 2;
inline constexpr int KindRook = 3;
inline constexpr int KindQueen = 6;
inline constexpr int KindKnight = 7;

// The sprite kind of a piece letter ('P', 'K', 'B', 'R', 'Q', 'N', upper case), NoPicture for
// any other byte.
constexpr std::uint8_t pictureKindOf(char letter) {
    switch (letter) {
    case 'P':
        return KindPawn;
    case 'K':
        return KindKing;
    case 'B':
        return KindBishop;
    case 'R':
        return KindRook;
    case 'Q':
        return KindQueen;
    case 'N':
        return KindKnight;
    default:
        return NoPicture;
    }
}

} // namespace trivane

// The display snapshot: what the user interface shows of the game, rebuilt after every played
// move, take-back and set-up and read by the user-interface thread under displayMutex; and the
// information about a clicked square that the move entry reads from it.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "board/pieces.h"

namespace trivane {

// The display snapshot, read by the user-interface thread under displayMutex.
inline constexpr int PositionTextCapacity = 300;
inline constexpr int CapturedListCapacity = 33;

// Marks of a shown half-move, as a move list shows them.
enum ShownMoveMark : std::uint8_t {
    ShownCapture = 1,       // it took a piece
    ShownCheck = 2,         // it left the other king in check
    ShownCheckmate = 4,     // it checkmated
    ShownPromotion = 8,     // a pawn became a queen
    ShownPawnCastling = 16, // a pawn castled down or up a level
    ShownSpecialMove = 32,  // Black's straight-down pawn move
    ShownByComputer = 64,   // the computer played it
};

// Capacity of a shown move's text, "2b2-2b3" and its end.
inline constexpr int ShownMoveTextCapacity = 8;

// A half-move of the game as the board showed it: its text, marks and the position after it.
struct ShownMove {
    char text[ShownMoveTextCapacity]; // "2b2-2b3", as the last-move pane writes it
    Square from;
    Square to;
    std::uint8_t marks; // ShownMoveMark bits
    Square checking;    // the piece that gives check after it, or NoSquare
    std::array<std::uint8_t, SquareCount> pictureBoard;          // the position after it
    std::array<std::uint8_t, CapturedListCapacity> capturedList; // captured after it
};

// The picture code of a piece: sprite kind, the mode markers (withMode), the Black bit.
std::uint8_t pictureCodeFor(const PieceRecord& piece, bool withMode);

// What collectPieceTargets tells about a clicked square besides a display letter.
enum PieceTargetsCode : int {
    TargetsNoPiece = 0,            // nothing on the square
    TargetsExposesKing = 252,      // every move would expose the own king
    TargetsKingCannotEscape = 253, // the own king is in check and cannot step out of it
    TargetsCannotHelp = 254,       // the own king is in check and this piece cannot help
    TargetsBlocked = 255,          // the piece is completely blocked
};

// True when a collectPieceTargets result is one of the codes above rather than a letter.
constexpr bool isTargetsCode(int result) {
    return result == TargetsNoPiece || result >= TargetsExposesKing;
}

// Result of collectPieceTargets besides its code.
struct PieceTargetsInfo {
    char displayLetter = 0; // letter with the mode folded in, lower case for Black
    bool castlingHint = false;
};

} // namespace trivane

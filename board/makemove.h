// Making moves and undoing them on the one position, the line of moves from the search root
// and the repetition test.
#pragma once

#include <cstdint>

#include "board/position.h"

namespace trivane {

// Moves a piece to `to` keeping every structure of the position consistent; a piece whose
// square is OffBoard comes from off the board. recordMode: RecordNothing, RecordOnLine (push a
// game-line entry and test repetition) or RecordPlayed (fill the record only). fromForRecord is
// written into the record; promotedFlag marks a pawn promoted just before. Returns NoCapture,
// PieceCaptured or KingCaptured.
int makeMove(PieceRecord& piece, int to, RecordMode recordMode, int fromForRecord,
             PromotedFlag promotedFlag);

// The rules of a piece for a move from -> to, applied before makeMove: a pawn goes through
// checkPromotion (counting Black's special moves into specialCode), a rook or queen takes its
// mode after the move. Returns JustPromoted when the pawn was promoted.
PromotedFlag applyMoveRules(PieceRecord& piece, int from, int to, std::uint8_t& specialCode);

// A move made by its piece's rules, with what taking it back needs.
struct RuledMove {
    PieceRecord* piece;
    std::uint8_t from;
    std::uint8_t modeBefore;
    std::uint8_t specialMovesBefore;
    PromotedFlag promoted;
    int result; // makeMove's result
};

// Plays a move as the turn loop does: applyMoveRules, then makeMove with recordMode.
RuledMove makeRuledMove(PieceRecord& piece, int to, RecordMode recordMode);

// Takes back a makeRuledMove made with RecordOnLine, including its count of Black's special
// moves.
void undoRuledMove(const RuledMove& move);

// The three steps of makeMove.
void liftPiece(PieceRecord& piece);
void placePiece(PieceRecord& piece);
void refreshWatchers(PieceRecord& piece);

// Moves the piece's bit in its side's kind sets to `to` (from off the board: only gains it).
void moveKindBit(PieceRecord& piece, int to);

// Regenerates every piece on the board from scratch; every previousSquare becomes OffBoard.
void regenerateAll();

// Pushes an entry on the game line.
void pushGameLine(const GameLineEntry& entry);

// Compares the newest game-line move with the one four plies earlier and, if they match, the
// move before it with the one five plies earlier; sets repetitionFlag when both match.
void checkRepetition();

// Rebuilds the five recentMoves from the newest played moves.
void refreshRecentMoves();

// Undoes the newest game-line move made with RecordOnLine by the protocol every caller follows:
// restore the mover's mode, move it back, demote a promoted pawn, put a captured piece back,
// pop the entry.
void undoLineMove(PieceRecord& mover, std::uint8_t modeBefore, bool promoted);

} // namespace trivane

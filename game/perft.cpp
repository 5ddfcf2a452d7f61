/*
 * Lists the legal moves of the side to move and counts move sequences by playing them on the
 * game's own board. collectLegalMoves tests the pieces' targets for king safety and perft recurses
 * over its result, while listLegalTargets reads the legalTargets lists the pieces already hold.
 */
#include "game/perft.h"
#include "game/game.h"

#include "board/legality.h"
#include "board/makemove.h"

namespace trivane {

int Game::collectLegalMoves(LegalMove* moves) {
    const int side = sideToMove;
    int count = 0;
    for (PieceRecord& piece : pieceTable[side]) {
        // Value 0 marks an unused record and ends the side's list; a captured piece keeps its
        // value and is only skipped.
        if (piece.value == 0) break;
        if (piece.offBoard) continue;
        const int from = piece.square;
        const bool king = piece.letter == 'K';
        for (int k = 0; piece.targets[k] != EndOfList; ++k) {
            if (!isMoveStatus(piece.statuses[k])) continue;
            const int to = piece.targets[k];
            // A king never steps onto a square that is attacked now.
            if (king && !isSquareSafe(side, to)) continue;
            if (moveLeavesKingSafe(piece, to))
                moves[count++] = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)};
        }
    }
    return count;
}

int Game::listLegalTargets(LegalMove* moves) {
    int count = 0;
    for (const PieceRecord& piece : pieceTable[sideToMove]) {
        if (piece.value == 0) break;
        if (piece.offBoard) continue;
        for (int k = 0; k < TargetCapacity && piece.legalTargets[k] < LegalCodeFirst; ++k) {
            const std::uint8_t to = piece.legalTargets[k];
            if (to & LegalCaptureSquareFlag) continue; // a capture square without an enemy
            moves[count++] = {piece.square, to};
        }
    }
    return count;
}

std::int64_t Game::perft(int depth) {
    if (depth <= 0) return 1;
    LegalMove moves[LegalMoveCapacity];
    const int count = collectLegalMoves(moves);
    // The last half-move is counted without being made: 20 legal moves give 20 here, and none give
    // 0.
    if (depth == 1) return count;
    std::int64_t total = 0;
    const std::uint8_t side = sideToMove;
    for (int m = 0; m < count; ++m) {
        PieceRecord* piece = pieceOn(moves[m].from);
        const RuledMove played = makeRuledMove(*piece, moves[m].to, RecordOnLine);
        sideToMove = static_cast<std::uint8_t>(1 - side);
        total += perft(depth - 1);
        // The side is set back before the undo, which must restore the board fully because the
        // remaining moves were collected before the loop.
        sideToMove = side;
        undoRuledMove(played);
    }
    return total;
}

} // namespace trivane

/*
 * Turns square texts into squares and pieces, lists a side's moves and plays turns on the shared
 * game. The two lists read different data: legalMoves the legalTargets, targetMoves the targets
 * and their statuses. Playing is split in two so that a test can look at the position before the
 * turn ends.
 */
#include "support/moves.h"

#include <cstdio>
#include <cstdlib>

#include "game/playmove.h"
#include "game/setup.h"
#include "tests/support/engine.h"

namespace trivane::testing {

int squareOf(const std::string& text) {
    const int square = parseSquareText(text.c_str());
    if (square < 0) {
        // A negative result means no square, while 0 passes. The abort ends the whole test
        // program, not just the running test.
        std::fprintf(stderr, "fixture names no square: %s\n", text.c_str());
        std::abort();
    }
    return square;
}

PieceRecord& pieceAt(const std::string& text) {
    PieceRecord* piece = engine().pieceOn(squareOf(text));
    if (piece == nullptr) {
        std::fprintf(stderr, "fixture has no piece on %s\n", text.c_str());
        std::abort();
    }
    return *piece;
}

std::vector<Move> legalMoves(int side) {
    std::vector<Move> moves;
    for (PieceRecord& piece : engine().pieceTable[side]) {
        // A value of 0 marks the end of the records in use.
        if (piece.value == 0) break;
        for (int k = 0; piece.legalTargets[k] < LegalCodeFirst; ++k)
            if (!(piece.legalTargets[k] & LegalCaptureSquareFlag))
                moves.push_back({&piece, piece.legalTargets[k]});
    }
    return moves;
}

std::vector<Move> targetMoves(int side) {
    std::vector<Move> moves;
    for (PieceRecord& piece : engine().pieceTable[side]) {
        if (piece.value == 0) break;
        // A piece off the board is skipped, not taken as the end: later records may still be on
        // it.
        if (piece.offBoard) continue;
        for (int k = 0; piece.targets[k] != EndOfList; ++k)
            if (isMoveStatus(piece.statuses[k])) moves.push_back({&piece, piece.targets[k]});
    }
    return moves;
}

void makePlayedMove(PieceRecord& piece, int to) {
    engine().playTurnMove(piece, to);
}

void finishTurn() {
    // The refresh comes before the flip, so it still sees the side that has just moved.
    engine().refreshDerivedState();
    engine().sideToMove = static_cast<std::uint8_t>(engine().sideToMove ^ 1);
}

void playMove(PieceRecord& piece, int to) {
    makePlayedMove(piece, to);
    finishTurn();
}

} // namespace trivane::testing

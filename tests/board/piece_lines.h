// Small fixtures for the knight, king and pawn tests: finding pieces and target statuses by
// square text, and playing a line of moves that is checked after every move and every undo.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/position.h"
#include "support/consistency.h"
#include "support/moves.h"
#include "tests/support/engine.h"

namespace trivane::testing {

// Not a status: the square is not among the piece's targets.
inline constexpr int NotATarget = 100;

// The status of the piece's target on a square, or NotATarget.
inline int statusOf(const PieceRecord& piece, const char* text) {
    const int square = squareOf(text);
    for (int k = 0; piece.targets[k] != EndOfList; ++k)
        if (piece.targets[k] == square) return piece.statuses[k];
    return NotATarget;
}

// Makes "from-to" moves one after another on the game line as the search does, checking the
// incremental state after each; then undoes them newest first, checking again, and expects
// the position to come back exactly. `afterEach` runs after move k (0-based) is made.
template <typename Check>
void playLineAndUndo(const std::vector<std::string>& moves, Check afterEach) {
    const PositionCopy before = savePosition();
    std::vector<RuledMove> made;
    for (const std::string& move : moves) {
        SCOPED_TRACE(move);
        PieceRecord& piece = pieceAt(move.substr(0, 3).c_str());
        made.push_back(
            engine().makeRuledMove(piece, squareOf(move.substr(4, 3).c_str()), RecordOnLine));
        ASSERT_CONSISTENT();
        afterEach(static_cast<int>(made.size()) - 1);
    }
    while (!made.empty()) {
        SCOPED_TRACE(::testing::Message() << "undo of " << moves[made.size() - 1]);
        engine().undoRuledMove(made.back());
        made.pop_back();
        ASSERT_CONSISTENT();
    }
    EXPECT_EQ(describeDifferences(before, savePosition()), "");
}

inline void playLineAndUndo(const std::vector<std::string>& moves) {
    playLineAndUndo(moves, [](int) {});
}

} // namespace trivane::testing

// Test helpers for the computer player: one search run as the turn loop runs it, and the
// position texts the search tests share.
#pragma once

#include <cstdint>
#include <string>

#include "search/root.h"

namespace trivane::testing {

// What one root search played and cost.
struct SearchOutcome {
    RootSearchResult result{};
    int from = 0;
    int to = 0;
    std::int32_t score = 0;
    std::int32_t nodes = 0; // makeMoveCount difference over the root call
};

// The steps of the turn loop for a computer move on the current position at a play level and
// time limit (0 = none): settings, root bound, check state, legal targets, turn preparation
// with the given noise seed, then the root call.
SearchOutcome searchCurrentPosition(int level, std::int32_t seed, int timeLimitSeconds = 0);

// Sets a game up as setUpPosition does, with White to move unless the text says Black.
void setUpSearchPosition(const std::string& text);

// True when from-to is one of the legal moves of the side to move.
bool isLegalMove(int from, int to);

// Plays from-to as the turn loop plays it and ends the turn.
void playSquares(int from, int to);

// True when the side to move is in check and has no legal move.
bool sideToMoveIsMated();

// Positions: middle games reached by computer play from the standard positions, an end game
// with a promotion near, and the built-in mate in one.
extern const char* const middleGameOne;   // knights inside, after 20 plies, White to move
extern const char* const middleGameTwo;   // bishops inside, after 30 plies, White to move
extern const char* const middleGameThree; // few pieces left, White to move
extern const char* const mateInOneOwn;    // White mates with 4d4-4c3
extern const char* const stalematedBlack; // Black to move has no move and is not in check

} // namespace trivane::testing

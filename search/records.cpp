/*
 * Keeps a line's score and its last move's equal; empty lines have no move to write.
 */
#include "search/records.h"
#include "search/search.h"

namespace trivane {

void SetLineScore(LineRecord& line, std::int32_t score) {
    line.score = score;
    if (line.lastIndex >= 0) line.moves[line.lastIndex].score = score;
}

} // namespace trivane

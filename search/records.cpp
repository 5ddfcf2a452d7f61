#include "search/records.h"

namespace trivane {

MoveRecord moveStack[MoveStackSize];
LineRecord rootBest;
LineRecord lastLine;
std::int32_t rootWorst = -NoMoveScore;
std::int32_t ply1Best;
std::uint8_t earlyIteration;
std::uint32_t ply1Reply = InitialPly1Reply;
std::uint8_t clockCounter;
std::int32_t rootNoise[SquareCount];
std::uint8_t searchBuffer[SearchBufferSize];
LineRecord nodeSlots[SearchPlies][SlotsPerNode];

void SetLineScore(LineRecord& line, std::int32_t score) {
    line.score = score;
    if (line.lastIndex >= 0) line.moves[line.lastIndex].score = score;
}

} // namespace trivane

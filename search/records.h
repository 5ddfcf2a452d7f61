// Records the search routines pass between them: the line a node returns, the candidate moves
// of the shared move stack, reply codes and the program-wide search values.
#pragma once

#include <cstdint>

#include "board/types.h"

namespace trivane {

inline constexpr int LineCapacity = 9;
inline constexpr int NoMoveScore = 32000; // "nothing found yet", White's -32000, Black's +32000

// One move of a line.
struct LineMove {
    std::uint8_t from; // 255 = none
    std::uint8_t to;
    char letter;        // 'X' when there is no move
    std::int32_t score; // static score after the move; at lastIndex the value of the line
};

// The result of a node: its score and the line of moves that leads to it.
struct LineRecord {
    std::int32_t score;
    std::int8_t lastIndex; // -1 when the line is empty
    LineMove moves[LineCapacity];
};

// Writes line.score and, when lastIndex >= 0, moves[lastIndex].score.
void SetLineScore(LineRecord& line, std::int32_t score);

// One candidate move in the move stack.
struct MoveRecord {
    std::uint8_t pieceIndex;    // index of the moving piece; 99 in the end record
    std::uint8_t to;            // destination; 255 in the end record
    std::int32_t sortScore;     // ordering key; after the search of the move, its result
    std::int32_t pathOffset;    // byte offset of its space in the good-path store
    std::int32_t replaySlot;    // root only: slot of the reply node's stored list; 0 none
    std::uint8_t pathLength;    // lastIndex of its stored good path; 255 none
    std::uint8_t mark;          // good-path move: stored path's lastIndex; threat scan: flag
    std::uint8_t searchedDepth; // this-depth it was last searched to
};

inline constexpr std::uint8_t EndRecordPiece = 99;
inline constexpr int MoveStackSize = 661;
inline constexpr int NormalListLimit = 600; // a normal list ends here at the latest
inline constexpr int ThreatListStart = 601;
inline constexpr int ThreatListLimit = 660;

extern MoveRecord moveStack[MoveStackSize];

// Reply codes: (piece index << 12) | (from << 6) | to; EmptyReply = none.
constexpr std::uint32_t encodeReply(int pieceIndex, int from, int to) {
    return static_cast<std::uint32_t>((pieceIndex << 12) | (from << 6) | to);
}
constexpr int replyPiece(std::uint32_t code) {
    return static_cast<int>(code >> 12);
}
constexpr int replyFrom(std::uint32_t code) {
    return static_cast<int>((code >> 6) & 63);
}
constexpr int replyTo(std::uint32_t code) {
    return static_cast<int>(code & 63);
}

// The reply code ply1Reply takes at every turn reset (piece 6 from 16 to 0).
inline constexpr std::uint32_t InitialPly1Reply = 25600;

// Program-wide search values.
extern LineRecord rootBest;         // best root result of the current root pass
extern LineRecord lastLine;         // best line of the node that finished last
extern std::int32_t rootWorst;      // -32000 when White is to move at the root, else +32000
extern std::int32_t ply1Best;       // best score so far of the current node at ply 1
extern std::uint8_t earlyIteration; // set before each search; cleared at the last root pass
extern std::uint32_t ply1Reply;     // best reply at ply 1
extern std::uint8_t threatScanMode; // set while ThreatScan builds the opponent's list
extern std::int32_t searchDeadline; // clock second after which the search must stop
extern std::uint8_t clockCounter;   // counts BeforeChild calls to space the clock reads

inline constexpr int SearchBufferSize = 65535;
extern std::uint8_t searchBuffer[SearchBufferSize]; // stored move lists and node slots

} // namespace trivane

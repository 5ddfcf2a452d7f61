// Records the search routines pass between them: the line a node returns, the candidate moves
// of the shared move stack, reply codes and the search values (kept by the Search object).
#pragma once

#include <cstdint>

#include "board/geometry.h"
#include "board/pieces.h"
#include "board/types.h"
#include "search/positiontable.h"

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

inline constexpr int SearchBufferSize = 65535;

// The line slots of the nodes: per ply one block of 8, one per this-depth from firstDepth on.
inline constexpr int SearchPlies = LineCapacity;
inline constexpr int SlotsPerNode = 8;

// A node at this ply is scored without a move loop, so that every line stays within ply 8.
inline constexpr int DeepestNodePly = 8;

// The significant threats a node keeps the squares of.
inline constexpr int ThreatTargetCapacity = 16;

// The state of one active call of SearchNode, held in that call's frame.
struct NodeState {
    std::uint8_t makeResult;          // makeMove's result for the current move
    std::uint8_t promoted;            // the current move promoted a pawn
    std::uint8_t specialCounted;      // 1 counted Black special move, 39 refused by the cap
    std::uint8_t stop;                // the move loop must end
    std::uint8_t futilityStop;        // the stop came from the futility test
    std::uint8_t childCut;            // written by the child: it ended by its stop flag
    std::uint8_t pruneTested;         // the path test at the depth limit has been made
    std::uint8_t pruneRest;           // the remaining moves are skipped
    std::uint8_t kingCaptured;        // a move of this node captured the opposing king
    std::uint8_t noNormalResult;      // no child has returned without a king-capture loss yet
    std::uint8_t moveTried;           // some move passed NextMove's checks
    std::uint8_t leafMove;            // the current move is scored statically
    std::uint8_t rootRepetition;      // root: a move repeated a position
    std::uint8_t firstPass;           // during the first pass over the moves
    std::uint8_t savedMode;           // mode of the moving piece before its move
    std::uint8_t childKingLoss;       // written by the child: its move captured our king
    std::uint8_t allLost;             // every child so far lost its king or cut for real
    std::uint8_t realCut;             // stopped by a cut-off not near worstScore
    std::uint8_t childRealCut;        // written by the child: its realCut
    std::uint8_t searchedOne;         // some move was searched by recursion
    std::uint8_t flaggedThreat;       // the threat scan found a flagged threat
    std::uint8_t checkSquare;         // square + 1 of the checking piece, 0 when not in check
    std::uint8_t bigGainParent;       // the parent's move gained more than 800
    std::uint8_t needsRepeat;         // some move was searched below the target depth
    std::uint8_t leftForLater;        // all cores: a helper left a line of this pass for later
    std::uint8_t repeatsLeftLines;    // this pass repeats one that left lines: none is left again
    std::uint8_t deepestDone;         // deepest this-depth completed by any move
    std::uint8_t progressed;          // some move was searched by recursion in this pass
    std::uint8_t threatCount;         // number of significant threats
    std::uint8_t specialMovesKept;    // moves kept only because they answer a check or threat
    std::uint8_t side;                // side to move here
    std::uint8_t ply;                 // distance from the root
    std::uint8_t limit;               // depth limit of this node
    std::uint8_t firstDepth;          // first this-depth
    std::uint8_t thisDepth;           // depth the current move is searched to
    std::uint8_t targetDepth;         // depth of the current pass
    std::uint8_t horizon;             // thisDepth + 1
    std::uint8_t lastPiece;           // piece moved last, NoOccupant when none
    std::uint8_t fromSquare;          // starting square of the current moving piece
    std::uint8_t toSquare;            // destination of the current move
    std::int32_t entryScore;          // Evaluate on entering the node
    std::int32_t moveScore;           // Evaluate after the current move
    std::int32_t storedScore;         // score of a position-table hit
    std::int32_t moveSortScore;       // sortScore of the current move when taken up
    std::int32_t gain;                // the current move's gain for the mover less the parent's
    std::int32_t worstScore;          // -32000 for White, +32000 for Black
    std::int32_t moveCount;           // records in the node's move list
    std::int32_t childBound;          // bound handed to the child
    std::int32_t parentBound;         // bound received from the parent
    std::int32_t margin;              // margin of the current move
    std::int32_t rootSideBound;       // bound used on even plies
    std::int32_t otherSideBound;      // bound used on odd plies
    std::int32_t* childReplaySlotOut; // root, first pass of depth 1: the child's replay slot
    std::int32_t nodesBefore;         // makeMoveCount before the child search
    PositionPlace childPlace;         // where the child's position is probed and stored
    SquareSet threatSquares;          // squares of the significant threats
    std::uint8_t threatTargets[ThreatTargetCapacity]; // the same squares as a list
    MoveRecord* currentMove;                          // current record of the move list
    MoveRecord* moveList;                             // first record of the node's list
    PieceRecord* currentPiece;                        // record of the current moving piece
    LineRecord* best;                                 // the slot of the current this-depth
    LineRecord* lineSlots;                            // the node's 8 slots
    LineRecord childResult;  // result of the last child (first the path template)
    GameLineEntry undoEntry; // the last game-line entry popped
};

} // namespace trivane

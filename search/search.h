// The search as one object: a position with the move stack, line records, root results, good
// paths, noise, limits, requests, clock and progress, and the position table it is given, with
// the search routines that use them. A copy is an independent search sharing the table.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "board/position.h"
#include "search/evaluate.h"
#include "search/exchange.h"
#include "search/limits.h"
#include "search/movelist.h"
#include "search/positiontable.h"
#include "search/progress.h"
#include "search/records.h"
#include "search/root.h"
#include "search/searchnode.h"
#include "search/sharedtable.h"
#include "search/targetbits.h"
#include "search/think.h"
#include "search/threats.h"
#include "search/turnstate.h"

namespace trivane {

using PositionBlock = PositionEntry[PositionBlockEntries];

// What the judges of a candidate move give it: its sort key and its mark.
struct CandidateKey {
    std::int32_t sortScore = 1;
    std::uint8_t mark = 0;
};

// What every move of one list is judged against.
struct MoveListContext {
    NodeState& node;
    int side;
    int ply;
    int m; // the threat value: 0 builds the full list, otherwise the selective one
    bool threatScan;
    CheckPaths checkPaths{}; // the checker's paths to the king, once a block is looked for
};

// The ordering memories a quiet move of the full mode is looked up in.
struct OrderingHints {
    ReplyKey reply;
    GoodPathKey path;
    bool lastUsable = false;
    int lastTo = EndOfList;
    int lastFrom = EndOfList;
};

enum class Step : std::uint8_t { End, Skip, Proceed };

// The capturing piece that ExchangeGain has put on the capture square for the evaluation:
// its square field says T while the occupant fields still show it on its own square.
struct MovedForExchange {
    PieceRecord* piece = nullptr;
    int from = NoSquare;
    int to = NoSquare;
};

class Search : public Position {
public:
    // --- search/exchange.cpp -------------------------------------------------
    MovedForExchange movedForExchange;

    // The piece of `side` whose square field is s (a piece standing there or put there for a test).
    PieceRecord* pieceOfSideAt(int side, int s);

    // side captures on T with A; victim defaults to the opposing piece on T. cheap is set when
    // the victim is worth more than CheapCaptureMargin above A. threatScan: the list is the threat
    // scan's list of the opponent's captures, whose remembered refutations must still be moves.
    int ExchangeGain(int side, int T, PieceRecord& A, int ply, std::uint8_t* cheap = nullptr,
                     PieceRecord* victim = nullptr, bool threatScan = false);

    // The pieces of side s attacking T, in index order, leaving out `excluded`; returns their
    // number and sets hasThreat when one of them carries a remembered refutation.
    int AttackerList(int s, int T, int ply, const PieceRecord* excluded, AttackerEntry* list,
                     bool& hasThreat, bool threatScan);

    // What the reply table remembers against P's move to T: the gain of the reply that refuted
    // it, 0 when none; full tells whether the gain is the whole value of the piece hit. threatScan
    // as for ExchangeGain.
    int RefutationThreat(const PieceRecord& P, int ply, int T, std::uint8_t& full, bool threatScan);

    // The gain of a remembered reply code against P's side, 0 when it no longer applies (with
    // threatScan also when its destination is no longer one of P's moves).
    int ReplyGain(std::uint32_t code, const PieceRecord& P, std::uint8_t& full, bool threatScan);

    // --- search/limits.cpp ---------------------------------------------------
    // The limits the next root search runs with.
    SearchLimits searchLimits;

    // Set by the user interface (or a new game) to end the search and the game at once.
    CopyableAtomic<std::uint8_t> quitRequest{0};

    // Set by the user interface (or the time limit) to play the best move found so far.
    CopyableAtomic<std::uint8_t> moveNowRequest{0};

    // When the current computer move began: the time limit and the think time count from here.
    // Reads the time limit's clock; tests put a clock of their own here.
    SearchClock::time_point (*readSearchClock)() = SearchClock::now;

    SearchClock::time_point searchStart;

    // When the current computer move's time limit runs out (meaningful only with a limit).
    SearchClock::time_point searchDeadline;

    // True once the clock has reached searchDeadline.
    bool DeadlineReached();

    // --- search/movelist.cpp -------------------------------------------------
    bool scoreCheckAnswer(MoveListContext& c, CandidateKey& key, PieceRecord& piece, int to,
                          std::int8_t status);

    bool scoreCapture(const MoveListContext& c, CandidateKey& key, PieceRecord& piece, int to);

    bool scoreQuietMove(const MoveListContext& c, CandidateKey& key, PieceRecord& piece, int index,
                        int to, const KingBoxResult& box, const OrderingHints& hints);

    MoveRecord* buildReplayList(NodeState& node, int& stackTop, int t, std::int32_t replaySlot);

    // Builds the node's list at stackTop and advances stackTop past it and its end record; writes
    // node.moveCount, node.moveScore and node.specialMovesKept. t is the node's limit + 1. With
    // replaySlot != 0 the list stored in an earlier root pass is replayed. replaySlotOut (root
    // moves in the root's first pass of depth 1) receives a newly allotted replay slot, which is
    // also written to replaySlot. threatScan builds the opponent's captures for ThreatScan.
    MoveRecord* BuildMoveList(NodeState& node, int m, int& stackTop, int t, int side,
                              std::int32_t* replaySlotOut, std::int32_t& replaySlot,
                              bool threatScan = false);

    ReplyKey ReplyLookup(int side, int ply);

    // Remembers the node's best move (best.moves[ply]) as the reply at its ply (plies 1 to 5).
    void StoreReply(const NodeState& node);

    // Stores the sorted list of a ply-1 node at a replay slot, for the next root pass.
    void StoreReplayList(NodeState& node, std::int32_t slot);

    // The good-path store.
    void GoodPathBegin(int ply);

    void GoodPathReserve(MoveRecord& record, int ply, int t);

    void GoodPathCopy(int ply, const MoveRecord& record);

    void GoodPathStore(const LineRecord& line, MoveRecord& record, int ply);

    GoodPathKey GoodPathLookup(int ply);

    // The threat scan at node entry: check state and significant threats; returns the threat
    // value m.
    int ThreatScan(NodeState& node, int parentGain);

    // --- search/cores.cpp ----------------------------------------------------
    // The root search on `threads` cores: helper searches started from copies of this one
    // search the same root beside it and share a position table with it; the move is the one
    // this search finds. Falls back to runRootSearch when the memory or the threads are
    // missing.
    RootSearchResult runRootSearchOnCores(std::int32_t rootBound, int threads);

    // A helper leaves a line that another search is in for a later pass of its node, so that
    // the searches spread over the moves instead of searching the same lines side by side.
    bool leavesBusyLines = false;

    // The bytes of the good-path store in use: the level's room, or for a helper, whose pass may
    // go one deeper than its level and reserve more, the whole store.
    int goodPathBytes = 2 * GoodPathPairs;

    // Before a child search: the slot of the child's line among the lines being searched
    // (NoLineSlot on one core and deeper than the plies that share lines), or LineLeftForLater
    // when this helper leaves it for a repeated pass of its node.
    std::size_t EnterChildLine(NodeState& n);

    // After that child search.
    void LeaveChildLine(std::size_t slot);

    // --- search/positiontable.cpp --------------------------------------------
    // The table of the searches on all cores, while they run; none on one core.
    SharedPositionTable* sharedTable = nullptr;

    PositionBlock** blocks = nullptr;

    int blockCount = 0;

    // The key of the current line: move orders reaching the same position give the same key.
    PositionKey MakePositionKey();

    PositionEntry* blockOf(const PositionKey& key);

    // The place of the current line.
    PositionPlace FindPositionPlace();

    // Looks a line up with at least `depth`; true and the score on a hit.
    bool ProbePosition(const PositionPlace& place, int depth, std::int32_t& score);

    // The same for the current line.
    bool ProbePosition(int depth, std::int32_t& score);

    // Stores a result for a line.
    void StorePosition(const PositionPlace& place, std::int32_t score, std::int32_t nodes,
                       int depth);

    // The same for the current line.
    void StorePosition(std::int32_t score, std::int32_t nodes, int depth);

    // Empties every entry; done before every search.
    void ClearPositionTable();

    // Obtains the blocks once per program run; false when the memory for it is missing.
    bool AllocatePositionTable();

    // Gives the blocks and their pointer array back (program end).
    void ReleasePositionTable();

    // Number of blocks in use (0: the table is not used).
    int PositionBlockCount();

    // --- search/progress.cpp -------------------------------------------------
    // The one record the root search writes.
    SearchProgressAtoms searchProgressAtoms;

    // makeMoveCount when the root search began; the node count is what it has counted since.
    std::int32_t nodesAtStart = 0;

    std::uint64_t nodesSinceStart();

    // A root search begins: thinking, no pass, no best move, no nodes.
    void publishSearchStart();

    // The root search has ended (thinking no more) with its move and node count.
    void publishSearchEnd(Square bestFrom, Square bestTo);

    // A root pass to `depth` begins.
    void publishRootPass(int depth);

    // The best root move so far has changed.
    void publishBestRootMove(Square from, Square to);

    // The node count so far; cheap enough for the search to call every few thousand nodes.
    void publishNodes();

    // --- search/records.cpp --------------------------------------------------
    alignas(64) MoveRecord moveStack[MoveStackSize];

    // The search values of a root search.
    LineRecord rootBest; // best root result of the current root pass

    LineRecord lastLine; // best line of the node that finished last

    std::int32_t rootWorst = -NoMoveScore; // -32000 when White is to move at the root, else +32000

    std::int32_t ply1Best; // best score so far of the current node at ply 1

    std::uint8_t earlyIteration; // set before each search; cleared at the last root pass

    std::uint32_t ply1Reply = InitialPly1Reply; // best reply at ply 1

    std::uint8_t clockCounter; // counts BeforeChild calls to space the clock reads

    // Per-square noise of the root moves, refilled by RefillNoise before every computer move.
    alignas(64) std::int32_t rootNoise[SquareCount];

    alignas(64) std::uint8_t searchBuffer[SearchBufferSize]; // the stored move lists of ply 1

    alignas(64) LineRecord nodeSlots[SearchPlies][SlotsPerNode];

    // --- search/root.cpp -----------------------------------------------------
    // State of the noise generator; set-up gives it the game's seed, 0 makes the first computer
    // move seed it from the clock.
    std::int32_t noiseSeed;

    void playFirstRootMove();

    // The root bound of the side to move: Evaluate() + 3800 for White, - 3800 for Black.
    std::int32_t RootBound();

    // The root call for sideToMove at depthLimit. rootBound is Evaluate() + 3800 for White,
    // - 3800 for Black. The move to play is rootBest.moves[0] afterwards; when the search was
    // stopped before any root move was offered it is the first move of the root list.
    RootSearchResult runRootSearch(std::int32_t rootBound);

    // The per-move steps of the turn loop before the root call: the move's start taken from the
    // clock (and its deadline when a time limit is on), the position table cleared, ply1Reply and
    // earlyIteration set, moveNowRequest cleared and the noise refilled.
    void PrepareRootSearch();

    // Refills rootNoise from noiseSeed by the play level (seeding it from the clock when 0).
    void RefillNoise();

    // --- search/searchnode.cpp -----------------------------------------------
    // Whether some root move has been offered to rootBest since the flag was last cleared.
    bool rootResultOffered = false;

    std::uint32_t progressCounter = 0;

    void putBackCaptured(GameLineEntry& entry);

    void popGameLine(NodeState& n);

    int Margin(bool inside);

    bool StartPass(NodeState& n);

    Step NextMove(NodeState& n);

    void KingCaptured(NodeState& n);

    bool WorseThanReference(const NodeState& n, std::int32_t v, const LineRecord& ref);

    void PathPrune(NodeState& n);

    Step AfterMake(NodeState& n);

    bool BeforeChild(NodeState& n, std::int32_t a);

    void LeafResult(NodeState& n);

    void AfterChild(NodeState& n, int m, bool hit);

    void OfferRootResult(const NodeState& n, const LineRecord& r);

    void UpdateBest(NodeState& n, int m);

    void MoveLoop(NodeState& n, std::int32_t a, int m, int stackTop);

    int Finish(NodeState& n, int m);

    LineRecord TerminalValue(NodeState& n, int m, std::int32_t replaySlot);

    // Searches the node of `side` at `ply` and returns its best line. The out-bytes may be null;
    // they are cleared on entry. limit is the node's depth limit; replaySlotOut receives a newly
    // allotted replay slot of the child at ply 1; replaySlot is the parent's current move's slot.
    LineRecord SearchNode(int side, int ply, std::int32_t parentBound, int stackTop,
                          std::uint8_t* outKingLoss, std::uint8_t* outTerminal,
                          std::uint8_t* outCut, int limit, std::uint8_t* outRealCut,
                          std::int32_t parentGain, std::int32_t* replaySlotOut,
                          std::int32_t replaySlot, std::int32_t rootSideBound,
                          std::int32_t otherSideBound, std::uint8_t* outRepetition);

    // --- search/think.cpp ----------------------------------------------------
    // Searches the side to move of the position as it stands (check state and legal targets
    // current): takes the limits into searchLimits and, when given, the seed into noiseSeed (else
    // the noise goes on from the game's generator), prepares the move's search state (deadline,
    // position table, ply-1 reply, move-now request, noise), then calls root with the root bound.
    ThinkResult thinkOnce(const SearchLimits& limits, std::optional<std::int32_t> seed,
                          RootSearchFunction root = standardRootSearch);

    // --- search/threats.cpp --------------------------------------------------
    const SquareSet& reachFrom(const PieceRecord& P, int to, int mode);

    bool pathReaches(char letter, int from, int target, int mode);

    PieceRecord* scanAttackers(int side, int s, bool cheapest);

    // The opposing piece of lowest value (lower index on ties) attacking s; nullptr when none.
    PieceRecord* CheapestAttacker(int side, int s);

    // The first opposing piece (in index order) attacking the king of `side` on s; nullptr when
    // none. Reads the marks four at a time, as CheapestAttacker does.
    PieceRecord* FirstAttacker(int side, int s);

    // The box of the king of side's opponent.
    KingBoxResult KingBox(int side);

    // Judges a quiet move of P to `to` at a node whose threats the threat scan left in `node`.
    CheckAndCoverResult CheckAndCover(PieceRecord& P, int to, int ply, const NodeState& node,
                                      const KingBoxResult& box);

    // The same, written into the caller's record: read field by field there, it does not wait on a
    // record put together in memory and handed back whole.
    void CheckAndCover(PieceRecord& P, int to, int ply, const NodeState& node,
                       const KingBoxResult& box, CheckAndCoverResult& result);

    // Non-zero when P's move to `to` answers one of the node's first two threats.
    int DefendsThreat(PieceRecord& P, int to, const NodeState& node);

    // Fills the paths of checker to the king on kingSquare.
    void FindCheckPaths(const PieceRecord& checker, int kingSquare, CheckPaths& paths);

    // True when P's move to `to` answers the check of the piece on node.checkSquare - 1. paths
    // holds the checker's paths, found on the first call that needs them.
    bool EvasionTest(PieceRecord& P, int to, const NodeState& node, CheckPaths& paths);

    bool EvasionTest(PieceRecord& P, int to, const NodeState& node);

    // --- search/turnstate.cpp ------------------------------------------------
    alignas(64) GoodPathTable goodPaths;

    // Next free 4-byte unit of the replay lists in searchBuffer; 1 after the turn reset.
    std::int32_t nextReplaySlot = 1;

    LineRecord earlierPassBest;

    // rootWorst from the side to move; rootBest starts again with that score and no moves.
    void ResetRootResults();

    // rootBest as the last reset found it holding a result: the best of the last root pass that
    // offered a move.
    const LineRecord& EarlierPassBest();

    // Every pair byte becomes 255 and every plyMoves[k].pathLength 255.
    void ClearGoodPaths();

    // lastLine matches no move: lastIndex 0, the to-squares of moves[0..7] 255.
    void ResetLastLine();
};

} // namespace trivane

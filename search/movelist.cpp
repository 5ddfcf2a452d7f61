#include "search/movelist.h"
#include "search/search.h"

#include <bit>
#include <cstdlib>

#include "board/legality.h"
#include "board/log.h"
#include "board/makemove.h"
#include "search/evaluate.h"
#include "search/exchange.h"
#include "search/limits.h"
#include "search/targetbits.h"
#include "search/threats.h"
#include "search/turnstate.h"

namespace trivane {
namespace {

// Replies are remembered for the moves of plies 1 to 5: ply 1 in ply1Reply, the others in the
// reply table of the piece that moved before, plies 2 and 3 in its first band of squares, plies
// 4 and 5 in the second.
constexpr int LastReplyPly = 5;
constexpr int ReplyBandSquares = SquareCount;

constexpr int replyEntry(int previousTo, int ply) {
    return (previousTo & (SquareCount - 1)) + ReplyBandSquares * ((ply - 2) / 2);
}

// Sorts records by a key, highest first, keeping equal keys in their order.
template <typename Before>
void sortRecords(MoveRecord* first, int n, Before before) {
    for (int i = 1; i < n; ++i) {
        MoveRecord moving = first[i];
        int j = i;
        while (j > 0 && before(moving, first[j - 1])) {
            first[j] = first[j - 1];
            --j;
        }
        first[j] = moving;
    }
}

// Field by field: a record put together in a temporary and then copied is read back whole
// before its pieces have been written, which stalls the processor on every record. Only a
// kept candidate gets its record.
void fillNewRecord(MoveRecord& record, int pieceIndex, int to, int ply, const CandidateKey& key) {
    record.pieceIndex = static_cast<std::uint8_t>(pieceIndex);
    record.to = static_cast<std::uint8_t>(to);
    record.sortScore = key.sortScore;
    record.pathOffset = 0;
    record.replaySlot = 0;
    record.pathLength = 255;
    record.mark = key.mark;
    record.searchedDepth = static_cast<std::uint8_t>(ply);
}

// Sort keys of the move list (highest first) and the thresholds its judges use.
constexpr std::int32_t KingCaptureKey = 25000;      // taking the king answers any check
constexpr std::int32_t EvasionKey = 1;              // a move out of check that takes nothing
constexpr std::int32_t GoodPathMoveKey = 4000;      // the move of the stored good path
constexpr std::int32_t ReplyMoveKey = 200;          // the remembered reply, or the last line's move
constexpr std::int32_t PlainQuietKey = 1;           // any other quiet move of the full mode
constexpr std::int32_t PromotionKey = 1800;         // a pawn move onto its promotion row
constexpr std::int32_t SafeCheckKey = 0;            // a safe check of a boxed king
constexpr std::int32_t DefenceKey = 1;              // a move that answers a threat
constexpr std::int32_t DefenceExchangeLimit = 5;    // what the defender may lose on its square
constexpr std::int32_t NoMoveBeyondLimitScore = 10; // moveScore past the limit without a move

// From this game phase on the ply-1 lists are tested for legality as well.
constexpr int LegalityTestPhase = 3;

// The replay lists in searchBuffer: slots of four bytes; an entry takes two bytes, the searched
// depth in the high four bits of the first beside the piece index, then the destination.
constexpr int ReplayUnitBytes = 4;
constexpr int ReplayEntryBytes = 2;
constexpr std::uint8_t ReplayPieceMask = 0x0F;
constexpr int ReplayDepthShift = 4;

// Moves of a stored ply-1 list that were searched no deeper than the node itself rank this far
// below the node's own score in the replay.
constexpr std::int32_t UnsearchedReplayPenalty = 600;

// The threat scan: a parent move that gained more than this leaves no time for threats; a
// capture that gains less than the margin is no threat; a king capture scores above the floor
// (ExchangeGain's KingCaptureGain when the capture itself takes the king); at the limit only the
// first two threats count.
constexpr std::int32_t BigParentGain = 800;
constexpr std::int32_t ThreatMargin = 160;
constexpr std::int32_t KingThreatFloor = 24990;
constexpr int ThreatsConsideredAtLimit = 2;
// The first ply whose node looks for threats at all.
constexpr int FirstThreatPly = 2;

} // namespace

// An answer to a check: taking the king, taking the checker (a king only onto a safe square)
// or a move that EvasionTest accepts. False when the move is none of them.
bool Search::scoreCheckAnswer(MoveListContext& c, CandidateKey& key, PieceRecord& piece, int to,
                              std::int8_t status) {
    if (status == StatusCapture && squareTable[to].occupantIndex < PiecesPerSide &&
        pieceTable[c.side ^ 1][squareTable[to].occupantIndex].value == KingValue) {
        key.sortScore = KingCaptureKey;
        return true;
    }
    if (status == StatusCapture && to == c.node.checkSquare - 1) {
        if (piece.letter == 'K' && !isSquareSafe(c.side, to)) return false;
        key.sortScore = ExchangeGain(c.side, to, piece, c.ply, nullptr, nullptr, c.threatScan);
        return true;
    }
    if (EvasionTest(piece, to, c.node, c.checkPaths)) {
        key.sortScore = EvasionKey;
        return true;
    }
    return false;
}

// A capture, keyed by its exchange gain. False when it is judged as a quiet move instead: in
// the selective mode beyond the node's limit, a capture that gains nothing.
bool Search::scoreCapture(const MoveListContext& c, CandidateKey& key, PieceRecord& piece, int to) {
    std::uint8_t cheap = 0;
    key.sortScore = ExchangeGain(c.side, to, piece, c.ply, &cheap, nullptr, c.threatScan);
    if (c.m != 0 && key.sortScore <= 0 && c.ply > c.node.limit) return false;
    if (c.threatScan) key.mark = cheap;
    return true;
}

// A quiet move. The full mode keeps every one, keyed by the ordering memories; the selective
// mode keeps forks, safe checks, promotions and answers to the node's threats.
bool Search::scoreQuietMove(const MoveListContext& c, CandidateKey& key, PieceRecord& piece,
                            int index, int to, const KingBoxResult& box,
                            const OrderingHints& hints) {
    if (c.m == 0) {
        if (index == hints.reply.pieceIndex && to == hints.reply.to) {
            key.sortScore = ReplyMoveKey;
        } else if (to == hints.path.to && piece.square == hints.path.from) {
            key.sortScore = GoodPathMoveKey;
            key.mark = static_cast<std::uint8_t>(hints.path.length);
        } else if (hints.lastUsable && to == hints.lastTo && piece.square == hints.lastFrom) {
            key.sortScore = ReplyMoveKey;
        } else {
            key.sortScore = PlainQuietKey;
        }
        return true;
    }
    NodeState& node = c.node;
    // From the play depth limit on the move does nothing CheckAndCover looks for; the call is
    // spared on the busiest nodes.
    CheckAndCoverResult judged;
    if (c.ply < searchLimits.depthLimit) CheckAndCover(piece, to, c.ply, node, box, judged);
    if (judged.forkValue != 0) {
        key.sortScore = judged.forkValue;
        return true;
    }
    if (judged.givesCheck && c.ply <= node.thisDepth) {
        key.sortScore = SafeCheckKey;
        return true;
    }
    if (piece.letter == 'P' && isPromotionSquare(c.side, to)) {
        key.sortScore = PromotionKey;
        return true;
    }
    if (node.threatCount == 0) return false;
    if ((judged.covers && node.flaggedThreat == 0) || DefendsThreat(piece, to, node)) {
        // Only a defender that does not lose itself on the square.
        PieceRecord* E = CheapestAttacker(c.side, to);
        if (!E || ExchangeGain(E->side, to, *E, c.ply, nullptr, &piece) <= DefenceExchangeLimit) {
            key.sortScore = DefenceKey;
            ++node.specialMovesKept;
            return true;
        }
    }
    return false;
}

MoveRecord* Search::buildReplayList(NodeState& node, int& stackTop, int t,
                                    std::int32_t replaySlot) {
    const int ply = node.ply;
    // 1. The good-path space of this ply starts again; every move is keyed by the score here.
    GoodPathBegin(ply);
    const int v = Evaluate();
    // 2. The stored moves, in their stored order, with their searched depths.
    MoveRecord* list = &moveStack[stackTop];
    int n = 0;
    int at = ReplayUnitBytes * replaySlot;
    while (at + 1 < SearchBufferSize && searchBuffer[at] != ReplayListEnd &&
           stackTop + n < NormalListLimit) {
        MoveRecord& record = list[n];
        fillNewRecord(record, searchBuffer[at] & ReplayPieceMask, searchBuffer[at + 1], ply,
                      CandidateKey{v, 0});
        record.searchedDepth = static_cast<std::uint8_t>(searchBuffer[at] >> ReplayDepthShift);
        GoodPathReserve(record, ply, t);
        ++n;
        at += ReplayEntryBytes;
    }
    list[n] = EndRecord;
    // 3. A replayed list is never one past the limit.
    node.moveCount = n;
    node.moveScore = 0;
    stackTop += n + 1;
    return list;
}

MoveRecord* Search::BuildMoveList(NodeState& node, int m, int& stackTop, int t, int side,
                                  std::int32_t* replaySlotOut, std::int32_t& replaySlot,
                                  bool threatScan) {
    if (!threatScan && replaySlot != 0) return buildReplayList(node, stackTop, t, replaySlot);

    const int ply = node.ply;
    const int capacity = threatScan ? ThreatListLimit : NormalListLimit;
    if (stackTop > capacity) stackTop = capacity;
    MoveRecord* list = &moveStack[stackTop];
    const int room = capacity - stackTop;
    int n = 0;
    bool full = false;
    node.specialMovesKept = 0;

    // 1. The opposing king's box, for the checks of the selective mode; from the play depth
    // limit on no check is looked for (scoreQuietMove).
    KingBoxResult box;
    if (m != 0 && !threatScan && ply < searchLimits.depthLimit) box = KingBox(side);

    // 2. The ordering memories: the reply to the last move, the good path and the last line;
    // only the full mode keys its quiet moves by them.
    OrderingHints hints;
    if (m == 0) {
        hints.reply = ReplyLookup(side, ply);
        hints.path = GoodPathLookup(ply);
        hints.lastUsable = lastLine.lastIndex >= ply;
        hints.lastTo = hints.lastUsable ? lastLine.moves[ply].to : EndOfList;
        hints.lastFrom = hints.lastUsable ? lastLine.moves[ply].from : EndOfList;
    }
    GoodPathBegin(ply);

    const bool testLegality = ply == 0 || (ply == 1 && gamePhase > LegalityTestPhase);
    MoveListContext context{node, side, ply, m, threatScan};
    // From the play depth limit on, a selective list with no check and no threat to answer
    // keeps a quiet move only when a pawn promotes (scoreQuietMove finds nothing else), so the
    // other quiet moves are not looked at. The legality trial must still make them all.
    const bool promotionsOnly = m != 0 && !threatScan && !testLegality && node.checkSquare == 0 &&
                                node.threatCount == 0 && ply >= searchLimits.depthLimit;
    // The entries of a piece's list that the list looks at.
    const auto candidateBits = [threatScan, promotionsOnly](const PieceRecord& piece) {
        // The threat scan keeps captures only: a quiet move of the opponent is neither a
        // capture nor an answer to a check of ours.
        if (threatScan) return moveTargetBits(piece, true);
        if (!promotionsOnly) return moveTargetBits(piece, false);
        if (piece.letter != 'P') return moveTargetBits(piece, true);
        return moveTargetBits(piece, true) | promotionMoveBits(piece);
    };

    // 3. Every move of every piece, judged as an answer to check, a capture or a quiet move.
    for (int index = 0; index < PiecesPerSide && !full; ++index) {
        PieceRecord& piece = pieceTable[side][index];
        if (piece.value == 0) break;
        if (piece.offBoard) continue;
        for (std::uint64_t bits = candidateBits(piece); bits != 0; bits &= bits - 1) {
            const int k = std::countr_zero(bits);
            const std::int8_t status = piece.statuses[k];
            const int to = piece.targets[k];
            // The trial move may leave the piece's list rebuilt: go on after entry k of the
            // list as it is now.
            if (testLegality) {
                const bool safe = moveLeavesKingSafe(piece, to);
                bits = (candidateBits(piece) & ~((2ull << k) - 1)) | (1ull << k);
                if (!safe) continue;
            }
            CandidateKey key;
            bool keep;
            if (node.checkSquare != 0) {
                keep = scoreCheckAnswer(context, key, piece, to, status);
                if (keep) ++node.specialMovesKept;
            } else if (status == StatusCapture && scoreCapture(context, key, piece, to)) {
                keep = true;
            } else {
                keep = !threatScan && scoreQuietMove(context, key, piece, index, to, box, hints);
            }
            if (!keep) continue;
            // The record is built in its place at the end of the list. A full list keeps what
            // it has; the record in the place past its room becomes the end record.
            MoveRecord& record = list[n];
            fillNewRecord(record, index, to, ply, key);
            if (n >= room) {
                full = true;
                break;
            }
            GoodPathReserve(record, ply, t);
            ++n;
        }
    }

    // 4. Past the limit only the best move stays: the first of the highest, as the sort
    // would leave it.
    if (ply >= t) {
        int bestAt = 0;
        for (int k = 1; k < n; ++k)
            if (list[k].sortScore > list[bestAt].sortScore) bestAt = k;
        if (n > 0) list[0] = list[bestAt];
    } else {
        sortRecords(list, n, [](const MoveRecord& a, const MoveRecord& b) {
            return a.sortScore > b.sortScore;
        });
    }

    // 5. The node's static extra: past the limit the best move's key, or a small one without
    // a move.
    if (ply >= t) {
        if (n > 0) {
            node.moveScore = list[0].sortScore;
            n = 1;
        } else {
            node.moveScore = NoMoveBeyondLimitScore;
        }
    } else {
        node.moveScore = 0;
    }
    node.moveCount = n;

    // 6. The end record after the list.
    stackTop += n;
    if (full) {
        if (threatScan)
            debugPrintf("reached absolute max of ply moves \n");
        else
            debugPrintf("reached max of ply moves \n");
        stackTop = capacity;
    }
    moveStack[stackTop] = EndRecord;
    ++stackTop;

    // 7. A replay slot for the list of a root move's reply. A list that would not fit in the
    // buffer gets no slot and is never replayed.
    if (replaySlotOut && !threatScan) {
        const std::int32_t slot = nextReplaySlot;
        if (ReplayUnitBytes * (slot + n + 1) <= SearchBufferSize) {
            replaySlot = *replaySlotOut = slot;
            nextReplaySlot = slot + n + 1;
        }
    }
    return list;
}

ReplyKey Search::ReplyLookup(int side, int ply) {
    ReplyKey key;
    std::uint32_t code = EmptyReply;
    if (ply == 1) {
        code = ply1Reply;
    } else if (ply >= 2 && ply <= LastReplyPly) {
        const GameLineEntry& previous = gameLine[ply - 1];
        if (previous.moverIndex >= PiecesPerSide) return key;
        code = pieceTable[side ^ 1][previous.moverIndex].replyTable[replyEntry(previous.to, ply)];
    }
    if (code == EmptyReply) return key;
    key.pieceIndex = replyPiece(code);
    key.to = replyTo(code);
    return key;
}

void Search::StoreReply(const NodeState& node) {
    const int ply = node.ply;
    if (ply < 1 || ply > LastReplyPly) return;
    const LineMove& move = node.best->moves[ply];
    if (move.from >= SquareCount || move.to >= SquareCount) return;
    // Only a move of this node's side from a square it still holds is remembered.
    const SquareEntry& from = squareTable[move.from];
    if (from.occupantSide != node.side || from.occupantIndex >= PiecesPerSide) return;
    const std::uint32_t code = encodeReply(from.occupantIndex, move.from, move.to);
    if (ply == 1) {
        ply1Reply = code;
        return;
    }
    const GameLineEntry& previous = gameLine[ply - 1];
    if (previous.moverIndex >= PiecesPerSide) return;
    pieceTable[node.side ^ 1][previous.moverIndex].replyTable[replyEntry(previous.to, ply)] = code;
}

void Search::StoreReplayList(NodeState& node, std::int32_t slot) {
    if (node.ply != 1) return;
    // Slot 0 means no list: nothing may be written over the lists stored behind it.
    if (slot <= 0) return;
    // 1. The list must fit behind the slot; a good-path move at the head keeps its place.
    MoveRecord* list = node.moveList;
    const int n = node.moveCount;
    if (ReplayUnitBytes * slot + ReplayEntryBytes * n + 1 > SearchBufferSize) return;
    int first = 0;
    if (n > 0 && list[0].mark >= node.thisDepth) first = 1;
    // 2. Moves searched no deeper than this node rank below its score.
    const bool white = node.side == White;
    for (int k = first; k < n; ++k)
        if (list[k].searchedDepth == node.ply)
            list[k].sortScore =
                node.entryScore + (white ? -UnsearchedReplayPenalty : UnsearchedReplayPenalty);
    // 3. Deepest searched first, then best for the side to move.
    sortRecords(list + first, n - first, [white](const MoveRecord& a, const MoveRecord& b) {
        if (a.searchedDepth != b.searchedDepth) return a.searchedDepth > b.searchedDepth;
        return white ? a.sortScore > b.sortScore : a.sortScore < b.sortScore;
    });
    // 4. The entries, ended by ReplayListEnd.
    int at = ReplayUnitBytes * slot;
    for (int k = 0; k < n; ++k) {
        searchBuffer[at++] = static_cast<std::uint8_t>((list[k].searchedDepth << ReplayDepthShift) |
                                                       (list[k].pieceIndex & ReplayPieceMask));
        searchBuffer[at++] = list[k].to;
    }
    searchBuffer[at] = ReplayListEnd;
}

void Search::GoodPathBegin(int ply) {
    if (ply >= GoodPathPlies) return;
    goodPaths.offsets[ply] = ply > 0 ? goodPaths.offsets[ply - 1] : 0;
}

void Search::GoodPathReserve(MoveRecord& record, int ply, int t) {
    if (ply >= t || ply >= GoodPathPlies) return;
    record.pathOffset = goodPaths.offsets[ply];
    goodPaths.offsets[ply] += 2 * (t - ply - 1);
}

void Search::GoodPathCopy(int ply, const MoveRecord& record) {
    if (ply < GoodPathPlies) goodPaths.plyMoves[ply] = record;
}

void Search::GoodPathStore(const LineRecord& line, MoveRecord& record, int ply) {
    if (record.pathOffset < 0 || record.pathOffset + 2 * (line.lastIndex - ply) > goodPathBytes) {
        debugPrintf("  good paths overflow \n");
        return;
    }
    record.pathLength = static_cast<std::uint8_t>(line.lastIndex);
    for (int k = ply + 1; k <= line.lastIndex; ++k) {
        const int at = record.pathOffset + 2 * (k - ply - 1);
        goodPaths.pairs[at] = line.moves[k].from;
        goodPaths.pairs[at + 1] = line.moves[k].to;
    }
}

GoodPathKey Search::GoodPathLookup(int ply) {
    GoodPathKey key;
    for (int k = std::min(ply, GoodPathPlies) - 1; k >= 0; --k) {
        const MoveRecord& stored = goodPaths.plyMoves[k];
        if (stored.pathLength < ply) continue;
        const int number = ply - 1 - k;
        const int at = stored.pathOffset + 2 * number;
        if (stored.pathOffset < 0 || at + 1 >= goodPathBytes) continue;
        bool matches = true;
        for (int i = number - 1; i >= 0 && matches; --i) {
            const int pair = stored.pathOffset + 2 * i;
            const GameLineEntry& played = gameLine[k + 1 + i];
            matches =
                goodPaths.pairs[pair] == played.from && goodPaths.pairs[pair + 1] == played.to;
        }
        if (!matches) continue;
        key.to = goodPaths.pairs[at + 1];
        key.from = goodPaths.pairs[at];
        key.length = stored.pathLength;
    }
    return key;
}

int Search::ThreatScan(NodeState& node, int parentGain) {
    const int side = node.side;
    const int ply = node.ply;
    // 1. No check and no threats yet.
    node.checkSquare = 0;
    node.threatCount = 0;
    node.bigGainParent = 0;
    node.threatSquares.clear();
    // 2. The check state: the first piece that attacks the king.
    const PieceRecord* king = kingOf(side);
    if (king && !isSquareSafe(side, king->square)) {
        if (const PieceRecord* attacker = FirstAttacker(side, king->square))
            node.checkSquare = static_cast<std::uint8_t>(attacker->square + 1);
    }
    // 3. Nodes that do not look for threats: beyond the limit, near the root, after a big
    // gain of the parent, and early plies of a deep search.
    if (ply > node.limit) return 1;
    if (ply < FirstThreatPly) return 0;
    if (parentGain > BigParentGain) {
        node.bigGainParent = 1;
        return 1;
    }
    const int depthLimit = searchLimits.depthLimit;
    if (ply < depthLimit - 1 && node.firstDepth < depthLimit - 1) return 0;
    // 4. The opponent's captures, as if it were to move, in the threat part of the stack.
    int top = ThreatListStart;
    std::int32_t noSlot = 0;
    MoveRecord* threats = BuildMoveList(node, 1, top, ply + 1, side ^ 1, nullptr, noSlot, true);
    const int n = node.moveCount;
    node.flaggedThreat = 0;
    node.threatCount = static_cast<std::uint8_t>(n);
    // 5. No capture: no threat.
    if (n == 0) return ply < node.limit ? 0 : 1;
    // 6. The opponent can take the king.
    MoveRecord& e = threats[0];
    if (e.sortScore > KingThreatFloor) {
        node.threatCount = 1;
        e.mark = 1;
        if (e.sortScore >= KingCaptureGain)
            node.checkSquare =
                static_cast<std::uint8_t>(pieceTable[side ^ 1][e.pieceIndex].square + 1);
        if (king) e.to = king->square;
        node.flaggedThreat = 1;
        return e.sortScore;
    }
    // 7. A cheap piece wins a dearer one.
    for (int k = 0; k < n; ++k) {
        if (threats[k].sortScore >= ThreatMargin && threats[k].mark != 0) {
            node.flaggedThreat = 1;
            return threats[k].sortScore;
        }
    }
    // 8. The significant threats: their squares and the highest gain.
    const int considered =
        ply >= node.limit && n > ThreatsConsideredAtLimit ? ThreatsConsideredAtLimit : n;
    node.threatCount = 0;
    int result = 0;
    for (int k = 0; k < considered; ++k) {
        if (threats[k].sortScore < ThreatMargin) continue;
        node.threatSquares.add(threats[k].to);
        if (node.threatCount < ThreatTargetCapacity)
            node.threatTargets[node.threatCount] = threats[k].to;
        ++node.threatCount;
        if (threats[k].sortScore > result) result = threats[k].sortScore;
    }
    // 9. Without a significant threat, the node at its limit still counts as selective.
    if (result != 0) return result;
    return ply < node.limit ? 0 : 1;
}

} // namespace trivane

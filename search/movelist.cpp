#include "search/movelist.h"

#include <bit>
#include <cstdlib>

#include "board/legality.h"
#include "board/makemove.h"
#include "dialogs/debuglog.h"
#include "search/evaluate.h"
#include "search/exchange.h"
#include "search/limits.h"
#include "search/targetbits.h"
#include "search/threats.h"
#include "search/turnstate.h"

namespace trivane {
namespace {

constexpr int GoodPathBytes = 2 * GoodPathPairs;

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
// before its pieces have been written, which stalls the processor on every record.
void fillNewRecord(MoveRecord& record, int pieceIndex, int to, int ply) {
    record.pieceIndex = static_cast<std::uint8_t>(pieceIndex);
    record.to = static_cast<std::uint8_t>(to);
    record.sortScore = 1;
    record.pathOffset = 0;
    record.replaySlot = 0;
    record.pathLength = 255;
    record.mark = 0;
    record.searchedDepth = static_cast<std::uint8_t>(ply);
}

MoveRecord* buildReplayList(NodeState& node, int& stackTop, int t, std::int32_t replaySlot) {
    const int ply = node.ply;
    // 1.
    GoodPathBegin(ply);
    const int v = Evaluate();
    // 2.
    MoveRecord* list = &moveStack[stackTop];
    int n = 0;
    int at = 4 * replaySlot;
    while (at + 1 < SearchBufferSize && searchBuffer[at] != ReplayListEnd &&
           stackTop + n < NormalListLimit) {
        MoveRecord& record = list[n];
        fillNewRecord(record, searchBuffer[at] & 15, searchBuffer[at + 1], ply);
        record.searchedDepth = static_cast<std::uint8_t>(searchBuffer[at] >> 4);
        record.sortScore = v;
        GoodPathReserve(record, ply, t);
        ++n;
        at += 2;
    }
    list[n] = EndRecord;
    // 3.
    node.moveCount = n;
    node.moveScore = 0;
    stackTop += n + 1;
    return list;
}

} // namespace

MoveRecord* BuildMoveList(NodeState& node, int m, int& stackTop, int t, int side,
                          std::int32_t* replaySlotOut, std::int32_t& replaySlot, bool threatScan) {
    if (!threatScan && replaySlot != 0) return buildReplayList(node, stackTop, t, replaySlot);

    const int ply = node.ply;
    const int capacity = threatScan ? ThreatListLimit : NormalListLimit;
    if (stackTop > capacity) stackTop = capacity;
    MoveRecord* list = &moveStack[stackTop];
    const int room = capacity - stackTop;
    int n = 0;
    bool full = false;
    node.specialMovesKept = 0;

    // 1.
    KingBoxResult box;
    if (m != 0 && !threatScan) box = KingBox(side);

    // 2.
    const ReplyKey reply = ReplyLookup(side, ply);
    const GoodPathKey path = GoodPathLookup(ply);
    const bool lastUsable = lastLine.lastIndex >= ply;
    const int lastTo = lastUsable ? lastLine.moves[ply].to : EndOfList;
    const int lastFrom = lastUsable ? lastLine.moves[ply].from : EndOfList;
    GoodPathBegin(ply);

    const bool testLegality = ply == 0 || (ply == 1 && gamePhase > 3);
    const int checkerSquare = node.checkSquare - 1;

    // 3.
    for (int index = 0; index < PiecesPerSide && !full; ++index) {
        PieceRecord& piece = pieceTable[side][index];
        if (piece.value == 0) break;
        if (piece.offBoard) continue;
        // The threat scan keeps captures only: a quiet move of the opponent is neither a
        // capture nor an answer to a check of ours.
        for (std::uint64_t bits = moveTargetBits(piece, threatScan); bits != 0; bits &= bits - 1) {
            const int k = std::countr_zero(bits);
            const std::int8_t status = piece.statuses[k];
            const int to = piece.targets[k];
            // 1. The trial move may leave the piece's list rebuilt: go on after entry k of the
            // list as it is now.
            if (testLegality) {
                const bool safe = moveLeavesKingSafe(piece, to);
                bits = (moveTargetBits(piece, threatScan) & ~((2ull << k) - 1)) | (1ull << k);
                if (!safe) continue;
            }
            // 2. The record is built in its place at the end of the list; when it is not kept,
            // the next record or the end record takes that place.
            MoveRecord& record = list[n];
            fillNewRecord(record, index, to, ply);
            bool keep = false;
            bool quiet = status == StatusEmpty;
            if (node.checkSquare != 0) {
                // 3. Only answers to the check.
                if (status == StatusCapture && squareTable[to].occupantIndex < PiecesPerSide &&
                    pieceTable[side ^ 1][squareTable[to].occupantIndex].value == KingValue) {
                    record.sortScore = 25000;
                    keep = true;
                } else if (status == StatusCapture && to == checkerSquare) {
                    if (piece.letter != 'K' || isSquareSafe(side, to)) {
                        record.sortScore = ExchangeGain(side, to, piece, ply);
                        keep = true;
                    }
                } else if (EvasionTest(piece, to, node)) {
                    record.sortScore = 1;
                    keep = true;
                }
                if (!keep) continue;
                ++node.specialMovesKept;
                quiet = false;
            } else if (status == StatusCapture) {
                // 4.
                std::uint8_t cheap = 0;
                record.sortScore = ExchangeGain(side, to, piece, ply, &cheap);
                if (m != 0 && record.sortScore <= 0 && ply > node.limit) {
                    quiet = true;
                } else {
                    keep = true;
                    if (threatScan) record.mark = cheap;
                }
            }
            if (quiet) {
                // 5, 6.
                if (threatScan) continue;
                if (m == 0) {
                    if (index == reply.pieceIndex && to == reply.to) {
                        record.sortScore = 200;
                    } else if (to == path.to && piece.square == path.from) {
                        record.sortScore = 4000;
                        record.mark = static_cast<std::uint8_t>(path.length);
                    } else if (lastUsable && to == lastTo && piece.square == lastFrom) {
                        record.sortScore = 200;
                    } else {
                        record.sortScore = 1;
                    }
                    keep = true;
                } else {
                    // From the play depth limit on the move does nothing CheckAndCover
                    // looks for; the call is spared on the busiest nodes.
                    CheckAndCoverResult judged;
                    if (ply < searchLimits.depthLimit)
                        CheckAndCover(piece, to, ply, node, box, judged);
                    if (judged.forkValue != 0) {
                        record.sortScore = judged.forkValue;
                        keep = true;
                    } else if (judged.givesCheck && ply <= node.thisDepth) {
                        record.sortScore = 0;
                        keep = true;
                    } else if (piece.letter == 'P' && isPromotionSquare(side, to)) {
                        record.sortScore = 1800;
                        keep = true;
                    } else if (node.threatCount == 0) {
                        keep = false;
                    } else if ((judged.covers && node.flaggedThreat == 0) ||
                               DefendsThreat(piece, to, node)) {
                        PieceRecord* E = CheapestAttacker(side, to);
                        if (!E || ExchangeGain(E->side, to, *E, ply, nullptr, &piece) <= 5) {
                            record.sortScore = 1;
                            ++node.specialMovesKept;
                            keep = true;
                        }
                    }
                }
            }
            if (!keep) continue;
            // 7.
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

    // 5.
    if (ply >= t) {
        if (n > 0) {
            node.moveScore = list[0].sortScore;
            n = 1;
        } else {
            node.moveScore = 10;
        }
    } else {
        node.moveScore = 0;
    }
    node.moveCount = n;

    // 6.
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

    // 7. A list that would not fit in the buffer gets no slot and is never replayed.
    if (replaySlotOut && !threatScan) {
        const std::int32_t slot = nextReplaySlot;
        if (4 * (slot + n + 1) <= SearchBufferSize) {
            replaySlot = *replaySlotOut = slot;
            nextReplaySlot = slot + n + 1;
        }
    }
    return list;
}

ReplyKey ReplyLookup(int side, int ply) {
    ReplyKey key;
    std::uint32_t code = EmptyReply;
    if (ply == 1) {
        code = ply1Reply;
    } else if (ply >= 2 && ply <= 5) {
        const GameLineEntry& previous = gameLine[ply - 1];
        if (previous.moverIndex >= PiecesPerSide) return key;
        code = pieceTable[side ^ 1][previous.moverIndex]
                   .replyTable[(previous.to & 63) + 64 * ((ply - 2) / 2)];
    }
    if (code == EmptyReply) return key;
    key.pieceIndex = replyPiece(code);
    key.to = replyTo(code);
    return key;
}

void StoreReply(const NodeState& node) {
    const int ply = node.ply;
    if (ply < 1 || ply > 5) return;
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
    pieceTable[node.side ^ 1][previous.moverIndex]
        .replyTable[(previous.to & 63) + 64 * ((ply - 2) / 2)] = code;
}

void StoreReplayList(NodeState& node, std::int32_t slot) {
    if (node.ply != 1) return;
    // Slot 0 means no list: nothing may be written over the lists stored behind it.
    if (slot <= 0) return;
    // 1.
    MoveRecord* list = node.moveList;
    const int n = node.moveCount;
    if (4 * slot + 2 * n + 1 > SearchBufferSize) return;
    int first = 0;
    if (n > 0 && list[0].mark >= node.thisDepth) first = 1;
    // 2.
    const bool white = node.side == White;
    for (int k = first; k < n; ++k)
        if (list[k].searchedDepth == node.ply)
            list[k].sortScore = node.entryScore + (white ? -600 : 600);
    // 3.
    sortRecords(list + first, n - first, [white](const MoveRecord& a, const MoveRecord& b) {
        if (a.searchedDepth != b.searchedDepth) return a.searchedDepth > b.searchedDepth;
        return white ? a.sortScore > b.sortScore : a.sortScore < b.sortScore;
    });
    // 4.
    int at = 4 * slot;
    for (int k = 0; k < n; ++k) {
        searchBuffer[at++] =
            static_cast<std::uint8_t>((list[k].searchedDepth << 4) | (list[k].pieceIndex & 15));
        searchBuffer[at++] = list[k].to;
    }
    searchBuffer[at] = ReplayListEnd;
}

void GoodPathBegin(int ply) {
    if (ply >= GoodPathPlies) return;
    goodPaths.offsets[ply] = ply > 0 ? goodPaths.offsets[ply - 1] : 0;
}

void GoodPathReserve(MoveRecord& record, int ply, int t) {
    if (ply >= t || ply >= GoodPathPlies) return;
    record.pathOffset = goodPaths.offsets[ply];
    goodPaths.offsets[ply] += 2 * (t - ply - 1);
}

void GoodPathCopy(int ply, const MoveRecord& record) {
    if (ply < GoodPathPlies) goodPaths.plyMoves[ply] = record;
}

void GoodPathStore(const LineRecord& line, MoveRecord& record, int ply) {
    if (record.pathOffset < 0 || record.pathOffset + 2 * (line.lastIndex - ply) > GoodPathBytes) {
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

GoodPathKey GoodPathLookup(int ply) {
    GoodPathKey key;
    for (int k = std::min(ply, GoodPathPlies) - 1; k >= 0; --k) {
        const MoveRecord& stored = goodPaths.plyMoves[k];
        if (stored.pathLength < ply) continue;
        const int number = ply - 1 - k;
        const int at = stored.pathOffset + 2 * number;
        if (stored.pathOffset < 0 || at + 1 >= GoodPathBytes) continue;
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

int ThreatScan(NodeState& node, int parentGain) {
    const int side = node.side;
    const int ply = node.ply;
    // 1.
    node.checkSquare = 0;
    node.threatCount = 0;
    node.bigGainParent = 0;
    node.threatSquares.clear();
    // 2.
    const PieceRecord* king = kings[side];
    if (king && !isSquareSafe(side, king->square)) {
        if (const PieceRecord* attacker = FirstAttacker(side, king->square))
            node.checkSquare = static_cast<std::uint8_t>(attacker->square + 1);
    }
    // 3.
    if (ply > node.limit) return 1;
    if (ply < 2) return 0;
    if (parentGain > 800) {
        node.bigGainParent = 1;
        return 1;
    }
    const int depthLimit = searchLimits.depthLimit;
    if (ply < depthLimit - 1 && node.firstDepth < depthLimit - 1) return 0;
    // 4.
    threatScanMode = 1;
    int top = ThreatListStart;
    std::int32_t noSlot = 0;
    MoveRecord* threats = BuildMoveList(node, 1, top, ply + 1, side ^ 1, nullptr, noSlot, true);
    const int n = node.moveCount;
    threatScanMode = 0;
    node.flaggedThreat = 0;
    node.threatCount = static_cast<std::uint8_t>(n);
    // 5.
    if (n == 0) return ply < node.limit ? 0 : 1;
    // 6. The opponent can take the king.
    MoveRecord& e = threats[0];
    if (e.sortScore > 24990) {
        node.threatCount = 1;
        e.mark = 1;
        if (e.sortScore > 25000)
            node.checkSquare =
                static_cast<std::uint8_t>(pieceTable[side ^ 1][e.pieceIndex].square + 1);
        if (king) e.to = king->square;
        node.flaggedThreat = 1;
        return e.sortScore;
    }
    // 7. A cheap piece wins a dearer one.
    for (int k = 0; k < n; ++k) {
        if (threats[k].sortScore >= 160 && threats[k].mark != 0) {
            node.flaggedThreat = 1;
            return threats[k].sortScore;
        }
    }
    // 8.
    const int considered = ply >= node.limit && n > 2 ? 2 : n;
    node.threatCount = 0;
    int result = 0;
    for (int k = 0; k < considered; ++k) {
        if (threats[k].sortScore < 160) continue;
        node.threatSquares.add(threats[k].to);
        if (node.threatCount < 16) node.threatTargets[node.threatCount] = threats[k].to;
        ++node.threatCount;
        if (threats[k].sortScore > result) result = threats[k].sortScore;
    }
    // 9.
    if (result != 0) return result;
    return ply < node.limit ? 0 : 1;
}

} // namespace trivane

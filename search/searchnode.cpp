#include "search/searchnode.h"

#include <chrono>
#include <cstdlib>

#include "board/generators.h"
#include "board/legality.h"
#include "board/makemove.h"
#include "search/evaluate.h"
#include "search/limits.h"
#include "search/movelist.h"
#include "search/positiontable.h"
#include "search/progress.h"
#include "search/root.h"
#include "search/turnstate.h"

namespace trivane {

bool rootResultOffered = false;

namespace {

enum class Step : std::uint8_t { End, Skip, Proceed };

constexpr std::int32_t KingCaptureScore = 25000;

// The node count is published on every 1024th child search.
constexpr std::uint32_t ProgressInterval = 1023;
std::uint32_t progressCounter = 0;
constexpr int KingCaptureResult = KingCaptured; // makeMove's result; the name is a step below

bool isWhite(const NodeState& n) {
    return n.side == White;
}

// The slot of a this-depth.
LineRecord* slotOf(NodeState& n, int depth) {
    int k = depth - n.firstDepth;
    if (k < 0) k = 0;
    if (k >= SlotsPerNode) k = SlotsPerNode - 1;
    return &n.slots[k];
}

// A is better for the side of n than or as good as B.
bool atLeastAsGood(const NodeState& n, std::int32_t a, std::int32_t b) {
    return isWhite(n) ? a >= b : a <= b;
}

bool nearWorst(const NodeState& n, std::int32_t score) {
    return std::abs(n.worstScore - score) < 10;
}

// Puts back the captured piece of an entry and forgets it.
void putBackCaptured(GameLineEntry& entry) {
    if (entry.capturedIndex == NoOccupant) return;
    PieceRecord& captured = pieceTable[entry.capturedSide][entry.capturedIndex];
    captured.square = OffBoard;
    makeMove(captured, entry.to, RecordNothing, EndOfList, NotPromoted);
    entry.capturedIndex = NoOccupant;
}

void popGameLine(NodeState& n) {
    n.undoEntry = gameLine[gameLineTop];
    --gameLineTop;
}

void copyLineMove(LineMove& move, const GameLineEntry& entry) {
    move.from = entry.from;
    move.to = entry.to;
    move.letter = entry.letter;
    move.score = entry.score;
}

std::int32_t clockSeconds() {
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count());
}

int Margin(bool inside) {
    if (earlyIteration) return 10;
    return inside ? 75 : 150;
}

// ---- The passes over the moves ------------------------------------------------------------

bool StartPass(NodeState& n) {
    // 1.
    if (moveNowRequest) return false;
    // 2.
    const int old = n.targetDepth;
    LineRecord* deepest = slotOf(n, n.deepestDone);
    if (deepest->score != n.worstScore) n.best = deepest;
    // 3.
    if (quitRequest) return false;
    if (n.stop) {
        if (n.ply == 0 && std::abs(n.best->score) >= 24999) return false;
        if (n.futilityStop) return false;
    }
    if (n.firstPass) {
        // 4.
        *n.best = n.childResult;
        SetLineScore(*n.best, n.worstScore);
        for (LineRecord* slot = n.best + 1; slot <= slotOf(n, n.limit); ++slot) *slot = *n.best;
    } else {
        // 5.
        if (n.noNormalResult) return false;
        if (n.stop && n.thisDepth != n.targetDepth) n.stop = 0;
        if (n.deepestDone == n.limit) {
            if (!(!n.stop && n.needsRepeat && n.progressed)) return false;
        } else if (!n.progressed) {
            return false;
        }
        n.thisDepth = n.targetDepth =
            static_cast<std::uint8_t>(n.deepestDone < n.limit ? n.deepestDone + 1 : n.limit);
    }
    // 6.
    n.progressed = n.stop = n.needsRepeat = 0;
    n.best = slotOf(n, n.targetDepth);
    n.horizon = static_cast<std::uint8_t>(n.thisDepth + 1);
    if (n.ply == 0 && n.thisDepth >= n.limit) earlyIteration = 0;
    if (n.ply == 0) publishRootPass(n.targetDepth);
    // 7.
    if (n.targetDepth > old || n.firstPass) {
        if (n.ply == 0) ResetRootResults();
        if (n.ply == 1) {
            ply1Best = -rootWorst;
            n.thisDepth = n.targetDepth = n.limit;
        }
    }
    // 8. Later passes try the moves in the order of their results.
    if (!n.firstPass) {
        MoveRecord* first = n.moveList;
        int count = n.moveCount;
        if (count > 0 && first->mark >= n.thisDepth) {
            ++first;
            --count;
        }
        for (int k = 0; k < n.moveCount; ++k)
            if (n.moveList[k].searchedDepth == n.ply) n.moveList[k].sortScore = n.entryScore;
        const bool white = isWhite(n);
        for (int i = 1; i < count; ++i) {
            MoveRecord moving = first[i];
            int j = i;
            while (j > 0 && (white ? moving.sortScore > first[j - 1].sortScore
                                   : moving.sortScore < first[j - 1].sortScore)) {
                first[j] = first[j - 1];
                --j;
            }
            first[j] = moving;
        }
    }
    // 9.
    n.lastPiece = NoOccupant;
    return true;
}

Step NextMove(NodeState& n) {
    MoveRecord& move = *n.currentMove;
    // 1.
    n.toSquare = move.to;
    n.moveSortScore = move.sortScore;
    n.childReplaySlotOut = n.ply == 0 && n.thisDepth == 1 ? &move.replaySlot : nullptr;
    // 2.
    if (n.specialCounted == 1) {
        n.specialCounted = 0;
        --specialMovesMade;
    }
    // 3. The previous move is taken back unless the same piece moves again.
    if (move.pieceIndex != n.lastPiece || n.promoted || n.stop || n.pruneRest) {
        if (n.lastPiece != NoOccupant) {
            n.currentPiece->mode = n.savedMode;
            makeMove(*n.currentPiece, n.fromSquare, RecordNothing, EndOfList, NotPromoted);
            if (n.promoted) demoteToPawn(*n.currentPiece);
            putBackCaptured(n.undoEntry);
            n.lastPiece = NoOccupant;
            n.promoted = 0;
        }
        if (n.stop || move.to == EndOfList || n.pruneRest || moveNowRequest) return Step::End;
        n.lastPiece = move.pieceIndex;
        n.currentPiece = &pieceTable[n.side][move.pieceIndex];
        n.fromSquare = n.currentPiece->square;
        n.savedMode = n.currentPiece->mode;
        n.promoted = 0;
    }
    PieceRecord& piece = *n.currentPiece;
    // 4.
    if (n.ply == 0) rootMoveNoise = rootNoise[n.fromSquare & 63] + rootNoise[n.toSquare & 63];
    // 5.
    if (!n.firstPass && move.searchedDepth >= n.targetDepth) return Step::Skip;
    // 6.
    if (move.searchedDepth + 1 < n.targetDepth) {
        n.needsRepeat = 1;
        n.thisDepth = static_cast<std::uint8_t>(move.searchedDepth + 1);
    } else {
        n.thisDepth = n.targetDepth;
    }
    n.best = slotOf(n, n.thisDepth);
    n.horizon = static_cast<std::uint8_t>(n.thisDepth + 1);
    // 7. The piece rules before the move.
    if (piece.letter == 'K') {
        if (!isSquareSafe(n.side, n.toSquare) && !(n.ply == 0 && n.thisDepth == 1))
            return Step::Skip;
    } else {
        // The same piece may move on from its last target: its mode starts from the saved one.
        if (piece.letter == 'R' || piece.letter == 'Q') piece.mode = n.savedMode;
        n.promoted = applyMoveRules(piece, n.fromSquare, n.toSquare, n.specialCounted);
    }
    if (n.specialCounted == 39) {
        n.specialCounted = 0;
        return Step::Skip;
    }
    // 8.
    n.moveTried = 1;
    return Step::Proceed;
}

// ---- One move ------------------------------------------------------------------------------

void KingCaptured(NodeState& n) {
    n.kingCaptured = 1;
    n.moveScore = isWhite(n) ? KingCaptureScore - n.ply : n.ply - KingCaptureScore;
    popGameLine(n);
    copyLineMove(n.best->moves[n.ply], n.undoEntry);
    n.best->lastIndex = static_cast<std::int8_t>(n.ply);
    SetLineScore(*n.best, n.moveScore);
    n.stop = 1;
}

bool WorseThanReference(const NodeState& n, std::int32_t v, const LineRecord& ref) {
    int c = earlyIteration ? 7 : 1;
    if (n.ply < 3) c = 570;
    if (n.ply > ref.lastIndex) return false;
    if (isWhite(n)) return ref.score > v + c && ref.moves[n.ply].score > v + c;
    return ref.score < v - c && ref.moves[n.ply].score < v - c;
}

void PathPrune(NodeState& n) {
    // 1.
    n.leafMove = 0;
    if (n.currentMove->searchedDepth - n.ply < 2) return;
    // 2.
    const LineRecord& ref = n.side == sideToMove ? rootBest : *n.best;
    if (n.ply == n.limit) {
        // 3.
        if (!n.pruneTested && n.makeResult == NoCapture && n.currentMove->mark < n.thisDepth) {
            n.pruneTested = 1;
            n.leafMove = WorseThanReference(n, n.entryScore, ref);
            if (n.leafMove) n.pruneRest = 1;
        }
    } else {
        // 4.
        n.leafMove = WorseThanReference(n, n.moveScore, ref);
    }
}

Step AfterMake(NodeState& n) {
    // 1.
    putBackCaptured(n.undoEntry);
    // 2.
    n.moveScore = Evaluate();
    // 3.
    if (n.makeResult == KingCaptureResult) {
        KingCaptured(n);
        return Step::Skip;
    }
    // 4.
    n.childKingLoss = 0;
    PathPrune(n);
    // 5. At an even horizon quiet moves get no reply search.
    if (!n.leafMove && n.horizon % 2 == 0 && n.horizon - n.ply <= 1 && n.makeResult == NoCapture)
        n.leafMove = 1;
    // 6.
    if (repetitionFlag) {
        n.moveScore = 0;
        repetitionFlag = 0;
        n.noNormalResult = 0;
        if (n.ply == 0) n.rootRepetition = 1;
    }
    // 7.
    return Step::Proceed;
}

bool BeforeChild(NodeState& n, std::int32_t a) {
    // 1.
    n.nodesBefore = makeMoveCount;
    if ((++progressCounter & ProgressInterval) == 0) publishNodes();
    // 2. The clock is read on every 32nd call only.
    if (searchLimits.timeLimitSeconds > 0) {
        ++clockCounter;
        if ((clockCounter & 31) == 0 && clockSeconds() > searchDeadline) moveNowRequest = 1;
    }
    // 3.
    if (n.ply == 0) n.rootSideBound = rootBest.score;
    if (n.ply == 1) n.otherSideBound = ply1Best;
    // 4.
    const std::int32_t bound = n.ply & 1 ? n.otherSideBound : n.rootSideBound;
    n.childBound = isWhite(n) ? std::max(n.best->score, bound) : std::min(n.best->score, bound);
    // 5.
    n.margin = Margin(n.ply < n.limit);
    n.childBound += isWhite(n) ? n.margin : -n.margin;
    // 6.
    GoodPathCopy(n.ply, *n.currentMove);
    // 7.
    n.gain = isWhite(n) ? n.moveScore - n.entryScore : n.entryScore - n.moveScore;
    n.gain -= a;
    // 8.
    return ProbePosition(n.thisDepth, n.storedScore);
}

void LeafResult(NodeState& n) {
    n.childCut = 0;
    n.childResult.lastIndex = static_cast<std::int8_t>(n.ply);
    copyLineMove(n.childResult.moves[n.ply], gameLine[n.ply]);
    SetLineScore(n.childResult, n.moveScore);
}

void AfterChild(NodeState& n, int m, bool hit) {
    MoveRecord& move = *n.currentMove;
    // 1.
    n.searchedOne = 1;
    move.searchedDepth = n.thisDepth;
    n.progressed = 1;
    n.deepestDone = std::max(n.deepestDone, n.thisDepth);
    // 2.
    move.sortScore = n.childResult.score;
    // 3.
    if (hit) {
        n.allLost = 0;
        n.noNormalResult = 0;
        return;
    }
    // 4.
    if (n.childRealCut == 0 && n.childKingLoss == 0) n.allLost = 0;
    if (n.childKingLoss == 0) n.noNormalResult = 0;
    // 5. A child that stopped early only proved a bound; the penalty keeps it below the best.
    if (n.childCut && n.childKingLoss == 0 && std::abs(move.sortScore) < NoMoveScore) {
        move.sortScore += isWhite(n) ? -(n.margin + 6) : n.margin + 6;
        n.childResult.score = move.sortScore;
    }
    // 6.
    GoodPathStore(n.childResult, move, n.ply);
    // 7. Standing still is better than a move that makes things worse.
    if (m != 0 && n.specialMovesKept == 0 && n.ply >= n.limit && n.bigGainParent == 0 &&
        (isWhite(n) ? n.entryScore > n.childResult.score : n.entryScore < n.childResult.score)) {
        n.childResult.lastIndex = static_cast<std::int8_t>(n.ply - 1);
        SetLineScore(n.childResult, n.entryScore);
    }
    // 8.
    if (n.ply < n.thisDepth)
        StorePosition(n.childResult.score, makeMoveCount - n.nodesBefore, n.thisDepth);
}

void OfferRootResult(const NodeState& n, const LineRecord& r) {
    if (isWhite(n) ? r.score > rootBest.score : r.score < rootBest.score) {
        rootBest = r;
        rootResultOffered = true;
        publishBestRootMove(r.moves[0].from, r.moves[0].to);
    }
}

void UpdateBest(NodeState& n, int m) {
    // 1.
    n.realCut = 0;
    const bool worst = nearWorst(n, n.childResult.score);
    // 2. Ties replace, so the later of equal moves wins.
    if (atLeastAsGood(n, n.childResult.score, n.best->score)) {
        *n.best = n.childResult;
        if (n.ply == 1) ply1Best = n.best->score;
        if (n.ply == 0 && n.childCut == 0 && !moveNowRequest) OfferRootResult(n, n.childResult);
        // 3. Cut-off.
        if (isWhite(n) ? n.best->score > n.parentBound : n.best->score < n.parentBound) {
            n.stop = 1;
            if (!worst) n.realCut = 1;
        }
        // 4. Futility.
        if (m != 0 && n.ply == n.thisDepth && n.ply >= searchLimits.depthLimit &&
            (n.currentMove + 1)->to != EndOfList) {
            std::int32_t improvement = n.best->score - n.entryScore;
            if (!isWhite(n)) improvement = -improvement;
            if (improvement > n.moveSortScore - 160) {
                n.stop = 1;
                n.futilityStop = 1;
            }
        }
    }
    // 3.
    popGameLine(n);
}

void MoveLoop(NodeState& n, std::int32_t a, int m, int stackTop) {
    // 1.
    if (quitRequest) return;
    n.firstPass = 1;
    // 2.
    while (StartPass(n)) {
        n.currentMove = n.moveList;
        for (;; ++n.currentMove) {
            const Step r = NextMove(n);
            if (r == Step::End) break;
            if (quitRequest) return;
            if (r != Step::Proceed) continue;
            n.makeResult = static_cast<std::uint8_t>(
                makeMove(*n.currentPiece, n.toSquare, RecordOnLine, n.fromSquare,
                         static_cast<PromotedFlag>(n.promoted)));
            if (AfterMake(n) != Step::Proceed) continue;
            if (n.leafMove || n.ply >= n.horizon) {
                LeafResult(n);
            } else {
                const bool hit = BeforeChild(n, a);
                if (hit) {
                    n.childResult.score = n.storedScore;
                } else {
                    n.childResult = SearchNode(
                        n.side ^ 1, n.ply + 1, n.childBound, stackTop, &n.childKingLoss, nullptr,
                        &n.childCut, n.thisDepth, &n.childRealCut, n.gain, n.childReplaySlotOut,
                        n.currentMove->replaySlot, n.rootSideBound, n.otherSideBound, nullptr);
                    if (quitRequest) return;
                }
                AfterChild(n, m, hit);
            }
            UpdateBest(n, m);
        }
        // 3.
        n.firstPass = 0;
    }
}

// ---- The end of a node ---------------------------------------------------------------------

int Finish(NodeState& n, int m) {
    (void)m;
    // 1.
    int result = n.ply == 0 ? n.noNormalResult : n.kingCaptured;
    if (!n.moveTried) {
        // 2.
        SetLineScore(*n.best, Evaluate());
        if (n.ply == 0) result = RootHadNoMove;
        if (n.ply == 1) SetLineScore(*n.best, 0);
        const std::int32_t t = moveStack[ThreatListStart].sortScore;
        if (n.thisDepth > n.ply && n.threatCount != 0 && t > 0)
            SetLineScore(*n.best, isWhite(n) ? Evaluate() - t : Evaluate() + t);
    } else {
        // 3.
        StoreReply(n);
        if (n.allLost && n.searchedOne && nearWorst(n, n.best->score))
            n.best->score =
                isWhite(n) ? n.parentBound - n.margin - 50 : n.parentBound + n.margin + 50;
    }
    // 4.
    return result;
}

LineRecord TerminalValue(NodeState& n, int m, std::int32_t replaySlot) {
    LineRecord& best = *n.best;
    const bool white = isWhite(n);
    if (n.moveCount == 0) {
        // 1.
        if (n.ply == 1) StoreReplayList(n, replaySlot);
        if (!(n.checkSquare == 0 && m != 0)) {
            best.lastIndex = static_cast<std::int8_t>(n.ply - 1);
            std::int32_t score = 0;
            if (n.checkSquare != 0)
                score = white ? n.ply - KingCaptureScore : KingCaptureScore - n.ply;
            SetLineScore(best, score);
            return best;
        }
    }
    // 2.
    best.score = Evaluate();
    if (n.moveScore > 0) {
        best.score += white ? n.moveScore : -n.moveScore;
        best.lastIndex = static_cast<std::int8_t>(n.ply);
    } else {
        best.lastIndex = static_cast<std::int8_t>(n.ply - 1);
        if (n.moveCount == 0) {
            if (white)
                best.score = m > 20000 ? -20000 : best.score - m;
            else
                best.score = m > 20000 ? 20000 : best.score + m;
        }
    }
    // 3.
    LineMove& entry = best.moves[n.ply];
    entry.score = best.score;
    entry.to = n.currentMove->to;
    if (entry.to != EndOfList) {
        const PieceRecord& piece = pieceTable[n.side][n.currentMove->pieceIndex];
        entry.from = piece.square;
        entry.letter = piece.letter;
    } else {
        entry.from = EndOfList;
        entry.letter = 'X';
    }
    // 4.
    StoreReply(n);
    return best;
}

} // namespace

LineRecord SearchNode(int side, int ply, std::int32_t parentBound, int stackTop,
                      std::uint8_t* outKingLoss, std::uint8_t* outTerminal, std::uint8_t* outCut,
                      int limit, std::uint8_t* outRealCut, std::int32_t parentGain,
                      std::int32_t* replaySlotOut, std::int32_t replaySlot,
                      std::int32_t rootSideBound, std::int32_t otherSideBound,
                      std::uint8_t* outRepetition) {
    for (std::uint8_t* out : {outKingLoss, outTerminal, outCut, outRealCut, outRepetition})
        if (out) *out = 0;

    // 1.
    NodeState n{};
    n.noNormalResult = 1;
    n.allLost = 1;
    n.side = static_cast<std::uint8_t>(side);
    n.ply = static_cast<std::uint8_t>(ply);
    n.limit = static_cast<std::uint8_t>(limit);
    n.parentBound = parentBound;
    n.rootSideBound = rootSideBound;
    n.otherSideBound = otherSideBound;
    n.entryScore = Evaluate();
    n.firstDepth = n.thisDepth = n.targetDepth = n.deepestDone =
        static_cast<std::uint8_t>(ply < limit ? ply + 1 : limit);
    n.slots = nodeSlots[ply];
    n.best = &n.slots[0];
    n.childResult.score = 0;
    n.childResult.lastIndex = static_cast<std::int8_t>(ply - 1);
    for (int k = 0; k < LineCapacity; ++k)
        n.childResult.moves[k] = LineMove{EndOfList, EndOfList, 'X', 0};
    for (int k = 0; k < ply; ++k) copyLineMove(n.childResult.moves[k], gameLine[k]);
    n.slots[0] = n.childResult;
    n.undoEntry.capturedIndex = NoOccupant;
    n.childReplaySlotOut = nullptr;
    n.worstScore = side == White ? -NoMoveScore : NoMoveScore;
    n.lastPiece = NoOccupant;

    // 2.
    const int m = ThreatScan(n, parentGain);
    // 3.
    n.moveList = BuildMoveList(n, m, stackTop, limit + 1, side, replaySlotOut, replaySlot);
    n.currentMove = n.moveList;
    // 4. A node at the deepest ply is scored without a move loop, so lines stay within ply 8.
    if (n.moveScore != 0 || n.moveCount == 0 || ply >= DeepestNodePly) {
        LineRecord result = TerminalValue(n, m, replaySlot);
        if (outTerminal) *outTerminal = 1;
        if (ply == 0 && n.moveCount == 0 && outKingLoss) *outKingLoss = RootHadNoMove;
        return result;
    }
    // 5.
    MoveLoop(n, parentGain, m, stackTop);
    if (quitRequest) return *n.best;
    // 6.
    if (ply == 1) StoreReplayList(n, replaySlot);
    // 7.
    if (outCut) *outCut = n.stop;
    const std::uint8_t kingLoss = static_cast<std::uint8_t>(Finish(n, m));
    if (outKingLoss) *outKingLoss = kingLoss;
    if (outRealCut) *outRealCut = n.realCut;
    if (outRepetition) *outRepetition = n.rootRepetition;
    lastLine = *n.best;
    return *n.best;
}

} // namespace trivane

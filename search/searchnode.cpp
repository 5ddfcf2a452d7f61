#include "search/searchnode.h"
#include "search/search.h"

#include <cstdlib>

#include "board/generators.h"
#include "board/legality.h"
#include "board/makemove.h"
#include "search/cores.h"
#include "search/evaluate.h"
#include "search/limits.h"
#include "search/movelist.h"
#include "search/positiontable.h"
#include "search/progress.h"
#include "search/turnstate.h"

namespace trivane {

namespace {

constexpr std::int32_t KingCaptureScore = 25000;
// A root line scoring at least this ends in a king capture: no deeper pass can change it.
constexpr std::int32_t MateFoundScore = KingCaptureScore - 1;
// A score this close to worstScore means the node found nothing.
constexpr std::int32_t NearWorstMargin = 10;
// The margins added to a child's bound: small in the early root passes, then wider for nodes
// past their limit than inside it.
constexpr std::int32_t EarlyMargin = 10;
constexpr std::int32_t InsideMargin = 75;
constexpr std::int32_t OutsideMargin = 150;
// How much worse than the reference line a move must be for the path test to prune it: near
// the root, in the early passes, and later.
constexpr std::int32_t NearRootPruneMargin = 570;
constexpr std::int32_t EarlyPruneMargin = 7;
constexpr std::int32_t LatePruneMargin = 1;
constexpr int NearRootPlies = 3;
// The path test looks only at moves searched at least this much deeper than their ply.
constexpr int PruneDepthReach = 2;
// A child that stopped early is put this far beyond the margin below the best.
constexpr std::int32_t StoppedChildPenalty = 6;
// The futility test: a move whose key exceeds the improvement found so far by less than this.
constexpr std::int32_t FutilitySlack = 160;
// A node whose every child lost its king, or cut, scores this far beyond the parent's bound.
constexpr std::int32_t AllLostMargin = 50;
// A terminal node's threat value is counted up to this score.
constexpr std::int32_t TerminalThreatCap = 20000;
// checkPromotion's code for a special move the cap refused.
constexpr std::uint8_t SpecialMoveRefused = 39;
// The time limit's clock is read on every 32nd BeforeChild call.
constexpr std::uint8_t ClockReadInterval = 31;

// The node count is published on every 1024th child search.
constexpr std::uint32_t ProgressInterval = 1023;
constexpr int KingCaptureResult = KingCaptured; // makeMove's result; the name is a step below

bool isWhite(const NodeState& n) {
    return n.side == White;
}

// The slot of a this-depth.
LineRecord* slotOf(NodeState& n, int depth) {
    int k = depth - n.firstDepth;
    if (k < 0) k = 0;
    if (k >= SlotsPerNode) k = SlotsPerNode - 1;
    return &n.lineSlots[k];
}

// A is better for the side of n than or as good as B.
bool atLeastAsGood(const NodeState& n, std::int32_t a, std::int32_t b) {
    return isWhite(n) ? a >= b : a <= b;
}

bool nearWorst(const NodeState& n, std::int32_t score) {
    return std::abs(n.worstScore - score) < NearWorstMargin;
}

} // namespace

// Puts back the captured piece of an entry and forgets it.
void Search::putBackCaptured(GameLineEntry& entry) {
    if (entry.capturedIndex == NoOccupant) return;
    PieceRecord& captured = pieceTable[entry.capturedSide][entry.capturedIndex];
    captured.square = OffBoard;
    makeMove(captured, entry.to, RecordNothing, EndOfList, NotPromoted);
    entry.capturedIndex = NoOccupant;
}

void Search::popGameLine(NodeState& n) {
    n.undoEntry = gameLine[gameLineTop];
    --gameLineTop;
}

namespace {

void copyLineMove(LineMove& move, const GameLineEntry& entry) {
    move.from = entry.from;
    move.to = entry.to;
    move.letter = entry.letter;
    move.score = entry.score;
}

} // namespace

int Search::Margin(bool inside) {
    if (earlyIteration) return EarlyMargin;
    return inside ? InsideMargin : OutsideMargin;
}

namespace {

// ---- The passes over the moves ------------------------------------------------------------

} // namespace

bool Search::StartPass(NodeState& n) {
    // 1. A move-now request ends the passes.
    if (moveNowRequest) return false;
    // 2. The deepest completed slot that holds a result is the node's best.
    const int old = n.targetDepth;
    LineRecord* deepest = slotOf(n, n.deepestDone);
    if (deepest->score != n.worstScore) n.best = deepest;
    // 3. A quit, a mate found at the root or a futility stop end the passes.
    if (quitRequest) return false;
    if (n.stop) {
        if (n.ply == 0 && std::abs(n.best->score) >= MateFoundScore) return false;
        if (n.futilityStop) return false;
    }
    if (n.firstPass) {
        // 4. The first pass: every slot starts from the path template with the worst score.
        *n.best = n.childResult;
        SetLineScore(*n.best, n.worstScore);
        for (LineRecord* slot = n.best + 1; slot <= slotOf(n, n.limit); ++slot) *slot = *n.best;
    } else {
        // 5. Later passes: on to the next depth while some move made progress.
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
    // 6. The pass begins: its slot and horizon; the root's last pass ends the early margins.
    n.progressed = n.stop = n.needsRepeat = 0;
    n.repeatsLeftLines = n.leftForLater;
    n.leftForLater = 0;
    n.best = slotOf(n, n.targetDepth);
    n.horizon = static_cast<std::uint8_t>(n.thisDepth + 1);
    if (n.ply == 0 && n.thisDepth >= n.limit) earlyIteration = 0;
    if (n.ply == 0) publishRootPass(n.targetDepth);
    // 7. A deeper pass starts the root results and ply 1's best again.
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
    // 9. No piece has moved in this pass yet.
    n.lastPiece = NoOccupant;
    return true;
}

Step Search::NextMove(NodeState& n) {
    MoveRecord& move = *n.currentMove;
    // 1. The move taken up.
    n.toSquare = move.to;
    n.moveSortScore = move.sortScore;
    n.childReplaySlotOut = n.ply == 0 && n.thisDepth == 1 ? &move.replaySlot : nullptr;
    // 2. The last move's count of Black's special moves is taken back.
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
    // 4. A root move carries the noise of its two squares into every score below it.
    if (n.ply == 0)
        rootMoveNoise =
            rootNoise[n.fromSquare & (SquareCount - 1)] + rootNoise[n.toSquare & (SquareCount - 1)];
    // 5. Later passes skip moves already searched to this depth.
    if (!n.firstPass && move.searchedDepth >= n.targetDepth) return Step::Skip;
    // 6. A move lagging more than one depth behind is searched one deeper first.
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
    if (n.specialCounted == SpecialMoveRefused) {
        n.specialCounted = 0;
        return Step::Skip;
    }
    // 8. The move is made next.
    n.moveTried = 1;
    return Step::Proceed;
}

namespace {

// ---- One move ------------------------------------------------------------------------------

} // namespace

void Search::KingCaptured(NodeState& n) {
    n.kingCaptured = 1;
    n.moveScore = isWhite(n) ? KingCaptureScore - n.ply : n.ply - KingCaptureScore;
    popGameLine(n);
    copyLineMove(n.best->moves[n.ply], n.undoEntry);
    n.best->lastIndex = static_cast<std::int8_t>(n.ply);
    SetLineScore(*n.best, n.moveScore);
    n.stop = 1;
}

bool Search::WorseThanReference(const NodeState& n, std::int32_t v, const LineRecord& ref) {
    int c = earlyIteration ? EarlyPruneMargin : LatePruneMargin;
    if (n.ply < NearRootPlies) c = NearRootPruneMargin;
    if (n.ply > ref.lastIndex) return false;
    if (isWhite(n)) return ref.score > v + c && ref.moves[n.ply].score > v + c;
    return ref.score < v - c && ref.moves[n.ply].score < v - c;
}

void Search::PathPrune(NodeState& n) {
    // 1. Only moves searched deep enough before are tested.
    n.leafMove = 0;
    if (n.currentMove->searchedDepth - n.ply < PruneDepthReach) return;
    // 2. The reference: the root's best line for the root's side, else the node's best.
    const LineRecord& ref = n.side == sideToMove ? rootBest : *n.best;
    if (n.ply == n.limit) {
        // 3. At the limit, one test of the quiet position decides for the rest of the moves.
        if (!n.pruneTested && n.makeResult == NoCapture && n.currentMove->mark < n.thisDepth) {
            n.pruneTested = 1;
            n.leafMove = WorseThanReference(n, n.entryScore, ref);
            if (n.leafMove) n.pruneRest = 1;
        }
    } else {
        // 4. Inside the limit, each move's own score is tested.
        n.leafMove = WorseThanReference(n, n.moveScore, ref);
    }
}

Step Search::AfterMake(NodeState& n) {
    // 1. The piece the last child's move captured goes back.
    putBackCaptured(n.undoEntry);
    // 2. The score after the move.
    n.moveScore = Evaluate();
    // 3. Taking the king ends the node.
    if (n.makeResult == KingCaptureResult) {
        KingCaptured(n);
        return Step::Skip;
    }
    // 4. The path test.
    n.childKingLoss = 0;
    PathPrune(n);
    // 5. At an even horizon quiet moves get no reply search.
    if (!n.leafMove && n.horizon % 2 == 0 && n.horizon - n.ply <= 1 && n.makeResult == NoCapture)
        n.leafMove = 1;
    // 6. A repeated position scores as a draw.
    if (repetitionFlag) {
        n.moveScore = 0;
        repetitionFlag = 0;
        n.noNormalResult = 0;
        if (n.ply == 0) n.rootRepetition = 1;
    }
    // 7. On to the child search or the static score.
    return Step::Proceed;
}

bool Search::BeforeChild(NodeState& n, std::int32_t a) {
    // 1. The node count before the child, for the position table.
    n.nodesBefore = makeMoveCount;
    if ((++progressCounter & ProgressInterval) == 0) publishNodes();
    // 2. The clock is read on every 32nd call only.
    if (searchLimits.timeLimitSeconds > 0) {
        ++clockCounter;
        if ((clockCounter & ClockReadInterval) == 0 && DeadlineReached()) moveNowRequest = 1;
    }
    // 3. The bounds of the two sides follow the best scores at the root and ply 1.
    if (n.ply == 0) n.rootSideBound = rootBest.score;
    if (n.ply == 1) n.otherSideBound = ply1Best;
    // 4. The child's bound: the better of the node's best and its side's bound.
    const std::int32_t bound = n.ply & 1 ? n.otherSideBound : n.rootSideBound;
    n.childBound = isWhite(n) ? std::max(n.best->score, bound) : std::min(n.best->score, bound);
    // 5. Widened by the margin.
    n.margin = Margin(n.ply < n.limit);
    n.childBound += isWhite(n) ? n.margin : -n.margin;
    // 6. The move's good path for the child's ordering.
    GoodPathCopy(n.ply, *n.currentMove);
    // 7. The move's gain less the parent's, for the child's threat scan.
    n.gain = isWhite(n) ? n.moveScore - n.entryScore : n.entryScore - n.moveScore;
    n.gain -= a;
    // 8. A stored score of the position spares the child search.
    n.childPlace = FindPositionPlace();
    return ProbePosition(n.childPlace, n.thisDepth, n.storedScore);
}

void Search::LeafResult(NodeState& n) {
    n.childCut = 0;
    n.childResult.lastIndex = static_cast<std::int8_t>(n.ply);
    copyLineMove(n.childResult.moves[n.ply], gameLine[n.ply]);
    SetLineScore(n.childResult, n.moveScore);
}

void Search::AfterChild(NodeState& n, int m, bool hit) {
    MoveRecord& move = *n.currentMove;
    // 1. The move counts as searched to this depth.
    n.searchedOne = 1;
    move.searchedDepth = n.thisDepth;
    n.progressed = 1;
    n.deepestDone = std::max(n.deepestDone, n.thisDepth);
    // 2. Its result orders the next pass.
    move.sortScore = n.childResult.score;
    // 3. A stored score needs nothing more.
    if (hit) {
        n.allLost = 0;
        n.noNormalResult = 0;
        return;
    }
    // 4. What the child's result says of the node's other moves.
    if (n.childRealCut == 0 && n.childKingLoss == 0) n.allLost = 0;
    if (n.childKingLoss == 0) n.noNormalResult = 0;
    // 5. A child that stopped early only proved a bound; the penalty keeps it below the best.
    if (n.childCut && n.childKingLoss == 0 && std::abs(move.sortScore) < NoMoveScore) {
        move.sortScore +=
            isWhite(n) ? -(n.margin + StoppedChildPenalty) : n.margin + StoppedChildPenalty;
        n.childResult.score = move.sortScore;
    }
    // 6. The child's line becomes the move's good path.
    GoodPathStore(n.childResult, move, n.ply);
    // 7. Standing still is better than a move that makes things worse.
    if (m != 0 && n.specialMovesKept == 0 && n.ply >= n.limit && n.bigGainParent == 0 &&
        (isWhite(n) ? n.entryScore > n.childResult.score : n.entryScore < n.childResult.score)) {
        n.childResult.lastIndex = static_cast<std::int8_t>(n.ply - 1);
        SetLineScore(n.childResult, n.entryScore);
    }
    // 8. The result goes into the position table.
    if (n.ply < n.thisDepth)
        StorePosition(n.childPlace, n.childResult.score, makeMoveCount - n.nodesBefore,
                      n.thisDepth);
}

void Search::OfferRootResult(const NodeState& n, const LineRecord& r) {
    if (isWhite(n) ? r.score > rootBest.score : r.score < rootBest.score) {
        rootBest = r;
        rootResultOffered = true;
        publishBestRootMove(r.moves[0].from, r.moves[0].to);
    }
}

void Search::UpdateBest(NodeState& n, int m) {
    // 1. No cut-off yet.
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
            if (improvement > n.moveSortScore - FutilitySlack) {
                n.stop = 1;
                n.futilityStop = 1;
            }
        }
    }
    // 5. The move's game-line entry is popped; the next move takes it back.
    popGameLine(n);
}

void Search::MoveLoop(NodeState& n, std::int32_t a, int m, int stackTop) {
    // 1. The first pass.
    if (quitRequest) return;
    n.firstPass = 1;
    // 2. Pass after pass over the moves: make, judge, search the child, keep the best.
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
                    // On all cores a helper may leave the line for a repeated pass.
                    const std::size_t line = EnterChildLine(n);
                    if (line == LineLeftForLater) {
                        popGameLine(n);
                        continue;
                    }
                    n.childResult = SearchNode(
                        n.side ^ 1, n.ply + 1, n.childBound, stackTop, &n.childKingLoss, nullptr,
                        &n.childCut, n.thisDepth, &n.childRealCut, n.gain, n.childReplaySlotOut,
                        n.currentMove->replaySlot, n.rootSideBound, n.otherSideBound, nullptr);
                    LeaveChildLine(line);
                    if (quitRequest) return;
                }
                AfterChild(n, m, hit);
            }
            UpdateBest(n, m);
        }
        // 3. Every later pass deepens.
        n.firstPass = 0;
    }
}

namespace {

// ---- The end of a node ---------------------------------------------------------------------

} // namespace

int Search::Finish(NodeState& n, int m) {
    (void)m;
    // 1. The king-loss code handed to the parent.
    int result = n.ply == 0 ? n.noNormalResult : n.kingCaptured;
    if (!n.moveTried) {
        // 2. No move was tried: the static score, less a threat that stands.
        SetLineScore(*n.best, Evaluate());
        if (n.ply == 0) result = RootHadNoMove;
        if (n.ply == 1) SetLineScore(*n.best, 0);
        const std::int32_t t = moveStack[ThreatListStart].sortScore;
        if (n.thisDepth > n.ply && n.threatCount != 0 && t > 0)
            SetLineScore(*n.best, isWhite(n) ? Evaluate() - t : Evaluate() + t);
    } else {
        // 3. The best move is remembered as the reply; a node where everything lost scores
        // just beyond the parent's bound.
        StoreReply(n);
        if (n.allLost && n.searchedOne && nearWorst(n, n.best->score))
            n.best->score = isWhite(n) ? n.parentBound - n.margin - AllLostMargin
                                       : n.parentBound + n.margin + AllLostMargin;
    }
    // 4. The code.
    return result;
}

LineRecord Search::TerminalValue(NodeState& n, int m, std::int32_t replaySlot) {
    LineRecord& best = *n.best;
    const bool white = isWhite(n);
    if (n.moveCount == 0) {
        // 1. No move at all: mate or stalemate, unless a selective list merely found none.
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
    // 2. The static score with the builder's extra, or less the threat value.
    best.score = Evaluate();
    if (n.moveScore > 0) {
        best.score += white ? n.moveScore : -n.moveScore;
        best.lastIndex = static_cast<std::int8_t>(n.ply);
    } else {
        best.lastIndex = static_cast<std::int8_t>(n.ply - 1);
        if (n.moveCount == 0) {
            if (white)
                best.score = m > TerminalThreatCap ? -TerminalThreatCap : best.score - m;
            else
                best.score = m > TerminalThreatCap ? TerminalThreatCap : best.score + m;
        }
    }
    // 3. The line's entry for this ply: the best move, or none.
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
    // 4. Remembered as the reply.
    StoreReply(n);
    return best;
}

LineRecord Search::SearchNode(int side, int ply, std::int32_t parentBound, int stackTop,
                              std::uint8_t* outKingLoss, std::uint8_t* outTerminal,
                              std::uint8_t* outCut, int limit, std::uint8_t* outRealCut,
                              std::int32_t parentGain, std::int32_t* replaySlotOut,
                              std::int32_t replaySlot, std::int32_t rootSideBound,
                              std::int32_t otherSideBound, std::uint8_t* outRepetition) {
    for (std::uint8_t* out : {outKingLoss, outTerminal, outCut, outRealCut, outRepetition})
        if (out) *out = 0;

    // 1. The node's state: its side, ply, limit, bounds, slots and the line so far.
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
    n.lineSlots = nodeSlots[ply];
    n.best = &n.lineSlots[0];
    n.childResult.score = 0;
    n.childResult.lastIndex = static_cast<std::int8_t>(ply - 1);
    for (int k = 0; k < LineCapacity; ++k)
        n.childResult.moves[k] = LineMove{EndOfList, EndOfList, 'X', 0};
    for (int k = 0; k < ply; ++k) copyLineMove(n.childResult.moves[k], gameLine[k]);
    n.lineSlots[0] = n.childResult;
    n.undoEntry.capturedIndex = NoOccupant;
    n.childReplaySlotOut = nullptr;
    n.worstScore = side == White ? -NoMoveScore : NoMoveScore;
    n.lastPiece = NoOccupant;

    // 2. Check and threats.
    const int m = ThreatScan(n, parentGain);
    // 3. The move list.
    n.moveList = BuildMoveList(n, m, stackTop, limit + 1, side, replaySlotOut, replaySlot);
    n.currentMove = n.moveList;
    // 4. A node at the deepest ply is scored without a move loop, so lines stay within ply 8.
    if (n.moveScore != 0 || n.moveCount == 0 || ply >= DeepestNodePly) {
        LineRecord result = TerminalValue(n, m, replaySlot);
        if (outTerminal) *outTerminal = 1;
        if (ply == 0 && n.moveCount == 0 && outKingLoss) *outKingLoss = RootHadNoMove;
        return result;
    }
    // 5. The passes over the moves.
    MoveLoop(n, parentGain, m, stackTop);
    if (quitRequest) return *n.best;
    // 6. Ply 1's list is kept for the next root pass.
    if (ply == 1) StoreReplayList(n, replaySlot);
    // 7. The results for the parent.
    if (outCut) *outCut = n.stop;
    const std::uint8_t kingLoss = static_cast<std::uint8_t>(Finish(n, m));
    if (outKingLoss) *outKingLoss = kingLoss;
    if (outRealCut) *outRealCut = n.realCut;
    if (outRepetition) *outRepetition = n.rootRepetition;
    lastLine = *n.best;
    return *n.best;
}

} // namespace trivane

#include "search/threats.h"
#include "search/search.h"

#include <cstdlib>
#include <cstring>

#include "board/generators.h"
#include "board/legality.h"
#include "search/exchange.h"
#include "search/limits.h"

namespace trivane {
namespace {

bool isSlider(char letter) {
    return letter == 'B' || letter == 'R' || letter == 'Q';
}

} // namespace

// The reach set of P's kind from `to`; rooks and queens with `mode`. A reference into the
// tables: a copy would be put together from its two words and read back whole at once.
const SquareSet& Search::reachFrom(const PieceRecord& P, int to, int mode) {
    static constexpr SquareSet none{};
    switch (P.letter) {
    case 'B':
        return reachSets.bishop[to];
    case 'K':
        return reachSets.king[to];
    case 'N':
        return reachSets.knight[to];
    case 'P':
        return P.side == White ? reachSets.whitePawnCaptures[to] : reachSets.blackPawnCaptures[to];
    case 'R':
        return reachSets.rook[mode][to];
    case 'Q':
        return reachSets.queen[mode][to];
    default:
        return none;
    }
}

// A bishop, rook or queen standing on `from` in `mode` reaches `target` over empty squares.
bool Search::pathReaches(char letter, int from, int target, int mode) {
    switch (letter) {
    case 'B':
        return diagonalPathClear(from, target, false);
    case 'R':
        return rookPathClear(target, from, mode);
    case 'Q':
        return diagonalPathClear(from, target, true) || rookPathClear(target, from, mode);
    default:
        return true;
    }
}

// The piece of the other side whose mark on s has a bit in 0x7F, reading the marks in groups
// of four and looking only at groups in which some mark attacks; the first one, or the one of
// lowest value.
PieceRecord* Search::scanAttackers(int side, int s, bool cheapest) {
    if (s >= SquareCount) return nullptr;
    const int other = side ^ 1;
    const std::uint8_t* marks = squareTable[s].marks[other];
    PieceRecord* found = nullptr;
    for (int group = 0; group < PiecesPerSide; group += 4) {
        std::uint32_t four;
        std::memcpy(&four, marks + group, sizeof four);
        if (!(four & 0x3F3F3F3Fu)) continue;
        for (int index = group; index < group + 4; ++index) {
            if (!(marks[index] & 0x7F)) continue;
            PieceRecord& piece = pieceTable[other][index];
            if (!cheapest) return &piece;
            if (!found || piece.value < found->value) found = &piece;
        }
    }
    return found;
}

PieceRecord* Search::CheapestAttacker(int side, int s) {
    return scanAttackers(side, s, true);
}

PieceRecord* Search::FirstAttacker(int side, int s) {
    return scanAttackers(side, s, false);
}

KingBoxResult Search::KingBox(int side) {
    KingBoxResult box;
    const PieceRecord* K = kingOf(side ^ 1);
    if (!K) return box;
    box.kingSquare = K->square;
    box.flightSet.add(K->square);
    box.kingSet.add(K->square);
    bool anyFlight = false;
    bool sameLine = true, sameRow = true;
    int referenceRow = 0, referenceLevel = 0, referenceColumn = 0;
    for (int k = 0; k < TargetCapacity && K->targets[k] != EndOfList; ++k) {
        const int t = K->targets[k];
        if (!isMoveStatus(K->statuses[k]) || !isSquareSafe(K->side, t)) continue;
        box.flightSet.add(t);
        if (!anyFlight) {
            anyFlight = true;
            referenceRow = rowOf(t);
            referenceLevel = levelOf(t);
            referenceColumn = columnOf(t);
        } else {
            if (levelOf(t) != referenceLevel || columnOf(t) != referenceColumn) sameLine = false;
            if (rowOf(t) != referenceRow) sameRow = false;
        }
    }
    if (!anyFlight) {
        box.boxDiagonal = box.boxKnight = box.boxPawn = box.boxLine = box.boxRow = 1;
    } else {
        box.boxLine = sameLine;
        box.boxRow = sameRow;
    }
    return box;
}

void Search::CheckAndCover(PieceRecord& P, int to, int ply, const NodeState& node,
                           const KingBoxResult& box, CheckAndCoverResult& result) {
    result = CheckAndCoverResult{};
    // 1. From the play depth limit on nothing is looked for.
    if (ply >= searchLimits.depthLimit) return;
    // 2. The mode the piece would have after the move, worked out without touching the record.
    int mode = P.mode;
    if (P.letter == 'R' || P.letter == 'Q') mode = modeAfterMove(P.square, to, P.mode);
    const SquareSet& R = reachFrom(P, to, mode);
    // 3. Whether the move guards a threatened square.
    result.covers = intersects(R, node.threatSquares);
    if (result.covers && isSlider(P.letter)) {
        const int recorded = std::min<int>(node.threatCount, ThreatTargetCapacity);
        bool reached = false;
        for (int k = 0; k < recorded && !reached; ++k)
            reached = pathReaches(P.letter, to, node.threatTargets[k], mode);
        result.covers = reached;
    }
    // 4. The fork it sets up.
    result.forkValue = P.letter == 'Q' ? 0 : forkValue(P, to, R);
    // 5. Whether the opposing king is boxed against this kind of piece.
    std::uint8_t boxed = 0;
    switch (P.letter) {
    case 'B':
        boxed = box.boxDiagonal;
        break;
    case 'N':
        boxed = box.boxKnight;
        break;
    case 'P':
        boxed = box.boxPawn;
        break;
    case 'R':
    case 'Q':
        boxed = mode == ModeHorizontal ? box.boxLine : box.boxRow;
        break;
    default:
        return;
    }
    const PieceRecord* king = kingOf(P.side ^ 1);
    if (!king) return;
    const int k = king->square;
    if (!boxed && P.letter == 'Q' && king->mobility < 4 && std::abs(rowOf(to) - rowOf(k)) <= 1 &&
        std::abs(columnOf(to) - columnOf(k)) <= 1 && std::abs(levelOf(to) - levelOf(k)) <= 1)
        boxed = 1;
    if (!boxed) return;
    // 6. Whether the move gives check.
    result.givesCheck = R.contains(k) && pathReaches(P.letter, to, k, mode);
    // 7. A check by a piece that would simply be taken is none.
    if (result.givesCheck) {
        PieceRecord* E = CheapestAttacker(P.side, to);
        if (E && ExchangeGain(E->side, to, *E, ply, nullptr, &P) > 0) result.givesCheck = 0;
    }
}

CheckAndCoverResult Search::CheckAndCover(PieceRecord& P, int to, int ply, const NodeState& node,
                                          const KingBoxResult& box) {
    CheckAndCoverResult result;
    CheckAndCover(P, to, ply, node, box, result);
    return result;
}

int Search::DefendsThreat(PieceRecord& P, int to, const NodeState& node) {
    const int considered = std::min<int>(node.threatCount, 2);
    const PieceRecord* ownKing = kingOf(P.side);
    for (int k = 0; k < considered; ++k) {
        const MoveRecord& threat = moveStack[ThreatListStart + k];
        if (threat.to == EndOfList) break;
        // 1. The threatened piece moves away.
        if (P.square == threat.to && (node.flaggedThreat == 0 || threat.mark == 0))
            return threat.sortScore;
        // 2. A square next to the own king is guarded against a threat on the king.
        if (threat.sortScore > 24990 && node.checkSquare == 0 && ownKing) {
            const int king = ownKing->square;
            const int dl = std::abs(levelOf(to) - levelOf(king));
            const int dc = std::abs(columnOf(to) - columnOf(king));
            const int dr = std::abs(rowOf(to) - rowOf(king));
            if ((dl == 0 && dr <= 1 && dc <= 1) || (dr == 0 && dl <= 1 && dc <= 1))
                return threat.sortScore;
        }
        // 3. An own piece on `to` would cut the threatening slider's path.
        if (threat.pieceIndex >= PiecesPerSide) continue;
        const PieceRecord& attacker = pieceTable[P.side ^ 1][threat.pieceIndex];
        if (!isSlider(attacker.letter)) continue;
        const std::uint8_t kept = occupancy[to];
        occupancy[to] = 1;
        bool cut = false;
        if (attacker.letter == 'B')
            cut = !diagonalPathClear(threat.to, attacker.square, false);
        else if (attacker.letter == 'R')
            cut = !rookPathClear(threat.to, attacker.square, attacker.mode);
        else
            cut = !diagonalPathClear(threat.to, attacker.square, true) &&
                  !rookPathClear(threat.to, attacker.square, attacker.mode);
        occupancy[to] = kept;
        if (cut) return 1;
    }
    return 0;
}

void Search::FindCheckPaths(const PieceRecord& checker, int kingSquare, CheckPaths& paths) {
    constexpr int diagonal = static_cast<int>(PathKind::Diagonal);
    constexpr int straight = static_cast<int>(PathKind::Straight);
    const bool exact = checker.letter == 'Q';
    paths.open[diagonal] = diagonalPathClear(kingSquare, checker.square, exact);
    paths.blocking[diagonal] = diagonalPathSquares(kingSquare, checker.square, exact);
    paths.open[straight] = rookPathClear(kingSquare, checker.square, checker.mode);
    paths.blocking[straight] = rookPathSquares(kingSquare, checker.square, checker.mode);
    paths.known = true;
}

int BlockTest(const CheckPaths& paths, PathKind kind, int to) {
    const int k = static_cast<int>(kind);
    if (!paths.open[k]) return 2;
    return paths.blocking[k].contains(to) ? 1 : 0;
}

bool Search::EvasionTest(PieceRecord& P, int to, const NodeState& node) {
    CheckPaths paths;
    return EvasionTest(P, to, node, paths);
}

bool Search::EvasionTest(PieceRecord& P, int to, const NodeState& node, CheckPaths& paths) {
    if (node.checkSquare == 0) return false;
    const int checkerSquare = node.checkSquare - 1;
    const bool kingMove = P.letter == 'K';
    // 1. A king never steps onto an attacked square.
    if (kingMove && !isSquareSafe(P.side, to)) return false;
    // 2. The checking piece.
    const SquareEntry& entry = squareTable[checkerSquare];
    if (entry.occupantSide != (P.side ^ 1) || entry.occupantIndex >= PiecesPerSide) return false;
    const PieceRecord& checker = pieceTable[P.side ^ 1][entry.occupantIndex];
    // 3. A check by a king, knight or pawn cannot be blocked: only a king move answers it.
    if (checker.letter == 'K' || checker.letter == 'N' || checker.letter == 'P') return kingMove;
    const PieceRecord* ownKing = kingOf(P.side);
    if (!ownKing) return false;
    const int kingSquare = ownKing->square;
    // 4. A king move may not stay on the checker's line behind the king.
    if (kingMove) {
        for (int k = 0; k + 1 < TargetCapacity && checker.targets[k] != EndOfList; ++k) {
            if (checker.targets[k] != kingSquare) continue;
            if (checker.targets[k + 1] == to) {
                const std::int8_t status = checker.statuses[k];
                bool counts = isMoveStatus(status) || status == StatusOwn;
                if (checker.letter == 'Q' && status == StatusDuplicate)
                    counts = rookPathClear(to, checker.square, checker.mode);
                if (counts) return false;
            }
            if (checker.letter != 'Q') break;
        }
        return true;
    }
    // 5. A block.
    if (!paths.known) FindCheckPaths(checker, kingSquare, paths);
    if (checker.letter == 'B') return BlockTest(paths, PathKind::Diagonal, to) == 1;
    if (checker.letter == 'R') return BlockTest(paths, PathKind::Straight, to) == 1;
    const int diagonal = BlockTest(paths, PathKind::Diagonal, to);
    if (diagonal == 0) return false;
    const int straight = BlockTest(paths, PathKind::Straight, to);
    if (diagonal == 1) return straight != 0;
    return straight == 1;
}

} // namespace trivane

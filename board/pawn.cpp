// The pawn: its value by square and phase, its targets (advances, captures beside either
// advance, castling down or up a level, Black's straight-down special move), the incremental
// update of those targets, promotion to a queen and its undoing, and the refreshers that keep
// castling and the special move in step with the pawn counts.
#include <bit>

#include "board/generators.h"
#include "board/position.h"

namespace trivane {
namespace {

// Castling needs most of the side's pawns: all but one to stay in the column, all eight to
// shift a column.
constexpr int StraightCastlingPawns = 7;
constexpr int ShiftedCastlingPawns = 8;

// Results of checkPromotion in its code byte for Black's straight-down move.
constexpr std::uint8_t SpecialMoveCounted = 1;
constexpr std::uint8_t SpecialMoveRefused = 39;

// One level down, in square-index steps.
constexpr int LevelStep = 16;
constexpr int ColumnStep = 4;

// Extra value of the pawns in front of the king's starting files on their first level.
constexpr int CentrePawnBonus = 10;
constexpr int WhiteCentreSquares[2] = {squareAt(0, 1, 1), squareAt(0, 2, 1)}; // 1b2, 1c2
constexpr int BlackCentreSquares[2] = {squareAt(3, 1, 2), squareAt(3, 2, 2)}; // 4b3, 4c3

// Adjustments of a Black pawn that has just gone straight down, by phase 0, 1 and 4.
constexpr int SpecialMovePhase0 = -10;
constexpr int SpecialMovePhase1 = -8;
constexpr int SpecialMovePhase4 = 4;
constexpr int SpecialMoveNearKing = -10;

// Advance bonus by phase 2..5 and advance index (0 is about to promote).
constexpr int FirstAdvancePhase = 2;
constexpr int AdvanceIndexCount = 10;
constexpr int advanceBonus[4][AdvanceIndexCount] = {
    {0, 35, 27, 21, 15, 10, 6, 3, 0, 0},
    {0, 52, 40, 30, 22, 15, 10, 5, 0, 0},
    {0, 72, 54, 42, 30, 20, 12, 6, 0, 0},
    {0, 150, 110, 84, 60, 40, 24, 12, 0, 0},
};

bool isPawn(const PieceRecord& piece) {
    return piece.letter == 'P';
}

} // namespace

bool Position::isOccupiedSquare(int square) {
    return squareTable[square].occupantIndex != NoOccupant;
}

bool Position::holdsEnemy(const PieceRecord& pawn, int square) {
    const std::uint8_t side = squareTable[square].occupantSide;
    return side != NoOccupant && side != pawn.side;
}

bool Position::holdsOwnPawn(int side, int square) {
    const SquareEntry& entry = squareTable[square];
    return entry.occupantSide == side && isPawn(pieceTable[side][entry.occupantIndex]);
}

namespace {

const std::uint8_t* pawnList(const PieceRecord& pawn) {
    const MoveLists& lists = moveTable[pawn.square];
    return pawn.side == White ? lists.whitePawn : lists.blackPawn;
}

// Smaller means closer to promotion.
int advanceIndex(const PieceRecord& pawn) {
    const int level = levelOf(pawn.square), row = rowOf(pawn.square);
    return pawn.side == White ? 9 - 2 * level - row : 2 * level + row;
}

// A castling target keeps the pawn's row and lies on the bottom or top level.
bool isCastlingTarget(const PieceRecord& pawn, int t) {
    const int level = levelOf(t);
    return rowOf(t) == rowOf(pawn.square) && (level == 0 || level == LevelCount - 1);
}

// The squares of a side's front starting row, where the pawns that may castle stand.
constexpr SquareSet frontStartingRowSquares(int side) {
    SquareSet row;
    for (int column = 0; column < 4; ++column)
        row.add(side == White ? squareAt(1, column, 1) : squareAt(2, column, 2));
    return row;
}
constexpr SquareSet FrontStartingRows[SideCount] = {frontStartingRowSquares(White),
                                                    frontStartingRowSquares(Black)};

// Visits every pawn of a side on its front starting row that stands on the board. The side's
// pawn squares find them without a walk over all sixteen records; each visit changes only
// the pawn's own statuses, so the order of the squares does not matter. The square of a
// pawn lifted in the middle of a move still holds its bit but no occupant, and is passed by.
template <typename Visit>
void forEachCastlingPawn(Position& position, int side, Visit visit) {
    const SquareSet candidates = position.kindSets[side].pawns & FrontStartingRows[side];
    for (int w = 0; w < 2; ++w) {
        for (std::uint32_t bits = candidates.words[w]; bits != 0; bits &= bits - 1) {
            const SquareEntry& entry = position.squareTable[32 * w + std::countr_zero(bits)];
            if (entry.occupantSide != side) continue;
            PieceRecord& pawn = position.pieceTable[side][entry.occupantIndex];
            if (isPawn(pawn) && !pawn.offBoard) visit(pawn);
        }
    }
}

// Black pawns that may go straight down stand on level 3, row 4.
bool onSpecialMoveRow(const PieceRecord& pawn) {
    return pawn.side == Black && levelOf(pawn.square) == 2 && rowOf(pawn.square) == 3;
}

} // namespace

bool Position::ownPawnBeside(int side, int t) {
    return (columnOf(t) > 0 && holdsOwnPawn(side, t - ColumnStep)) ||
           (columnOf(t) < 3 && holdsOwnPawn(side, t + ColumnStep));
}

// Status of an empty castling target.
std::int8_t Position::castlingStatus(const PieceRecord& pawn, int t) {
    const int needed =
        columnOf(t) != columnOf(pawn.square) ? ShiftedCastlingPawns : StraightCastlingPawns;
    if (sideTotals[pawn.side].pawnCount < needed) return StatusCastleForbidden;
    if (ownPawnBeside(pawn.side, t)) return StatusCastleBlocked;
    return StatusEmpty;
}

// Status of an empty target of Black's straight-down move.
std::int8_t Position::specialMoveStatus() {
    return sideTotals[Black].lowPawnCount < specialMoveLimit ? StatusEmpty : StatusSpecialForbidden;
}

// Status of an empty target on the pawn's own row: castling or the special move.
std::int8_t Position::sameRowStatus(const PieceRecord& pawn, int t) {
    return isCastlingTarget(pawn, t) ? castlingStatus(pawn, t) : specialMoveStatus();
}

// Recomputes an own pawn's protection, keeping its side's total in step.
void Position::refreshProtection(PieceRecord& pawn) {
    SideTotals& totals = sideTotals[pawn.side];
    totals.protectionTotal -= pawn.protectionBonus;
    recomputeProtection(pawn);
    totals.protectionTotal += pawn.protectionBonus;
}

// Clears every mark the piece left (for a pawn also the watch marks beside its castling
// targets); an own pawn that its capture mark protected is recomputed.
void Position::clearMarks(PieceRecord& piece) {
    const bool pawn = isPawn(piece);
    for (int k = 0; piece.targets[k] != EndOfList; ++k) {
        const int t = piece.targets[k];
        std::uint8_t& mark = squareTable[t].marks[piece.side][piece.index];
        const std::uint8_t old = mark;
        mark = 0;
        if (old == MarkPawnAttack && holdsOwnPawn(piece.side, t))
            refreshProtection(pieceTable[piece.side][squareTable[t].occupantIndex]);
        if (pawn && rowOf(t) == rowOf(piece.square)) {
            if (columnOf(t) > 0) squareTable[t - ColumnStep].marks[piece.side][piece.index] = 0;
            if (columnOf(t) < 3) squareTable[t + ColumnStep].marks[piece.side][piece.index] = 0;
        }
    }
}

void Position::computePawnValue(PieceRecord& pawn) {
    const int square = pawn.square;
    pawn.value = pawnSquareValue[square];

    // 2. A pawn on one of its side's centre squares is worth more.
    const int* centre = pawn.side == White ? WhiteCentreSquares : BlackCentreSquares;
    if (square == centre[0] || square == centre[1]) pawn.value += CentrePawnBonus;

    // 3. A Black pawn that has just gone straight down is worth less until the turn is over.
    const int previous = pawn.previousSquare;
    if (pawn.side == Black && gamePhase <= 4 && levelOf(square) <= 1 && previous < SquareCount &&
        levelOf(previous) >= 2 && rowOf(previous) == 3) {
        pawn.value -= pawnProtectionBonus;
        switch (gamePhase) {
        case 0:
            pawn.value += SpecialMovePhase0;
            break;
        case 1:
            pawn.value += SpecialMovePhase1;
            break;
        case 2:
            pawn.value -= advanceBonus[0][advanceIndex(pawn)];
            break;
        case 3:
            break;
        case 4:
            pawn.value += SpecialMovePhase4;
            break;
        }
        const PieceRecord* king = kingOf(Black);
        if (gamePhase == 0 && king != nullptr && !king->offBoard &&
            levelOf(king->square) == LevelCount - 1) {
            const int gap = columnOf(king->square) - columnOf(square);
            if (gap == 1 || gap == -1) pawn.value += SpecialMoveNearKing;
        }
    }

    // 4. The advance bonus of the game phase.
    if (gamePhase >= FirstAdvancePhase)
        pawn.value += advanceBonus[gamePhase - FirstAdvancePhase][advanceIndex(pawn)];
}

// Re-evaluates target k of a pawn after its square, or a square beside it, changed.
void Position::reevaluatePawnTarget(PieceRecord& pawn, int k) {
    const int t = pawn.targets[k];
    std::int8_t& status = pawn.statuses[k];
    const bool sameRow = rowOf(t) == rowOf(pawn.square);
    switch (status) {
    case StatusNone:
        if (holdsEnemy(pawn, t)) status = StatusCapture;
        break;
    case StatusCapture:
        if (!holdsEnemy(pawn, t)) status = StatusNone;
        break;
    case StatusEmpty:
    case StatusCastleBlocked:
        if (isOccupiedSquare(t))
            status = StatusOwn;
        else if (sameRow)
            status = sameRowStatus(pawn, t);
        break;
    case StatusOwn:
        if (!isOccupiedSquare(t)) status = sameRow ? sameRowStatus(pawn, t) : StatusEmpty;
        break;
    case StatusCastleForbidden:
    case StatusSpecialForbidden:
        // An occupied target is always 255, whatever the counts say; while it stays empty
        // only the count refreshers change it.
        if (isOccupiedSquare(t)) status = StatusOwn;
        break;
    default:
        break;
    }
}

// Re-evaluates the pawn's target on square t if it is a castling target.
void Position::reevaluateIfCastling(PieceRecord& pawn, int t) {
    const int k = pawn.targetEntry[t];
    if (k != EndOfList && isCastlingTarget(pawn, t)) reevaluatePawnTarget(pawn, k);
}

void Position::generatePawn(PieceRecord& pawn) {
    // 1. No targets yet.
    pawn.mobility = 0;
    clearTargetEntries(pawn);

    // 2.-4.
    computePawnValue(pawn);

    // 5. The protection of the pawn.
    recomputeProtection(pawn);

    // 6. The targets, square by square.
    const SideTotals& totals = sideTotals[pawn.side];
    const std::uint8_t* list = pawnList(pawn);
    const int square = pawn.square;
    int k = 0;
    for (; list[k] != EndOfList; ++k) {
        const int t = list[k] & EntrySquareMask;
        pawn.targets[k] = static_cast<std::uint8_t>(t);
        pawn.targetEntry[t] = static_cast<std::uint8_t>(k);
        std::uint8_t& mark = squareTable[t].marks[pawn.side][pawn.index];
        mark = MarkPawnAdvance;
        std::int8_t& status = pawn.statuses[k];

        if (list[k] & EntryFlag) {
            mark = MarkPawnAttack;
            if (holdsEnemy(pawn, t)) {
                status = StatusCapture;
            } else {
                status = StatusNone;
                if (holdsOwnPawn(pawn.side, t))
                    refreshProtection(pieceTable[pawn.side][squareTable[t].occupantIndex]);
            }
            continue;
        }

        if (isCastlingTarget(pawn, t)) {
            if (columnOf(t) > 0)
                squareTable[t - ColumnStep].marks[pawn.side][pawn.index] = MarkCastleWatch;
            if (columnOf(t) < 3)
                squareTable[t + ColumnStep].marks[pawn.side][pawn.index] = MarkCastleWatch;
        }

        const bool forward =
            pawn.side == White ? levelOf(t) > levelOf(square) : levelOf(t) < levelOf(square);
        if (isOccupiedSquare(t))
            status = StatusOwn;
        else if (columnOf(t) != columnOf(square) && totals.pawnCount < ShiftedCastlingPawns)
            status = StatusCastleForbidden;
        else if (levelOf(t) == levelOf(square))
            status = StatusEmpty;
        else if (pawn.side == Black && t == square - LevelStep)
            status = specialMoveStatus();
        else if (forward)
            status = StatusEmpty;
        else if (totals.pawnCount < StraightCastlingPawns)
            status = StatusCastleForbidden;
        else if (ownPawnBeside(pawn.side, t))
            status = StatusCastleBlocked;
        else
            status = StatusEmpty;
    }

    // 7. The end of the list.
    pawn.targets[k] = EndOfList;
}

void Position::updatePawn(PieceRecord& pawn, int square) {
    // The targets are distinct squares, and each re-evaluation reads only the board and the
    // counts, so looking up the square and its two neighbours in the row gives the same
    // statuses as a walk over every target.
    const int k = pawn.targetEntry[square];
    if (k != EndOfList) reevaluatePawnTarget(pawn, k);
    // A pawn arriving beside a castling target, or leaving, changes whether it is blocked.
    if (columnOf(square) > 0) reevaluateIfCastling(pawn, square - ColumnStep);
    if (columnOf(square) < 3) reevaluateIfCastling(pawn, square + ColumnStep);
}

void Position::refreshCastlingAfterLoss(int side) {
    if (sideTotals[side].pawnCount < StraightCastlingPawns - 1) return; // already forbidden
    forEachCastlingPawn(*this, side, [this](PieceRecord& pawn) {
        for (int k = 0; pawn.targets[k] != EndOfList; ++k) {
            const int t = pawn.targets[k];
            if (!isCastlingTarget(pawn, t) || isOccupiedSquare(t)) continue;
            if (castlingStatus(pawn, t) == StatusCastleForbidden)
                pawn.statuses[k] = StatusCastleForbidden;
        }
    });
}

void Position::refreshCastlingAfterGain(int side) {
    if (sideTotals[side].pawnCount <= StraightCastlingPawns - 1) return; // still forbidden
    forEachCastlingPawn(*this, side, [this](PieceRecord& pawn) {
        for (int k = 0; pawn.targets[k] != EndOfList; ++k) {
            const int t = pawn.targets[k];
            if (!isCastlingTarget(pawn, t)) continue;
            pawn.statuses[k] = isOccupiedSquare(t) ? StatusOwn : castlingStatus(pawn, t);
        }
    });
}

// Sets the straight-down target of every Black pawn that has one, empty ones to `status`.
void Position::setSpecialMoveTargets(std::int8_t status) {
    for (PieceRecord& pawn : pieceTable[Black]) {
        if (pawn.value == 0) break;
        if (!isPawn(pawn) || pawn.offBoard || !onSpecialMoveRow(pawn)) continue;
        for (int k = 0; pawn.targets[k] != EndOfList; ++k) {
            const int t = pawn.targets[k];
            if (t != pawn.square - LevelStep) continue;
            pawn.statuses[k] = isOccupiedSquare(t) ? StatusOwn : status;
        }
    }
}

void Position::refreshSpecialAfterRise() {
    if (sideTotals[Black].lowPawnCount == specialMoveLimit)
        setSpecialMoveTargets(StatusSpecialForbidden);
}

void Position::refreshSpecialAfterFall() {
    if (sideTotals[Black].lowPawnCount + 1 == specialMoveLimit) setSpecialMoveTargets(StatusEmpty);
}

int Position::checkPromotion(PieceRecord& pawn, int to, std::uint8_t& code, bool checkOnly) {
    // 1. Only pawns have these rules.
    code = 0;
    if (!isPawn(pawn)) return 0;

    // 2. Black's straight-down move, counted while the cap allows.
    if (pawn.side == Black && to == pawn.square - LevelStep && !checkOnly) {
        if (specialMovesMade < specialMovesCap) {
            ++specialMovesMade;
            code = SpecialMoveCounted;
        } else {
            code = SpecialMoveRefused;
        }
        return 0;
    }

    // 3. Promotion on the far row.
    const bool promotes = pawn.side == White ? levelOf(to) == LevelCount - 1 && rowOf(to) == 3
                                             : levelOf(to) == 0 && rowOf(to) == 0;
    if (!promotes || checkOnly) return promotes ? 1 : 0;

    // 4. In place, before the move; makeMove builds the queen's lists when it places it.
    SideTotals& totals = sideTotals[pawn.side];
    clearMarks(pawn);
    pawn.letter = 'Q';
    setPieceRoutines(pawn, 'Q');
    pawn.mode = ModeHorizontal;
    totals.materialTotal += QueenValue - pawn.value;
    pawn.value = QueenValue;
    totals.protectionTotal -= pawn.protectionBonus;
    --totals.pawnCount;
    if (pawn.side == Black) --totals.lowPawnCount; // White's copy is not kept
    pawn.protectionBonus = 0;

    // The piece changes kind on its square; makeMove then carries the queen's bit along. With
    // one pawn fewer, castling and the special move may change for the others.
    kindSets[pawn.side].pawns.remove(pawn.square);
    kindSets[pawn.side].queens.add(pawn.square);
    refreshCastlingAfterLoss(pawn.side);
    if (pawn.side == Black) refreshSpecialAfterFall();
    return 1;
}

void Position::demoteToPawn(PieceRecord& piece) {
    SideTotals& totals = sideTotals[piece.side];
    clearMarks(piece);
    piece.letter = 'P';
    setPieceRoutines(piece, 'P');
    totals.mobilityTotal -= piece.mobility;
    totals.materialTotal -= piece.value;
    piece.generate(*this, piece);
    totals.materialTotal += piece.value;
    totals.protectionTotal += piece.protectionBonus;
    ++totals.pawnCount;
    if (piece.side == Black) ++totals.lowPawnCount;

    // The undoing of checkPromotion's kind change and count refreshes.
    kindSets[piece.side].queens.remove(piece.square);
    kindSets[piece.side].pawns.add(piece.square);
    refreshCastlingAfterGain(piece.side);
    if (piece.side == Black) refreshSpecialAfterRise();
}

} // namespace trivane

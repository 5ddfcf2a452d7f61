#include "search/evaluate.h"

#include <algorithm>
#include <array>

#include "board/position.h"

namespace trivane {

namespace {

// Below this material (king included) a side without pawns cannot force mate: king and rook
// (5000) can, king and one minor piece (4600) cannot.
constexpr std::int32_t MatingMaterial = 5000;

// Closeness of the two kings by the absolute difference of each coordinate (0..3).
constexpr int CoordinateValues = 4;
constexpr std::array<int, CoordinateValues> KingDistanceByRow = {30, 60, 30, 0};
constexpr std::array<int, CoordinateValues> KingDistanceByColumn = {60, 50, 25, 0};
constexpr std::array<int, CoordinateValues> KingDistanceByLevel = {10, 60, 30, 0};

int distance(int a, int b) {
    return a > b ? a - b : b - a;
}

} // namespace

// The evaluation with `noise` as the root move's noise term.
int Position::evaluateWithNoise(std::int32_t noise) {
    const SideTotals& w = sideTotals[White];
    const SideTotals& b = sideTotals[Black];

    // 1. Neither side can mate: a draw.
    if (w.pawnCount == 0 && b.pawnCount == 0 && w.materialTotal < MatingMaterial &&
        b.materialTotal < MatingMaterial) {
        insufficientMaterial = true;
        return 0;
    }

    // 2. Otherwise material, mobility and protection decide.
    insufficientMaterial = false;

    // 3. The lead code is the root's: a capture inside the search never switches the formula.
    switch (leadCode) {
    case LeadWhiteLoneKing:
        return w.kingPlacement + noise - b.materialTotal - (b.mobilityTotal >> 1) -
               KingDistanceTerm();
    case LeadBlackLoneKing:
        return (w.mobilityTotal >> 1) + w.materialTotal + noise - b.kingPlacement +
               KingDistanceTerm();
    default:
        break;
    }
    const int base = w.mobilityTotal + w.materialTotal + w.protectionTotal + noise -
                     b.mobilityTotal - b.materialTotal - b.protectionTotal;
    // An eighth of the material exchanged since the root, never more than half the root lead;
    // negative after a promotion has raised the material.
    const int exchanged =
        std::min((totalMaterial - w.materialTotal - b.materialTotal) >> 3, halfGap);
    if (leadCode == LeadWhite) return base + exchanged;
    if (leadCode == LeadBlack) return base - exchanged;
    return base;
}

int Position::Evaluate() {
    return evaluateWithNoise(rootMoveNoise);
}

int Position::EvaluateWithoutNoise() {
    return evaluateWithNoise(0);
}

int Position::KingDistanceTerm() {
    const PieceRecord* white = kingOf(White);
    const PieceRecord* black = kingOf(Black);
    if (white == nullptr || black == nullptr) return 0;
    const int a = white->square;
    const int b = black->square;
    if (a >= SquareCount || b >= SquareCount) return 0;
    return KingDistanceByRow[distance(rowOf(a), rowOf(b))] +
           KingDistanceByColumn[distance(columnOf(a), columnOf(b))] +
           KingDistanceByLevel[distance(levelOf(a), levelOf(b))];
}

} // namespace trivane

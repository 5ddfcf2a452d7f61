// Knight and king: both jump to the squares of a fixed list, so one pair of routines serves
// them; the king is told apart by its value.
#include "board/generators.h"
#include "board/position.h"

namespace trivane {
namespace {

// Knights and bishops share the minor value; anything above is the king.
bool isKnight(const PieceRecord& piece) {
    return piece.value <= KnightValue;
}

// Knights on the two middle levels reach more of the cube; they get a head start.
constexpr int KnightMiddleHeadStart = 10;

} // namespace

void Position::generateLeaper(PieceRecord& piece) {
    // 1. No targets yet.
    piece.mobility = 0;
    clearTargetEntries(piece);
    const std::uint8_t* list;
    if (isKnight(piece)) {
        list = moveTable[piece.square].knight;
        const int level = levelOf(piece.square);
        if (level == 1 || level == 2) piece.mobility = KnightMiddleHeadStart;
    } else {
        list = moveTable[piece.square].king;
        sideTotals[piece.side].kingPlacement = 2 * kingSquareValue[piece.square];
    }

    // 2. The targets of the piece's move list.
    int k = 0;
    for (; list[k] != EndOfList; ++k) {
        const int t = list[k];
        piece.targets[k] = static_cast<std::uint8_t>(t);
        piece.targetEntry[t] = static_cast<std::uint8_t>(k);
        squareTable[t].marks[piece.side][piece.index] = MarkReach;
        const std::int8_t status = occupantStatus(piece, t);
        piece.statuses[k] = status;
        if (status != StatusOwn) ++piece.mobility;
    }

    // 3. The end of the list.
    piece.targets[k] = EndOfList;
}

void Position::updateLeaper(PieceRecord& piece, int square) {
    const int k = piece.targetEntry[square];
    if (k == EndOfList) return;

    // An own piece arriving takes the square from the count, one leaving gives it back; a
    // change between empty and enemy keeps it counted. The mark stays 1 throughout.
    const std::int8_t before = piece.statuses[k];
    const std::int8_t after = occupantStatus(piece, square);
    if (before == StatusOwn && after != StatusOwn) ++piece.mobility;
    if (before != StatusOwn && after == StatusOwn) --piece.mobility;
    piece.statuses[k] = after;
}

} // namespace trivane

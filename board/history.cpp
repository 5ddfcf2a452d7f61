/*
 * Packs each move into three bytes on a stack and unpacks the latest one on request, without
 * moving pieces itself. recordHistory must run before the board changes, since it finds the
 * captured piece on the target square. The side is not stored but derived from historyFirstSide
 * and the entry's index, so recorded moves must alternate between the sides.
 */
#include "board/history.h"
#include "board/position.h"

#include "board/generators.h"
#include "board/log.h"
#include "board/makemove.h"

namespace trivane {

namespace {

// History entry bytes.
constexpr std::uint8_t MoverIndexMask = 0x0F;
constexpr int CapturedIndexShift = 4;
constexpr std::uint8_t HistorySquareMask = 0x3F;
constexpr int ModeShift = 6;
constexpr std::uint8_t PromotedBit = 0x40;
constexpr std::uint8_t CapturedBit = 0x80;

} // namespace

void Position::recordHistory(PieceRecord& piece, int from, int to) {
    if (historyCount >= HistoryCapacity) {
        // The game loop ends the game long before; never write past the history.
        debugPrintf("%s %ld \n", "history full", static_cast<long>(makeMoveCount));
        return;
    }
    HistoryEntry& entry = moveHistory[historyCount];
    std::uint8_t code = 0;
    const bool promotes = piece.letter == 'P' && checkPromotion(piece, to, code, true);
    // Plain assignment clears what a popped move may have left in this slot; the capture bits are
    // added afterwards.
    entry.bytes[2] =
        static_cast<std::uint8_t>((to & HistorySquareMask) | (promotes ? PromotedBit : 0));
    entry.bytes[0] = static_cast<std::uint8_t>(piece.index & MoverIndexMask);
    const SquareEntry& target = squareTable[to & HistorySquareMask];
    if (target.occupantIndex != NoOccupant) {
        entry.bytes[0] |= static_cast<std::uint8_t>(target.occupantIndex << CapturedIndexShift);
        // Index 0 is a valid piece, so the index bits alone could not tell a capture from none.
        entry.bytes[2] |= CapturedBit;
    }
    // From square 22 in mode 2 this is 22 + 128 = 150; popHistory gets back 150 & 63 = 22 and 150
    // >> 6 = 2.
    entry.bytes[1] =
        static_cast<std::uint8_t>((from & HistorySquareMask) | (piece.mode << ModeShift));
    if (historyCount == 0) historyFirstSide = sideToMove;
    ++historyCount;
    refreshRecentMoves();
}

bool Position::popHistory(PoppedMove& move) {
    // On an empty history the caller's move is left untouched.
    if (historyCount == 0) return false;
    --historyCount;
    const int k = historyCount;
    const HistoryEntry& entry = moveHistory[k];
    // If side 1 moved first, entry 3 belongs to side 0.
    const int side = (k & 1) ? historyFirstSide ^ 1 : historyFirstSide;
    move.mover = &pieceTable[side][entry.bytes[0] & MoverIndexMask];
    move.to = entry.bytes[2] & HistorySquareMask;
    move.from = entry.bytes[1] & HistorySquareMask;
    move.mode = static_cast<std::uint8_t>(entry.bytes[1] >> ModeShift);
    move.promoted = (entry.bytes[2] & PromotedBit) != 0;
    move.captured = (entry.bytes[2] & CapturedBit)
                        ? &pieceTable[side ^ 1][entry.bytes[0] >> CapturedIndexShift]
                        : nullptr;
    refreshRecentMoves();
    return true;
}

void Position::historySquares(int index, int& from, int& to) {
    // The index must be below historyCount to name a recorded move.
    const HistoryEntry& entry = moveHistory[index];
    from = entry.bytes[1] & HistorySquareMask;
    to = entry.bytes[2] & HistorySquareMask;
}

} // namespace trivane

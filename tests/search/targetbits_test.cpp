// The move-target bits the list scans visit, the move-to-a-square test and the promotion moves,
// against a plain walk over the target list.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "board/position.h"
#include "search/movelist.h"
#include "search/targetbits.h"

namespace trivane {
namespace {

// The entries a walk to the end of the list would keep, as bits.
std::uint64_t walkedBits(const PieceRecord& piece, bool capturesOnly) {
    std::uint64_t bits = 0;
    for (int k = 0; k < TargetCapacity && piece.targets[k] != EndOfList; ++k) {
        const std::int8_t status = piece.statuses[k];
        if (capturesOnly ? status == StatusCapture : isMoveStatus(status)) bits |= 1ull << k;
    }
    return bits;
}

// A piece whose list holds the given statuses, ended after them when `ended`; the entries
// behind the end hold move statuses that must not be counted.
PieceRecord pieceWith(const std::vector<std::int8_t>& statuses, bool ended) {
    PieceRecord piece{};
    for (int k = 0; k < TargetCapacity; ++k) {
        piece.targets[k] = static_cast<std::uint8_t>(k);
        piece.statuses[k] = k % 2 ? StatusCapture : StatusEmpty;
    }
    for (std::size_t k = 0; k < statuses.size(); ++k) piece.statuses[k] = statuses[k];
    if (ended && statuses.size() < TargetCapacity) piece.targets[statuses.size()] = EndOfList;
    return piece;
}

TEST(MoveTargetBits, AgreeWithAWalkOverTheList) {
    const std::int8_t E = StatusEmpty, C = StatusCapture, O = StatusOwn, S = StatusShadowed,
                      D = StatusDuplicate, F = StatusCastleForbidden, N = StatusNone;
    std::vector<std::int8_t> full(TargetCapacity, C);
    full[0] = O;
    full[33] = E;
    const struct {
        const char* name;
        std::vector<std::int8_t> statuses;
        bool ended;
    } cases[] = {
        {"empty list", {}, true},
        {"mixed statuses", {E, C, O, S, C, D, E, F, N, C}, true},
        {"end on a word boundary", {C, E, C, E, C, E, C, E}, true},
        {"end just past a word", {O, O, O, O, O, O, O, O, C}, true},
        {"no move status", {O, S, D, F, N, O, S, D, F, N, O, S}, true},
        {"full list without an end", full, false},
        {"last entry before the end", std::vector<std::int8_t>(TargetCapacity - 1, E), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PieceRecord piece = pieceWith(c.statuses, c.ended);
        EXPECT_EQ(moveTargetBits(piece, false), walkedBits(piece, false));
        EXPECT_EQ(moveTargetBits(piece, true), walkedBits(piece, true));
        // A move to a square: some entry before the end names it with a move status. The
        // entries' targets are their numbers, so the second half repeats the first's squares.
        PieceRecord twice = piece;
        for (int k = 0; k < TargetCapacity; ++k)
            if (twice.targets[k] != EndOfList) twice.targets[k] = static_cast<std::uint8_t>(k % 32);
        const std::uint64_t moves = walkedBits(twice, false);
        for (int square = 0; square < SquareCount; ++square) {
            bool listed = false;
            for (int k = 0; k < TargetCapacity; ++k)
                listed = listed || ((moves >> k & 1) && twice.targets[k] == square);
            EXPECT_EQ(hasMoveTo(twice, square), listed) << "square " << square;
        }
        // The moves onto the promotion row of the piece's side, over targets spread across the
        // cube (29 is prime to 64: the entries name 34 different squares).
        PieceRecord spread = piece;
        for (int k = 0; k < TargetCapacity; ++k)
            if (spread.targets[k] != EndOfList)
                spread.targets[k] = static_cast<std::uint8_t>(k * 29 % 64);
        for (int side : {White, Black}) {
            spread.side = static_cast<std::uint8_t>(side);
            std::uint64_t promotions = 0;
            for (int k = 0; k < TargetCapacity; ++k)
                if ((walkedBits(spread, false) >> k & 1) &&
                    isPromotionSquare(side, spread.targets[k]))
                    promotions |= 1ull << k;
            EXPECT_EQ(promotionMoveBits(spread), promotions) << "side " << side;
        }
    }
}

} // namespace
} // namespace trivane

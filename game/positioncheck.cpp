#include "game/positioncheck.h"

namespace trivane {
namespace {

// Coordinate steps of the two legs of a plane path, by plane mode: the first leg, then the
// second, each as (level, column, row).
struct Leg {
    int level, column, row;
};
struct PlaneLegs {
    Leg first, second;
};
constexpr PlaneLegs PlaneLegTable[ModeCount] = {
    {{0, 1, 0}, {0, 0, 1}}, // horizontal: sideways, then forwards or backwards
    {{0, 1, 0}, {1, 0, 0}}, // frontal: sideways, then up or down
    {{0, 0, 1}, {1, 0, 0}}, // side: forwards or backwards, then up or down
};
constexpr int Directions[] = {-1, 1};

// The square `steps` steps from `square` along a leg, or -1 off the board.
constexpr int stepAlong(int square, const Leg& leg, int steps) {
    const int level = levelOf(square) + steps * leg.level;
    const int column = columnOf(square) + steps * leg.column;
    const int row = rowOf(square) + steps * leg.row;
    if (!onBoard(level) || !onBoard(column) || !onBoard(row)) return -1;
    return squareAt(level, column, row);
}

// Every entry of a list.
void addAll(SquareSet& set, const std::uint8_t* list) {
    for (; *list != EndOfList; ++list) set.add(*list & EntrySquareMask);
}

// A list of rays told apart by the flag bit: each ray runs up to and including its first
// occupied square.
void addRays(SquareSet& set, const std::uint8_t* list, SquareSet occupied) {
    bool blocked = false;
    std::uint8_t rayFlag = *list & EntryFlag;
    for (; *list != EndOfList; ++list) {
        if ((*list & EntryFlag) != rayFlag) {
            rayFlag = *list & EntryFlag;
            blocked = false;
        }
        if (blocked) continue;
        const int square = *list & EntrySquareMask;
        set.add(square);
        blocked = occupied.contains(square);
    }
}

// The plane path of a rook or queen: the turning square must be empty, the second leg runs up
// to and including its first occupied square.
void addPlanePath(SquareSet& set, int from, std::uint8_t mode, SquareSet occupied) {
    const PlaneLegs& legs = PlaneLegTable[mode < ModeCount ? mode : ModeHorizontal];
    for (int firstDirection : Directions) {
        for (int k = 1;; ++k) {
            const int turn = stepAlong(from, legs.first, firstDirection * k);
            if (turn < 0 || occupied.contains(turn)) break;
            for (int secondDirection : Directions) {
                for (int j = 1;; ++j) {
                    const int square = stepAlong(turn, legs.second, secondDirection * j);
                    if (square < 0) break;
                    set.add(square);
                    if (occupied.contains(square)) break;
                }
            }
        }
    }
}

} // namespace

SquareSet attackedSquares(const PlacedPiece& piece, SquareSet occupied) {
    SquareSet set;
    const MoveLists& lists = moveTable[piece.square & EntrySquareMask];
    switch (piece.letter) {
    case 'P': {
        const std::uint8_t* list = piece.side == White ? lists.whitePawn : lists.blackPawn;
        for (; *list != EndOfList; ++list)
            if (*list & EntryFlag) set.add(*list & EntrySquareMask);
        break;
    }
    case 'K':
        addAll(set, lists.king);
        break;
    case 'N':
        addAll(set, lists.knight);
        break;
    case 'B':
        addRays(set, lists.bishop, occupied);
        break;
    case 'Q':
        addRays(set, lists.bishop, occupied);
        [[fallthrough]];
    case 'R':
        addRays(set, lists.rookLine, occupied);
        addPlanePath(set, piece.square, piece.mode, occupied);
        break;
    default:
        break;
    }
    return set;
}

int firstAttackerOf(std::span<const PlacedPiece> pieces, int side, int square) {
    SquareSet occupied;
    for (const PlacedPiece& piece : pieces) occupied.add(piece.square & EntrySquareMask);
    for (std::size_t k = 0; k < pieces.size(); ++k)
        if (pieces[k].side == side && attackedSquares(pieces[k], occupied).contains(square))
            return static_cast<int>(k);
    return -1;
}

} // namespace trivane

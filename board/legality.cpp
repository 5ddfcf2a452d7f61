#include "board/legality.h"
#include "board/position.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "board/generators.h"
#include "board/makemove.h"

namespace trivane {

namespace {

// The squares of a move-table list; flaggedOnly keeps only the entries with the flag bit.
SquareSet setOfList(const std::uint8_t* list, bool flaggedOnly) {
    constexpr std::uint8_t squareBits = 0x3F;
    SquareSet set;
    for (; *list != EndOfList; ++list) {
        if (flaggedOnly && !(*list & EntryFlag)) continue;
        set.add(*list & squareBits);
    }
    return set;
}

constexpr int sign(int value) {
    return (value > 0) - (value < 0);
}

// The path walks: each visits the squares a path test looks at, from `from` on, until
// visit(square) returns false; true when every square was visited. The two squares of a
// straight walk share two coordinates.
template <typename Visit>
bool walkStraightPath(int from, int to, Visit&& visit) {
    const int step = sign(levelOf(to) - levelOf(from)) * 16 +
                     sign(columnOf(to) - columnOf(from)) * 4 + sign(rowOf(to) - rowOf(from));
    for (int s = from + step; s != to; s += step)
        if (!visit(s)) return false;
    return true;
}

// False also when the squares lie on no diagonal (with exact: on no true diagonal).
template <typename Visit>
bool walkDiagonalPath(int to, int from, bool exact, Visit&& visit) {
    const int dLevel = levelOf(to) - levelOf(from);
    const int dColumn = columnOf(to) - columnOf(from);
    const int dRow = rowOf(to) - rowOf(from);
    int first, second, firstStride, secondStride;
    if (dRow == 0) { // frontal plane: level and column change
        first = dLevel, second = dColumn, firstStride = 16, secondStride = 4;
    } else if (dColumn == 0) { // side plane: level and row change
        first = dLevel, second = dRow, firstStride = 16, secondStride = 1;
    } else if (dLevel == 0) { // horizontal plane: column and row change
        first = dColumn, second = dRow, firstStride = 4, secondStride = 1;
    } else {
        return false;
    }
    if (exact && std::abs(first) != std::abs(second)) return false;

    // Unequal differences (only without exact) walk the diagonal from `from` until either
    // coordinate has reached the target's, so the walk stays between the two squares.
    const int step = sign(first) * firstStride + sign(second) * secondStride;
    const int length = std::abs(first) < std::abs(second) ? std::abs(first) : std::abs(second);
    for (int i = 1; i < length; ++i)
        if (!visit(from + i * step)) return false;
    return true;
}

// False also when a rook in `mode` has no path between the squares.
template <typename Visit>
bool walkRookPath(int to, int from, int mode, Visit&& visit) {
    const int fromLevel = levelOf(from), fromColumn = columnOf(from), fromRow = rowOf(from);
    const int toLevel = levelOf(to), toColumn = columnOf(to), toRow = rowOf(to);
    const int same = (fromLevel == toLevel) + (fromColumn == toColumn) + (fromRow == toRow);
    if (same >= 2) return walkStraightPath(from, to, visit);

    int turn;
    if (mode == ModeHorizontal && fromLevel == toLevel)
        turn = squareAt(fromLevel, toColumn, fromRow); // sideways, then along the row
    else if (mode == ModeFrontal && fromRow == toRow)
        turn = squareAt(fromLevel, toColumn, fromRow); // sideways, then vertically
    else if (mode == ModeSide && fromColumn == toColumn)
        turn = squareAt(fromLevel, fromColumn, toRow); // along the row, then vertically
    else
        return false;
    return walkStraightPath(from, turn, visit) && visit(turn) && walkStraightPath(turn, to, visit);
}

// The squares a path walk visits: walk(visit) runs the walk with the given visit.
template <typename Walk>
SquareSet walkedSquares(Walk walk) {
    SquareSet squares;
    walk([&squares](int square) {
        squares.add(square);
        return true;
    });
    return squares;
}

} // namespace

bool Position::isEmptySquare(int square) {
    return occupancy[square] == 0;
}

void Position::buildReachTables() {
    // The rook sets come from the rook generator on an empty board; the position is kept aside
    // meanwhile, so the sets never depend on what stands on the board.
    savedSquares = squareTable;
    savedOccupancy = occupancy;
    resetSquareTable();
    occupancy.fill(0);

    for (int square = 0; square < SquareCount; ++square) {
        const MoveLists& lists = moveTable[square];
        reachSets.whitePawnCaptures[square] = setOfList(lists.whitePawn, true);
        reachSets.blackPawnCaptures[square] = setOfList(lists.blackPawn, true);
        reachSets.king[square] = setOfList(lists.king, false);
        reachSets.knight[square] = setOfList(lists.knight, false);
        reachSets.bishop[square] = setOfList(lists.bishop, false);

        for (int mode = 0; mode < ModeCount; ++mode) {
            scratch = PieceRecord{};
            scratch.letter = 'R';
            scratch.value = RookValue;
            scratch.square = static_cast<Square>(square);
            scratch.previousSquare = OffBoard;
            scratch.mode = static_cast<std::uint8_t>(mode);
            setPieceRoutines(scratch, 'R');
            scratch.generate(*this, scratch);
            reachSets.rook[mode][square] = setOfList(scratch.targets, false);
            reachSets.queen[mode][square] = reachSets.rook[mode][square] | reachSets.bishop[square];
        }
    }

    squareTable = savedSquares;
    occupancy = savedOccupancy;
}

bool Position::isSquareSafe(int side, int square) {
    if (square < 0 || square >= SquareCount) return false;
    // The sixteen marks as two words: any attack bit in any byte makes the square unsafe.
    static_assert(PiecesPerSide == 16);
    std::uint64_t words[2];
    std::memcpy(words, squareTable[square].marks[side ^ 1], sizeof words);
    constexpr std::uint64_t attackBytes = 0x0101010101010101ull * AttackBits;
    return ((words[0] | words[1]) & attackBytes) == 0;
}

int Position::findCheckingPiece() {
    const int side = sideToMove;
    const PieceRecord* king = kingOf(side);
    if (king == nullptr || king->offBoard || king->square >= SquareCount) return NoSquare;
    const std::uint8_t* marks = squareTable[king->square].marks[side ^ 1];
    for (int i = 0; i < PiecesPerSide; ++i)
        if (marks[i] & AttackBits) return pieceTable[side ^ 1][i].square;
    return NoSquare;
}

bool Position::moveLeavesKingSafe(PieceRecord& piece, int to) {
    const std::uint8_t mode = piece.mode;
    makeMove(piece, to, RecordOnLine, piece.square, NotPromoted);
    const PieceRecord* king = kingOf(piece.side);
    const bool safe = king == nullptr || king->offBoard || isSquareSafe(piece.side, king->square);
    undoLineMove(piece, mode, false);
    return safe;
}

void Position::computeLegalTargets(LegalTargetTables& tables) {
    for (int side = 0; side < SideCount; ++side) {
        const PieceRecord* king = kingOf(side);
        const bool haveKing = king != nullptr && !king->offBoard;
        const bool inCheck = haveKing && !isSquareSafe(side, king->square);

        for (int index = 0; index < PiecesPerSide; ++index) {
            PieceRecord& piece = pieceTable[side][index];
            tables.pieces[side][index] = {piece.value != 0, piece.letter, piece.mode};
            if (piece.value == 0) {
                // Every later slot of the side is empty too.
                for (int rest = index + 1; rest < PiecesPerSide; ++rest)
                    tables.pieces[side][rest].inUse = false;
                break;
            }
            std::uint8_t* list = tables.lists[side][index];
            tables.shown[side][index] = piece.offBoard ? OffBoardShown : piece.square;
            if (piece.offBoard) {
                list[0] = LegalBlocked;
                continue;
            }

            int count = 0;
            bool hasMoves = false;
            bool refused = false;
            bool anyLegal = false;
            for (int k = 0; piece.targets[k] != EndOfList; ++k) {
                const int target = piece.targets[k];
                const std::int8_t status = piece.statuses[k];
                if (status < 0) continue;
                if (status == StatusNone) {
                    if (!inCheck)
                        list[count++] = static_cast<std::uint8_t>(target | LegalCaptureSquareFlag);
                    else
                        refused = true;
                    continue;
                }
                hasMoves = true;
                // A king never steps onto a square attacked now; such a step is not a refusal.
                if (piece.letter == 'K' && !isSquareSafe(side, target)) continue;

                if (moveLeavesKingSafe(piece, target)) {
                    list[count++] = static_cast<std::uint8_t>(target);
                    anyLegal = true;
                } else {
                    refused = true;
                }
            }

            std::uint8_t code = LegalEnd;
            if (!hasMoves)
                code = LegalBlocked;
            else if (inCheck)
                code = LegalInCheck;
            else if (refused && !anyLegal)
                code = LegalAllRefused;
            list[count] = code;
        }
    }
}

bool Position::diagonalPathClear(int to, int from, bool exact) {
    return walkDiagonalPath(to, from, exact, [this](int square) { return isEmptySquare(square); });
}

bool Position::rookPathClear(int to, int from, int mode) {
    return walkRookPath(to, from, mode, [this](int square) { return isEmptySquare(square); });
}

SquareSet diagonalPathSquares(int to, int from, bool exact) {
    return walkedSquares([=](auto visit) { walkDiagonalPath(to, from, exact, visit); });
}

SquareSet rookPathSquares(int to, int from, int mode) {
    return walkedSquares([=](auto visit) { walkRookPath(to, from, mode, visit); });
}

int Position::firstAttacker(SquareSet candidates, SquareSet reach, char letter, int from,
                            int mode) {
    const SquareSet both = candidates & reach;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (int square = 0; square < SquareCount; ++square) {
        if (!both.contains(square)) continue;
        bool reaches;
        switch (kind) {
        case 'B':
            reaches = diagonalPathClear(square, from, false);
            break;
        case 'Q':
            reaches = diagonalPathClear(square, from, true) || rookPathClear(square, from, mode);
            break;
        case 'R':
            reaches = rookPathClear(square, from, mode);
            break;
        default:
            reaches = true;
            break; // leapers cannot be blocked
        }
        if (reaches) return square;
    }
    return -1;
}

int Position::countDiagonalAttacks(SquareSet candidates, SquareSet reach, int from) {
    const SquareSet both = candidates & reach;
    int count = 0;
    for (int square = 0; square < SquareCount; ++square)
        if (both.contains(square) && diagonalPathClear(square, from, false)) ++count;
    return count;
}

namespace {

// Fork values: what a fork of two enemy pieces is worth to the move builder, by the forking
// piece and the pieces in its reach.
constexpr int NoFork = 0;
constexpr int MinorForksKingAndQueen = 1200; // a knight or bishop
constexpr int MinorForksARook = 400;         // a rook with the king, the queen or a second rook
constexpr int RookForksKingAndQueen = 800;
constexpr int RookForksKingAndRook = 100;
constexpr int PawnForksKingAndQueen = 1600;
constexpr int PawnForksARook = 800;  // a rook with the king, the queen or a second rook
constexpr int PawnForksAMinor = 400; // a minor with the king, the queen, a rook or a minor

} // namespace

// The fork a piece on `square` with the reach set `reach` sets up, as if `square` were safe.
// Kept out of line so that forkValue's usual early return saves no registers.
[[gnu::noinline]] int Position::forkValueIgnoringSafety(const PieceRecord& piece, int square,
                                                        SquareSet reach, const KindSets& enemy) {
    bool king = false, queen = false;
    int rooks = 0, minors = 0;
    switch (piece.letter) {
    case 'N':
        king = intersects(reach, enemy.king);
        queen = intersects(reach, enemy.queens);
        rooks = countCommon(reach, enemy.rooks);
        break;
    case 'P':
        king = intersects(reach, enemy.king);
        queen = intersects(reach, enemy.queens);
        rooks = countCommon(reach, enemy.rooks);
        minors = countCommon(reach, enemy.minors);
        break;
    case 'B':
        if (!threatFlag) return 0;
        king = firstAttacker(enemy.king, reach, 'B', square, 0) >= 0;
        queen = firstAttacker(enemy.queens, reach, 'B', square, 0) >= 0;
        rooks = countDiagonalAttacks(enemy.rooks, reach, square);
        break;
    case 'R': {
        if (!threatFlag) return 0;
        // The reach set is that of the mode after the move, so the paths use that mode too.
        const int mode = modeAfterMove(piece.square, square, piece.mode);
        king = firstAttacker(enemy.king, reach, 'R', square, mode) >= 0;
        queen = firstAttacker(enemy.queens, reach, 'R', square, mode) >= 0;
        rooks = firstAttacker(enemy.rooks, reach, 'R', square, mode) >= 0;
        break;
    }
    default:
        return 0;
    }

    if (piece.letter == 'N' || piece.letter == 'B') {
        if (king && queen) return MinorForksKingAndQueen;
        if ((king && rooks) || (queen && rooks) || rooks >= 2) return MinorForksARook;
        return NoFork;
    }
    if (piece.letter == 'R') {
        if (king && queen) return RookForksKingAndQueen;
        if (king && rooks) return RookForksKingAndRook;
        return NoFork;
    }
    // Only a pawn is left here.
    if (king && queen) return PawnForksKingAndQueen;
    if (king && rooks) return PawnForksARook;
    if (king && minors) return PawnForksAMinor;
    if (queen && rooks) return PawnForksARook;
    if (queen && minors) return PawnForksAMinor;
    if (rooks >= 2) return PawnForksARook;
    if (rooks && minors) return PawnForksAMinor;
    if (minors >= 2) return PawnForksAMinor;
    return NoFork;
}

int Position::forkValue(const PieceRecord& piece, int square, SquareSet reach) {
    if (piece.letter == 'K') return 0;
    const KindSets& enemy = kindSets[piece.side ^ 1];
    // Every fork below needs two enemy pieces in reach (king and queen, two rooks, ...), and two
    // pieces stand on two squares, so a reach holding fewer of them is no fork whether the
    // square is safe or not. The tests only read the position: their order cannot change the
    // value.
    SquareSet forked = enemy.king | enemy.queens | enemy.rooks;
    if (piece.letter == 'P') forked = forked | enemy.minors;
    const SquareSet inReach = reach & forked;
    const std::uint64_t squares = inReach.words[0] | std::uint64_t{inReach.words[1]} << 32;
    if ((squares & (squares - 1)) == 0) return 0; // fewer than two

    if (!isSquareSafe(piece.side, square)) return 0;
    return forkValueIgnoringSafety(piece, square, reach, enemy);
}

} // namespace trivane

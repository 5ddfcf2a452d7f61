// Rook, bishop and queen: full generation of their target lists, statuses, marks and mobility,
// and the incremental update after the occupant of one square changed.
//
// Layouts of `targets`: a bishop holds its bishop list. A rook holds its nine line squares
// (entries 0..8: level axis, row axis, column axis), its nine plane squares (9..17) and the
// terminator at 18. A queen holds the same 18 entries and then its bishop list from entry 18.
#include <cstdlib>

#include "board/generators.h"
#include "board/log.h"
#include "board/position.h"

namespace trivane {
namespace {

constexpr int LineFirst = 0;           // rook and queen line squares, entries 0..8
constexpr int PlaneFirst = 9;          // rook and queen plane squares, entries 9..17
constexpr int PlaneEnd = 18;           // one past the last plane square
constexpr int QueenDiagonalFirst = 18; // queen diagonals from here on
constexpr int LegLength = 3;           // line squares on one axis, plane squares per turn

// The three coordinates of a square and the index step of one unit along each.
enum Axis : int { AxisLevel, AxisColumn, AxisRow };
constexpr int axisStep[3] = {16, 4, 1};

constexpr int axisShift[3] = {4, 2, 0};

// levelOf, columnOf or rowOf by axis, as one shift so that a loop over a table's axes does not
// branch.
constexpr int coordinate(int square, int axis) {
    return (square >> axisShift[axis]) & 3;
}
static_assert(coordinate(squareAt(1, 2, 3), AxisLevel) == 1 &&
              coordinate(squareAt(1, 2, 3), AxisColumn) == 2 &&
              coordinate(squareAt(1, 2, 3), AxisRow) == 3);

// The legs of a plane move in one mode, and where the first leg's axis lies in the line list.
struct PlaneLegs {
    int firstAxis;
    int secondAxis;
    int fixedAxis;      // the coordinate that stays the same throughout the plane
    int firstLineEntry; // first of the three line entries on the first leg's axis
};

constexpr PlaneLegs planeLegs[ModeCount] = {
    {AxisColumn, AxisRow, AxisLevel, 6}, // ModeHorizontal: sideways, then forwards or back
    {AxisColumn, AxisLevel, AxisRow, 6}, // ModeFrontal: sideways, then up or down
    {AxisRow, AxisLevel, AxisColumn, 3}, // ModeSide: forwards or back, then up or down
};

constexpr int legDirections[2] = {-1, +1};

} // namespace

std::uint8_t& Position::markOf(const PieceRecord& piece, int square) {
    return squareTable[square].marks[piece.side][piece.index];
}

bool Position::isOccupied(int square) {
    return squareTable[square].occupantSide != NoOccupant;
}

// The status a reachable square has for the piece: empty, enemy or own.
std::int8_t Position::occupantStatus(const PieceRecord& piece, int square) {
    const std::uint8_t side = squareTable[square].occupantSide;
    if (side == NoOccupant) return StatusEmpty;
    return side == piece.side ? StatusOwn : StatusCapture;
}

namespace {

void uncount(PieceRecord& piece, std::int8_t status) {
    if (isMoveStatus(status)) --piece.mobility;
}

void count(PieceRecord& piece, std::int8_t status) {
    if (isMoveStatus(status)) ++piece.mobility;
}

// The mark of a reachable line or diagonal square (status 1, 2 or 255); the queen's diagonal
// marks keep the plane bit that its plane path may have left on the square.
std::uint8_t rayMark(std::uint8_t oldMark, std::int8_t status, bool queenDiagonal) {
    if (!queenDiagonal) return MarkReach;
    return (oldMark & MarkPlane) | (status == StatusOwn ? MarkQueenGuard : MarkQueenReach);
}

std::uint8_t shadowMark(std::uint8_t oldMark, bool queenDiagonal) {
    return queenDiagonal ? (oldMark & MarkPlane) : 0;
}

} // namespace

// Walks a bishop list or rook line list into `targets` from entry `first`; an entry whose
// flag differs from the one before starts a new ray. Returns the entry after the last.
int Position::rayPass(PieceRecord& piece, const std::uint8_t* list, int first, bool queenDiagonal) {
    int n = first;
    bool shadowed = false;
    std::uint8_t rayFlag = list[0] & EntryFlag;
    for (int i = 0; list[i] != EndOfList; ++i, ++n) {
        if ((list[i] & EntryFlag) != rayFlag) {
            rayFlag = list[i] & EntryFlag;
            shadowed = false;
        }
        const int t = list[i] & EntrySquareMask;
        piece.targets[n] = static_cast<std::uint8_t>(t);
        piece.targetEntry[t] = static_cast<std::uint8_t>(n);
        if (shadowed) {
            piece.statuses[n] = StatusShadowed;
            markOf(piece, t) = 0;
            continue;
        }
        const std::int8_t status = occupantStatus(piece, t);
        piece.statuses[n] = status;
        count(piece, status);
        markOf(piece, t) = queenDiagonal ? rayMark(0, status, true) : MarkReach;
        if (status != StatusEmpty) shadowed = true;
    }
    return n;
}

// Gives plane entry n its status and mark, `open` telling whether the L-path is free up to
// its square. A queen diagonal that reaches the square counts it instead: the plane entry is
// then a duplicate, blocked or not. With `recount` the entry's old count is removed first.
// Returns whether the path goes on past the square.
bool Position::evaluatePlaneSquare(PieceRecord& piece, int n, bool open, bool recount) {
    const int s = piece.targets[n];
    if (recount) uncount(piece, piece.statuses[n]);
    std::int8_t status = open ? occupantStatus(piece, s) : StatusShadowed;
    const bool reached = status != StatusShadowed;
    std::uint8_t& mark = markOf(piece, s);
    if (piece.letter == 'Q') {
        mark = (mark & MarkDiagonalBits) | (reached ? MarkPlane : 0);
        if ((mark & MarkDiagonalBits) == MarkQueenReach) status = StatusDuplicate;
    } else {
        mark = reached ? MarkPlane : 0;
    }
    piece.statuses[n] = status;
    count(piece, status);
    return open && !isOccupied(s);
}

namespace {

[[noreturn]] void illegalModeInPass() {
    debugPrintf("%s", "illegal mode \n");
    std::abort();
}

} // namespace

void Position::logDiagnostic(const char* text) {
    debugPrintf("%s %ld \n", text, static_cast<long>(makeMoveCount));
}

// The plane pass: the L-paths of the piece's mode into entries 9..17. With `changed` at a
// first-leg square, only that square's first-leg direction is walked, and only the paths
// turning at or beyond it are rewritten (old counts removed first); the first leg's blocked
// state is still tracked from the piece outward.
void Position::planePass(PieceRecord& piece, int changed) {
    if (piece.mode >= ModeCount) illegalModeInPass();
    const PlaneLegs& legs = planeLegs[piece.mode];
    const int home = piece.square;
    const bool recount = changed >= 0;
    int n = PlaneFirst;
    for (const int firstDirection : legDirections) {
        const int firstStep = firstDirection * axisStep[legs.firstAxis];
        bool firstOpen = true;
        bool writing = !recount;
        bool holdsChanged = false;
        int f = home;
        for (int c = coordinate(home, legs.firstAxis) + firstDirection; onBoard(c);
             c += firstDirection) {
            f += firstStep;
            if (isOccupied(f)) firstOpen = false;
            if (f == changed) writing = holdsChanged = true;
            for (const int secondDirection : legDirections) {
                const int secondStep = secondDirection * axisStep[legs.secondAxis];
                bool open = firstOpen;
                int s = f;
                for (int d = coordinate(f, legs.secondAxis) + secondDirection; onBoard(d);
                     d += secondDirection, ++n) {
                    s += secondStep;
                    if (!writing) continue;
                    if (!recount) piece.targets[n] = static_cast<std::uint8_t>(s);
                    open = evaluatePlaneSquare(piece, n, open, recount);
                }
            }
        }
        if (holdsChanged) return;
    }
}

namespace {

// Finds a square among the plane entries 9..17, or -1.
int findPlaneEntry(const PieceRecord& piece, int square) {
    for (int n = PlaneFirst; n < PlaneEnd; ++n)
        if (piece.targets[n] == square) return n;
    return -1;
}

} // namespace

// A queen counts a square once: when one of its diagonals starts or stops reaching a square
// of its plane, the plane entry of that square is evaluated again. The path up to the square
// is open exactly when the queen's mark there carries the plane bit.
void Position::refreshDuplicate(PieceRecord& piece, int square, std::int8_t oldStatus,
                                std::int8_t newStatus) {
    if (isMoveStatus(oldStatus) == isMoveStatus(newStatus) || piece.mode >= ModeCount) return;
    const int fixedAxis = planeLegs[piece.mode].fixedAxis;
    if (coordinate(square, fixedAxis) != coordinate(piece.square, fixedAxis)) return;
    const int n = findPlaneEntry(piece, square);
    if (n < 0) {
        logDiagnostic("can't find diagonal rook");
        return;
    }
    evaluatePlaneSquare(piece, n, (markOf(piece, square) & MarkPlane) != 0, true);
}

// The ray update: re-evaluates the ray of `list` (written from entry `first`, its entries
// ending before `end`) at and beyond a square whose occupant changed. Returns the square's
// entry, or -1 when the update did not apply (the square is not on the list, or lies in the
// shadow of its ray).
int Position::rayUpdate(PieceRecord& piece, const std::uint8_t* list, int first, int end,
                        int square, bool queenDiagonal) {
    // A list holds each square once and a queen's line and diagonal squares are distinct, so
    // the index entry, when it falls among the list's entries, is where a search would stop.
    const int found = piece.targetEntry[square];
    if (found == EndOfList || found < first || found >= end) return -1;
    const int i = found - first;
    const std::int8_t oldStatus = piece.statuses[found];
    if (!isMoveStatus(oldStatus) && oldStatus != StatusOwn) return -1;

    uncount(piece, oldStatus);
    const std::int8_t newStatus = occupantStatus(piece, square);
    piece.statuses[found] = newStatus;
    count(piece, newStatus);
    std::uint8_t& mark = markOf(piece, square);
    mark = rayMark(mark, newStatus, queenDiagonal);
    if (queenDiagonal) refreshDuplicate(piece, square, oldStatus, newStatus);

    bool open = newStatus == StatusEmpty;
    const std::uint8_t rayFlag = list[i] & EntryFlag;
    for (int j = i + 1; list[j] != EndOfList && (list[j] & EntryFlag) == rayFlag; ++j) {
        const int n = first + j;
        const int t = list[j] & EntrySquareMask;
        const std::int8_t before = piece.statuses[n];
        uncount(piece, before);
        std::int8_t status = StatusShadowed;
        if (open) {
            status = occupantStatus(piece, t);
            if (status != StatusEmpty) open = false;
        }
        piece.statuses[n] = status;
        count(piece, status);
        std::uint8_t& tMark = markOf(piece, t);
        tMark = status == StatusShadowed ? shadowMark(tMark, queenDiagonal)
                                         : rayMark(tMark, status, queenDiagonal);
        if (queenDiagonal) refreshDuplicate(piece, t, before, status);
    }
    return found;
}

// The plane update: a plane square's occupant changed, so the second leg through it is
// evaluated again from that square outward, away from the piece's own line.
void Position::planeUpdate(PieceRecord& piece, int square) {
    if ((markOf(piece, square) & MarkPlane) == 0) return; // its path is blocked before it
    int n = findPlaneEntry(piece, square);
    if (n < 0) return;
    if (piece.mode >= ModeCount) {
        logDiagnostic("illegal mode");
        return;
    }
    const int axis = planeLegs[piece.mode].secondAxis;
    const int direction = coordinate(square, axis) > coordinate(piece.square, axis) ? 1 : -1;
    bool open = true;
    for (int d = coordinate(square, axis); onBoard(d); d += direction, ++n)
        open = evaluatePlaneSquare(piece, n, open, true);
}

void Position::generateBishop(PieceRecord& piece) {
    piece.mobility = 0;
    clearTargetEntries(piece);
    const int end = rayPass(piece, moveTable[piece.square].bishop, 0, false);
    piece.targets[end] = EndOfList;
}

void Position::updateBishop(PieceRecord& piece, int square) {
    rayUpdate(piece, moveTable[piece.square].bishop, 0, TargetCapacity, square, false);
}

void Position::generateRook(PieceRecord& piece) {
    piece.mobility = 0;
    clearTargetEntries(piece);
    rayPass(piece, moveTable[piece.square].rookLine, LineFirst, false);
    planePass(piece, -1);
    piece.targets[PlaneEnd] = EndOfList;
}

void Position::updateRook(PieceRecord& piece, int square) {
    const int n =
        rayUpdate(piece, moveTable[piece.square].rookLine, LineFirst, PlaneFirst, square, false);
    if (n < 0) {
        planeUpdate(piece, square);
        return;
    }
    if (piece.mode >= ModeCount) {
        logDiagnostic("illegal mode");
        return;
    }
    // A square on the first leg's axis opens or blocks the plane paths turning at or beyond it.
    const int firstLineEntry = planeLegs[piece.mode].firstLineEntry;
    if (n >= firstLineEntry && n < firstLineEntry + LegLength) planePass(piece, square);
}

void Position::generateQueen(PieceRecord& piece) {
    piece.mobility = 0;
    clearTargetEntries(piece);
    const int end = rayPass(piece, moveTable[piece.square].bishop, QueenDiagonalFirst, true);
    piece.targets[end] = EndOfList;
    rayPass(piece, moveTable[piece.square].rookLine, LineFirst, false);
    planePass(piece, -1);
}

void Position::updateQueen(PieceRecord& piece, int square) {
    const int dl = std::abs(levelOf(square) - levelOf(piece.square));
    const int dc = std::abs(columnOf(square) - columnOf(piece.square));
    const int dr = std::abs(rowOf(square) - rowOf(piece.square));
    if ((dl != 0) + (dc != 0) + (dr != 0) <= 1) {
        updateRook(piece, square);
        return;
    }
    if (dl == dr || dl == dc || dc == dr)
        rayUpdate(piece, moveTable[piece.square].bishop, QueenDiagonalFirst, TargetCapacity, square,
                  true);
    planeUpdate(piece, square);
}

void setModeAfterMove(PieceRecord& piece, int from, int to) {
    if (piece.letter != 'R' && piece.letter != 'Q') return; // only rooks and queens carry a mode
    const bool levelChanged = levelOf(from) != levelOf(to);
    const bool columnChanged = columnOf(from) != columnOf(to);
    const bool rowChanged = rowOf(from) != rowOf(to);
    if (levelChanged + columnChanged + rowChanged != 1) return; // plane and diagonal moves
    piece.mode = levelChanged ? ModeHorizontal : columnChanged ? ModeSide : ModeFrontal;
}

} // namespace trivane

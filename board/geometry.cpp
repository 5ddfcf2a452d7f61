/*
 * Works out, for each square, where each kind of piece might move, and converts squares to and
 * from text. The build functions fill one list each through a ListWriter, computeMoveTable runs
 * them for the whole cube, and moveList hands out pointers into the finished table. The lists
 * depend on the square alone, so blockers, occupants and the conditions of special moves are left
 * to whoever reads them. Reading must stop at EndOfList, because the unused bytes behind it are
 * zero, which is also a real square.
 */
#include "board/geometry.h"

namespace trivane {
namespace {

// Appends entries to one fixed list and terminates it.
struct ListWriter {
    std::uint8_t* out;
    int count = 0;
    // Coordinates off the board are dropped silently, so the pawn builders can name each neighbour
    // without testing for edges. Level 1, column 1, row 2 gives 16 + 4 + 2 = 22, or 86 with
    // EntryFlag.
    constexpr void add(int level, int column, int row, std::uint8_t flag = 0) {
        if (onBoard(level) && onBoard(column) && onBoard(row))
            out[count++] = static_cast<std::uint8_t>(squareAt(level, column, row) | flag);
    }
    constexpr void addSquare(int square, std::uint8_t flag) {
        out[count++] = static_cast<std::uint8_t>(square | flag);
    }
    // Needs one byte beyond the entries; the longest list of each kind fills its array in
    // MoveLists exactly.
    constexpr void end() { out[count] = EndOfList; }
};

// From square 21 (level 1, column 1, row 1) the list is 82, 90, 96, 104 (flagged captures), then
// the steps 22 and 36, then the castling squares 1, 5 and 9.
constexpr void buildWhitePawn(std::uint8_t* out, int l, int c, int r) {
    ListWriter w{out};
    w.add(l, c - 1, r + 1, EntryFlag);
    w.add(l, c + 1, r + 1, EntryFlag);
    w.add(l + 1, c - 1, r - 1, EntryFlag);
    w.add(l + 1, c + 1, r - 1, EntryFlag);
    w.add(l, c, r + 1);
    w.add(l + 1, c, r - 1);
    if (l == 1 && r == 1) { // front starting row: castling down one level
        w.add(l - 1, c - 1, r);
        w.add(l - 1, c, r);
        w.add(l - 1, c + 1, r);
    }
    w.end();
}

constexpr void buildBlackPawn(std::uint8_t* out, int l, int c, int r) {
    ListWriter w{out};
    w.add(l, c - 1, r - 1, EntryFlag);
    w.add(l, c + 1, r - 1, EntryFlag);
    w.add(l - 1, c - 1, r + 1, EntryFlag);
    w.add(l - 1, c + 1, r + 1, EntryFlag);
    w.add(l, c, r - 1);
    w.add(l - 1, c, r + 1);
    if (l == 2 && r == 2) { // front starting row: castling up one level
        w.add(l + 1, c - 1, r);
        w.add(l + 1, c, r);
        w.add(l + 1, c + 1, r);
    } else if (l == 2 && r == 3) { // the straight-down special move
        // From row 3 the ordinary step down a level would land on row 4, off the board, so this
        // entry never repeats one added above.
        w.add(l - 1, c, r);
    }
    w.end();
}

constexpr int absolute(int v) {
    return v < 0 ? -v : v;
}

constexpr void buildKing(std::uint8_t* out, int square) {
    ListWriter w{out};
    for (int t = 0; t < SquareCount; ++t) {
        int dl = levelOf(t) - levelOf(square), dc = columnOf(t) - columnOf(square),
            dr = rowOf(t) - rowOf(square);
        if (t == square || absolute(dl) > 1 || absolute(dc) > 1 || absolute(dr) > 1) continue;
        // Level and row may not both change. That leaves at most 14 of the 26 neighbours: 8 on the
        // same level and 3 each above and below.
        if (dl == 0 || dr == 0) w.addSquare(t, 0);
    }
    w.end();
}

constexpr void buildKnight(std::uint8_t* out, int square) {
    ListWriter w{out};
    for (int t = 0; t < SquareCount; ++t) {
        int dl = absolute(levelOf(t) - levelOf(square)),
            dc = absolute(columnOf(t) - columnOf(square)), dr = absolute(rowOf(t) - rowOf(square));
        // A jump to the next level shifts column and row by 0 or 2 each, but not both by 0. Square
        // 0 gets 6 and 9 on its own level, then 18, 24 and 26.
        bool jump = (dl == 0 && ((dc == 1 && dr == 2) || (dc == 2 && dr == 1))) ||
                    (dl == 1 && (dc == 0 || dc == 2) && (dr == 0 || dr == 2) && dc + dr > 0);
        if (jump) w.addSquare(t, 0);
    }
    w.end();
}

// The 12 diagonal directions within the three planes through a square, as rays nearest
// first, ordered by their first square; the flag alternates from ray to ray.
constexpr void buildBishop(std::uint8_t* out, int square) {
    int rays[12][3] = {};
    int lengths[12] = {};
    int rayCount = 0;
    const int l = levelOf(square), c = columnOf(square), r = rowOf(square);
    for (int fixed = 0; fixed < 3; ++fixed) {
        for (int s1 = -1; s1 <= 1; s1 += 2) {
            for (int s2 = -1; s2 <= 1; s2 += 2) {
                int d[3] = {0, 0, 0};
                d[(fixed + 1) % 3] = s1;
                d[(fixed + 2) % 3] = s2;
                int n = 0;
                for (int k = 1;
                     onBoard(l + k * d[0]) && onBoard(c + k * d[1]) && onBoard(r + k * d[2]); ++k)
                    rays[rayCount][n++] = squareAt(l + k * d[0], c + k * d[1], r + k * d[2]);
                // A direction that leaves the board at once does not advance rayCount, so the next
                // direction reuses its slot.
                if (n > 0) lengths[rayCount++] = n;
            }
        }
    }
    for (int i = 1; i < rayCount; ++i) { // insertion sort by first square
        // No two rays share a first square, so there are no ties. Squares and lengths must be
        // swapped together.
        for (int j = i; j > 0 && rays[j][0] < rays[j - 1][0]; --j) {
            for (int k = 0; k < 3; ++k) {
                int t = rays[j][k];
                rays[j][k] = rays[j - 1][k];
                rays[j - 1][k] = t;
            }
            int t = lengths[j];
            lengths[j] = lengths[j - 1];
            lengths[j - 1] = t;
        }
    }
    ListWriter w{out};
    // The flag follows the sorted position, so it can only be set now. Square 0 gives 5, 10, 15,
    // then 81, 98, 115 (17, 34, 51 flagged), then 20, 40, 60.
    for (int i = 0; i < rayCount; ++i)
        for (int k = 0; k < lengths[i]; ++k) w.addSquare(rays[i][k], (i & 1) ? EntryFlag : 0);
    w.end();
}

// The three straight lines in axis order level, row, column; per axis the decreasing ray,
// then the increasing one. The flag is set on the first non-empty ray and then alternates.
constexpr void buildRookLine(std::uint8_t* out, int square) {
    ListWriter w{out};
    const int l = levelOf(square), c = columnOf(square), r = rowOf(square);
    std::uint8_t flag = EntryFlag;
    const int axes[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}; // level, row, column
    for (const auto& axis : axes) {
        for (int sign = -1; sign <= 1; sign += 2) {
            int before = w.count;
            for (int k = 1;; ++k) {
                int nl = l + sign * k * axis[0], nc = c + sign * k * axis[1],
                    nr = r + sign * k * axis[2];
                if (!onBoard(nl) || !onBoard(nc) || !onBoard(nr)) break;
                w.add(nl, nc, nr, flag);
            }
            // Flipping on an empty ray would give the rays on either side of it the same flag, and
            // they would read as one. Square 0 gives 80, 96, 112, then 1, 2, 3, then 68, 72, 76.
            if (w.count != before) flag ^= EntryFlag;
        }
    }
    w.end();
}

constexpr MoveTable computeMoveTable() {
    MoveTable table{};
    for (int s = 0; s < SquareCount; ++s) {
        MoveLists& m = table[s];
        buildWhitePawn(m.whitePawn, levelOf(s), columnOf(s), rowOf(s));
        buildBlackPawn(m.blackPawn, levelOf(s), columnOf(s), rowOf(s));
        buildKing(m.king, s);
        buildKnight(m.knight, s);
        buildBishop(m.bishop, s);
        buildRookLine(m.rookLine, s);
    }
    return table;
}

thread_local char squareTextBuffer[8];

} // namespace

// Because this is evaluated by the compiler, a list that outgrows its array stops the build
// instead of overwriting its neighbour.
constexpr MoveTable computedMoveTable = computeMoveTable();
const MoveTable moveTable = computedMoveTable;

// The square must be a bare number from 0 to 63; mask off EntryFlag before passing a list entry.
const std::uint8_t* moveList(int square, MoveListKind kind) {
    const MoveLists& m = moveTable[square];
    switch (kind) {
    case MoveListKind::WhitePawn:
        return m.whitePawn;
    case MoveListKind::BlackPawn:
        return m.blackPawn;
    case MoveListKind::King:
        return m.king;
    case MoveListKind::Knight:
        return m.knight;
    case MoveListKind::Bishop:
        return m.bishop;
    case MoveListKind::RookLine:
        return m.rookLine;
    }
    // Reached only with a value outside the enum, as the switch covers all six kinds.
    return m.rookLine;
}

const char* squareText(int square) {
    // This also catches the -1 that parseSquareText returns for bad text.
    if (square & 0x80) {
        squareTextBuffer[0] = '\0';
        return squareTextBuffer;
    }
    // "%d%c%d" of level + 1, 'a' + column, row + 1, written digit by digit: every coordinate
    // is a single character.
    const int s = square & 0x3F;
    squareTextBuffer[0] = static_cast<char>('1' + levelOf(s));
    squareTextBuffer[1] = static_cast<char>('a' + columnOf(s));
    squareTextBuffer[2] = static_cast<char>('1' + rowOf(s));
    squareTextBuffer[3] = '\0';
    return squareTextBuffer;
}

int parseSquareText(const char* text) {
    // The tests stop at the first zero byte, so a short text is not read past its end.
    if (!text || !text[0] || !text[1] || !text[2] || text[3]) return -1;
    const int level = text[0] - '1';
    // Setting bit 0x20 turns 'B' into 'b', so "2B3" also gives 1, 1, 2 and thus 22.
    const int column = (text[1] | 0x20) - 'a';
    const int row = text[2] - '1';
    if (!onBoard(level) || !onBoard(column) || !onBoard(row)) return -1;
    return squareAt(level, column, row);
}

} // namespace trivane

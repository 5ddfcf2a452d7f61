// perft of the engine against a small move generator written here from the move rules alone:
// a plain 64-cell board, the moves of every kind worked out square by square, legality by
// playing the move on a copy and looking for an attack on the own king.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/position.h"
#include "game/notation.h"
#include "game/perft.h"
#include "game/positions.h"
#include "game/snapshot.h"
#include "support/consistency.h"
#include "support/moves.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

// --- The independent generator -------------------------------------------------------------

struct Cell {
    char letter = 0; // 0 empty, else 'K', 'Q', 'R', 'B', 'N', 'P'
    int side = 0;
    int mode = 0;
};

struct Board {
    std::array<Cell, 64> cells{};
    int toMove = 0;
    int specialLimit = 1;
};

struct Coord {
    int level, column, row;
};

bool inside(int l, int c, int r) {
    return l >= 0 && l < 4 && c >= 0 && c < 4 && r >= 0 && r < 4;
}
int at(int l, int c, int r) {
    return l * 16 + c * 4 + r;
}
Coord coordOf(int s) {
    return {s / 16, (s / 4) % 4, s % 4};
}

// Reads the clean position texts of these tests: pieces by line, "_" and "|" modes, "f".
Board readBoard(const std::string& text, int specialLimit) {
    Board board;
    board.specialLimit = specialLimit;
    int side = 0;
    std::string token;
    auto flush = [&] {
        if (token.empty()) return;
        if (token == "f") {
            board.toMove = 1;
        } else {
            int mode = 0;
            std::size_t i = 0;
            if (token[0] == '_') mode = 1, i = 1;
            if (token[0] == '|') mode = 2, i = 1;
            Cell& cell =
                board.cells[at(token[i + 1] - '1', token[i + 2] - 'a', token[i + 3] - '1')];
            cell.letter = static_cast<char>(std::toupper(token[i]));
            cell.side = side;
            cell.mode = (cell.letter == 'R' || cell.letter == 'Q') ? mode : 0;
        }
        token.clear();
    };
    for (char ch : text) {
        if (ch == '\n') {
            flush();
            side = 1;
        } else if (ch == ' ') {
            flush();
        } else {
            token += ch;
        }
    }
    flush();
    return board;
}

// Destinations of sliding along one direction until the first occupied square.
void slide(const Board& b, Coord from, int dl, int dc, int dr, int side, std::vector<int>& out) {
    for (int l = from.level + dl, c = from.column + dc, r = from.row + dr; inside(l, c, r);
         l += dl, c += dc, r += dr) {
        const Cell& cell = b.cells[at(l, c, r)];
        if (cell.letter == 0) {
            out.push_back(at(l, c, r));
            continue;
        }
        if (cell.side != side) out.push_back(at(l, c, r));
        return;
    }
}

void diagonalMoves(const Board& b, Coord f, int side, std::vector<int>& out) {
    // Within the level, the frontal plane (same row) and the side plane (same column).
    for (int x : {-1, 1})
        for (int y : {-1, 1}) {
            slide(b, f, 0, x, y, side, out);
            slide(b, f, x, y, 0, side, out);
            slide(b, f, x, 0, y, side, out);
        }
}

void rookMoves(const Board& b, Coord f, int side, int mode, std::vector<int>& out) {
    for (int d : {-1, 1}) {
        slide(b, f, d, 0, 0, side, out);
        slide(b, f, 0, d, 0, side, out);
        slide(b, f, 0, 0, d, side, out);
    }
    // The plane path: along the first leg over empty squares, then turn onto the second leg.
    // Horizontal: column then row; frontal: column then level; side: row then level.
    const int first[3][3] = {{0, 1, 0}, {0, 1, 0}, {0, 0, 1}};
    const int second[3][3] = {{0, 0, 1}, {1, 0, 0}, {1, 0, 0}};
    const int* a = first[mode];
    const int* s = second[mode];
    for (int d1 : {-1, 1}) {
        for (int k = 1;; ++k) {
            Coord turn{f.level + a[0] * d1 * k, f.column + a[1] * d1 * k, f.row + a[2] * d1 * k};
            if (!inside(turn.level, turn.column, turn.row)) break;
            if (b.cells[at(turn.level, turn.column, turn.row)].letter != 0) break;
            for (int d2 : {-1, 1}) slide(b, turn, s[0] * d2, s[1] * d2, s[2] * d2, side, out);
        }
    }
}

int pawnsOf(const Board& b, int side) {
    int n = 0;
    for (const Cell& cell : b.cells) n += cell.letter == 'P' && cell.side == side;
    return n;
}

void pawnMoves(const Board& b, Coord f, int side, std::vector<int>& out) {
    const int fwd = side == 0 ? 1 : -1; // White advances a row and climbs; Black the reverse
    auto enemyAt = [&](int l, int c, int r) {
        if (!inside(l, c, r)) return false;
        const Cell& cell = b.cells[at(l, c, r)];
        return cell.letter != 0 && cell.side != side;
    };
    auto emptyAt = [&](int l, int c, int r) {
        return inside(l, c, r) && b.cells[at(l, c, r)].letter == 0;
    };
    auto ownPawnAt = [&](int l, int c, int r) {
        if (!inside(l, c, r)) return false;
        const Cell& cell = b.cells[at(l, c, r)];
        return cell.letter == 'P' && cell.side == side;
    };
    for (int dc : {-1, 1}) {
        if (enemyAt(f.level, f.column + dc, f.row + fwd))
            out.push_back(at(f.level, f.column + dc, f.row + fwd));
        if (enemyAt(f.level + fwd, f.column + dc, f.row - fwd))
            out.push_back(at(f.level + fwd, f.column + dc, f.row - fwd));
    }
    if (emptyAt(f.level, f.column, f.row + fwd)) out.push_back(at(f.level, f.column, f.row + fwd));
    if (emptyAt(f.level + fwd, f.column, f.row - fwd))
        out.push_back(at(f.level + fwd, f.column, f.row - fwd));

    // Castling: from the front starting row one level back, straight with 7 pawns, shifted
    // one column with all 8, never beside an own pawn.
    const bool frontRow = side == 0 ? (f.level == 1 && f.row == 1) : (f.level == 2 && f.row == 2);
    if (frontRow) {
        const int l = f.level - fwd;
        const int pawns = pawnsOf(b, side);
        for (int dc : {-1, 0, 1}) {
            const int c = f.column + dc;
            if (!emptyAt(l, c, f.row)) continue;
            if (pawns < (dc == 0 ? 7 : 8)) continue;
            if (ownPawnAt(l, c - 1, f.row) || ownPawnAt(l, c + 1, f.row)) continue;
            out.push_back(at(l, c, f.row));
        }
    }
    // Black's straight-down move from the back row of level 3, within the limit of Black pawns
    // on levels 1 and 2.
    if (side == 1 && f.level == 2 && f.row == 3 && emptyAt(1, f.column, 3)) {
        int low = 0;
        for (int s = 0; s < 32; ++s) low += b.cells[s].letter == 'P' && b.cells[s].side == 1;
        if (low < b.specialLimit) out.push_back(at(1, f.column, 3));
    }
}

void leaperMoves(const Board& b, Coord f, int side, bool king, std::vector<int>& out) {
    for (int dl = -1; dl <= 1; ++dl)
        for (int dc = -2; dc <= 2; ++dc)
            for (int dr = -2; dr <= 2; ++dr) {
                const int ac = std::abs(dc), ar = std::abs(dr);
                bool ok;
                if (king)
                    ok = ac <= 1 && ar <= 1 && (dl == 0 || dr == 0) && (dl || dc || dr);
                else if (dl == 0)
                    ok = (ac == 1 && ar == 2) || (ac == 2 && ar == 1);
                else
                    ok = (ac == 2 || ar == 2) && (ac != 1 && ar != 1);
                const int l = f.level + dl, c = f.column + dc, r = f.row + dr;
                if (!ok || !inside(l, c, r)) continue;
                const Cell& cell = b.cells[at(l, c, r)];
                if (cell.letter == 0 || cell.side != side) out.push_back(at(l, c, r));
            }
}

std::vector<int> pieceMoves(const Board& b, int square) {
    const Cell& cell = b.cells[square];
    const Coord f = coordOf(square);
    std::vector<int> out;
    switch (cell.letter) {
    case 'K':
        leaperMoves(b, f, cell.side, true, out);
        break;
    case 'N':
        leaperMoves(b, f, cell.side, false, out);
        break;
    case 'B':
        diagonalMoves(b, f, cell.side, out);
        break;
    case 'R':
        rookMoves(b, f, cell.side, cell.mode, out);
        break;
    case 'Q':
        diagonalMoves(b, f, cell.side, out);
        rookMoves(b, f, cell.side, cell.mode, out);
        break;
    case 'P':
        pawnMoves(b, f, cell.side, out);
        break;
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool attackedBy(const Board& b, int side, int square) {
    for (int s = 0; s < 64; ++s) {
        if (b.cells[s].letter == 0 || b.cells[s].side != side) continue;
        const std::vector<int> moves = pieceMoves(b, s);
        if (std::find(moves.begin(), moves.end(), square) != moves.end()) return true;
    }
    return false;
}

int kingOf(const Board& b, int side) {
    for (int s = 0; s < 64; ++s)
        if (b.cells[s].letter == 'K' && b.cells[s].side == side) return s;
    return -1;
}

Board played(const Board& b, int from, int to) {
    Board next = b;
    Cell mover = next.cells[from];
    const Coord f = coordOf(from), t = coordOf(to);
    if (mover.letter == 'P' && ((mover.side == 0 && t.level == 3 && t.row == 3) ||
                                (mover.side == 1 && t.level == 0 && t.row == 0))) {
        mover.letter = 'Q';
        mover.mode = 0;
    } else if (mover.letter == 'R' || mover.letter == 'Q') {
        // A straight move sets the plane mode: vertical horizontal, sideways side, forwards
        // frontal. A move changing two coordinates keeps it.
        const bool dl = f.level != t.level, dc = f.column != t.column, dr = f.row != t.row;
        if (dl + dc + dr == 1) mover.mode = dl ? 0 : dc ? 2 : 1;
    }
    next.cells[to] = mover;
    next.cells[from] = Cell{};
    next.toMove = 1 - b.toMove;
    return next;
}

std::vector<std::pair<int, int>> legalMovesOf(const Board& b) {
    std::vector<std::pair<int, int>> legal;
    const int side = b.toMove;
    for (int s = 0; s < 64; ++s) {
        if (b.cells[s].letter == 0 || b.cells[s].side != side) continue;
        for (int to : pieceMoves(b, s)) {
            const Board next = played(b, s, to);
            if (!attackedBy(next, 1 - side, kingOf(next, side))) legal.emplace_back(s, to);
        }
    }
    return legal;
}

std::int64_t independentPerft(const Board& b, int depth) {
    const auto moves = legalMovesOf(b);
    if (depth == 1) return static_cast<std::int64_t>(moves.size());
    std::int64_t total = 0;
    for (auto [from, to] : moves) total += independentPerft(played(b, from, to), depth - 1);
    return total;
}

// --- The engine --------------------------------------------------------------------------

void setUp(const std::string& text, int specialLimit) {
    engine().sideToMove = White;
    testing::setUpPosition(text, specialLimit);
}

std::vector<std::pair<int, int>> engineMoves() {
    LegalMove moves[LegalMoveCapacity];
    const int count = engine().collectLegalMoves(moves);
    std::vector<std::pair<int, int>> list;
    for (int m = 0; m < count; ++m) list.emplace_back(moves[m].from, moves[m].to);
    std::sort(list.begin(), list.end());
    return list;
}

std::string describe(const std::vector<std::pair<int, int>>& moves) {
    std::string text;
    for (auto [from, to] : moves) {
        text += squareText(from);
        text += '-';
        text += squareText(to);
        text += ' ';
    }
    return text;
}

struct PerftCase {
    const char* name;
    std::string text;
    int specialLimit;
    int depth;
};

const PerftCase perftCases[] = {
    {"knights inside", KnightsInsidePosition, 1, 3},
    {"bishops inside", BishopsInsidePosition, 1, 2},
    {"mate in 1 puzzle", builtInPuzzles[6].position, 1, 2},
    // Castling of every front-row pawn, Black's straight-down moves.
    {"castling",
     "K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
     "k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4",
     1, 3},
    // Seven pawns: shifted castling is gone; a pawn beside a target blocks it.
    {"castling restricted",
     "K1c1 P1b2 P2a2 P2c2 P2d2 P2a1 P2b1 P2c1\n"
     "k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p4b3 f",
     1, 3},
    // Rook and queen plane modes, promotion on both sides, Black to move.
    {"modes and promotion",
     "K1a1 P4b3 _R2c1 |Q1d4 N2b2 B1b2 P2d3\n"
     "k4d4 _r3a4 _q4a2 p1c2 p3b4 p2a4 n3d2 f",
     1, 3},
    {"special limit 9",
     "K1a1 P4b3 _R2c1 |Q1d4 N2b2 B1b2 P2d3\n"
     "k4d4 _r3a4 _q4a2 p1c2 p3b4 p2a4 n3d2 f",
     9, 2},
    {"special limit 0", KnightsInsidePosition, 0, 2},
    // A knight on the leg and a bishop on the turn of two plane paths to the king.
    {"plane pins", "K1a1 N1b2 B2a1 P2d2\n k4d4 r1d2 _r3c1", 1, 3},
};

TEST(Perft, StandardPositionCounts) {
    setUp(KnightsInsidePosition, 1);
    EXPECT_EQ(engine().perft(1), 26);
    EXPECT_EQ(engine().perft(2), 749);
}

TEST(Perft, AgreesWithAnIndependentGenerator) {
    for (const PerftCase& c : perftCases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(validatePositionText(c.text).has_value()) << *validatePositionText(c.text);
        const Board board = readBoard(c.text, c.specialLimit);
        setUp(c.text, c.specialLimit);
        ASSERT_EQ(engine().sideToMove, board.toMove);

        auto expected = legalMovesOf(board);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(describe(engineMoves()), describe(expected));
        for (int depth = 2; depth <= c.depth; ++depth) {
            SCOPED_TRACE(depth);
            EXPECT_EQ(engine().perft(depth), independentPerft(board, depth));
        }
        // perft leaves the position as it found it.
        EXPECT_CONSISTENT();
        EXPECT_EQ(engine().gameLineTop, -1);
    }
}

// The trial of collectLegalMoves and the lists of buildLegalTargets give the same moves, along
// random games played as the turn loop plays them.
TEST(Perft, TrialAgreesWithLegalTargets) {
    std::mt19937 random(20261218);
    for (const PerftCase& c : perftCases) {
        SCOPED_TRACE(c.name);
        setUp(c.text, c.specialLimit);
        for (int ply = 0; ply < 40; ++ply) {
            SCOPED_TRACE(ply);
            engine().buildLegalTargets();
            LegalMove listed[LegalMoveCapacity];
            const int count = engine().listLegalTargets(listed);
            std::vector<std::pair<int, int>> fromTargets;
            for (int m = 0; m < count; ++m) fromTargets.emplace_back(listed[m].from, listed[m].to);
            std::sort(fromTargets.begin(), fromTargets.end());
            const auto fromTrial = engineMoves();
            ASSERT_EQ(describe(fromTrial), describe(fromTargets));
            if (fromTrial.empty()) break;
            const auto [from, to] = fromTrial[random() % fromTrial.size()];
            testing::playMove(*engine().pieceOn(from), to);
        }
    }
}

} // namespace
} // namespace trivane

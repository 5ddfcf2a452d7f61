/*
 * Checks the engine's incrementally kept board state against one rebuilt from the piece records,
 * and sets up the positions that tests start from. A check saves the squares, occupancy, pieces,
 * totals and kind sets, regenerates them in place in the engine, saves the result as the expected
 * state and puts the first copy back before comparing. All of it works on the one state behind
 * engine(), so a position must be set up there first. Differences come back as text, one line
 * each, and an empty text means agreement.
 */
#include "support/consistency.h"

#include <cstring>
#include <sstream>

#include "game/notation.h"
#include "game/pacing.h"
#include "game/setup.h"
#include "tests/support/engine.h"

namespace trivane::testing {

PositionCopy savePosition() {
    PositionCopy copy;
    copy.squares = engine().squareTable;
    copy.occupied = engine().occupancy;
    // The byte counts here and in restorePosition are those of the engine's arrays, so the copy's
    // arrays must have the same layout.
    std::memcpy(copy.pieces, engine().pieceTable, sizeof engine().pieceTable);
    std::memcpy(copy.totals, engine().sideTotals, sizeof engine().sideTotals);
    std::memcpy(copy.kinds, engine().kindSets, sizeof engine().kindSets);
    return copy;
}

void restorePosition(const PositionCopy& copy) {
    engine().squareTable = copy.squares;
    engine().occupancy = copy.occupied;
    std::memcpy(engine().pieceTable, copy.pieces, sizeof engine().pieceTable);
    std::memcpy(engine().sideTotals, copy.totals, sizeof engine().sideTotals);
    std::memcpy(engine().kindSets, copy.kinds, sizeof engine().kindSets);
}

// A failed ASSERT_EQ returns from this function only. The calling test runs on unless it checks
// for the fatal failure itself.
void setUpPosition(const std::string& text, int specialLimit) {
    engine().demonstrationPacing = false;
    engine().specialMoveLimit = static_cast<std::uint8_t>(specialLimit);
    engine().sideToMove = White; // the default first mover; an "f" in the text makes it Black
    // strncpy writes no terminator when the text fills the space, hence the explicit one below. A
    // longer text is cut without a message.
    std::strncpy(engine().pendingPositionText, text.c_str(), PendingPositionCapacity - 1);
    engine().pendingPositionText[PendingPositionCapacity - 1] = '\0';
    ASSERT_EQ(engine().setUpGame(), 0) << text;
}

namespace {

// Rebuilds occupants, occupancy, kind sets, counts and every piece's lists and marks from
// the piece records alone.
void regenerateFromScratch() {
    for (SquareEntry& entry : engine().squareTable) {
        entry.occupantSide = NoOccupant;
        entry.occupantIndex = NoOccupant;
        // Marks are cleared for every slot, but only pieces on the board generate again below. A
        // mark left behind by a piece now off the board therefore shows up as a difference.
        std::memset(entry.marks, 0, sizeof entry.marks);
    }
    engine().occupancy.fill(0);
    for (int side = 0; side < SideCount; ++side) {
        engine().kindSets[side] = KindSets{};
        engine().sideTotals[side] =
            SideTotals{}; // kingPlacement is rewritten when the king is generated
    }
    for (auto& side : engine().pieceTable) {
        for (PieceRecord& piece : side) {
            // A value of 0 ends a side's used slots. An off-board piece keeps its slot and is only
            // skipped, since pieces on the board may follow it.
            if (piece.value == 0) break;
            if (piece.offBoard) continue;
            engine().squareTable[piece.square].occupantSide = piece.side;
            engine().squareTable[piece.square].occupantIndex = piece.index;
            engine().occupancy[piece.square] = 1;
            kindSetFor(engine().kindSets[piece.side], piece.value).add(piece.square);
            if (piece.letter == 'P') {
                ++engine().sideTotals[piece.side].pawnCount;
                // A Black pawn on level 0 or 1 counts in both counters, one on level 2 in
                // pawnCount only.
                if (piece.side == Black && levelOf(piece.square) <= 1)
                    ++engine().sideTotals[Black].lowPawnCount;
            }
        }
    }
    // Generation needs a pass of its own: every occupant has to be in place before the first piece
    // builds its list, or the lists would depend on slot order.
    for (auto& side : engine().pieceTable) {
        for (PieceRecord& piece : side) {
            if (piece.value == 0) break;
            if (!piece.offBoard) piece.generate(engine(), piece);
        }
    }
    // A pawn's generation adjusts the protection total of the own pawns it protects; the sum
    // below counts every bonus once, so it starts again from zero.
    for (SideTotals& totals : engine().sideTotals) totals.protectionTotal = 0;
    // Summing waits until all pieces have generated, because a later pawn can still change what an
    // earlier one contributes. Bonuses of 2, 0 and 3 give a protectionTotal of 5.
    for (auto& side : engine().pieceTable) {
        for (PieceRecord& piece : side) {
            if (piece.value == 0) break;
            if (piece.offBoard) continue;
            SideTotals& totals = engine().sideTotals[piece.side];
            totals.mobilityTotal += piece.mobility;
            totals.materialTotal += piece.value;
            totals.protectionTotal += piece.protectionBonus;
        }
    }
}

const char* name(const PieceRecord& piece) {
    // The buffer is reused by the next call on the same thread, so a result must be used before
    // name is called again. Longer text is cut to 31 characters.
    thread_local char text[32];
    std::snprintf(text, sizeof text, "%s(side %d slot %d)", pieceText(piece), piece.side,
                  piece.index);
    return text;
}

} // namespace

std::string describeDifferences(const PositionCopy& expected, const PositionCopy& actual) {
    std::ostringstream out;
    for (int s = 0; s < SquareCount; ++s) {
        const SquareEntry& e = expected.squares[s];
        const SquareEntry& a = actual.squares[s];
        if (e.occupantSide != a.occupantSide || e.occupantIndex != a.occupantIndex)
            out << "square " << squareText(s) << ": occupant " << int(a.occupantSide) << '/'
                << int(a.occupantIndex) << ", expected " << int(e.occupantSide) << '/'
                << int(e.occupantIndex) << '\n';
        if (expected.occupied[s] != actual.occupied[s])
            out << "square " << squareText(s) << ": occupancy " << int(actual.occupied[s])
                << ", expected " << int(expected.occupied[s]) << '\n';
        for (int side = 0; side < SideCount; ++side)
            for (int i = 0; i < PiecesPerSide; ++i)
                if (e.marks[side][i] != a.marks[side][i])
                    out << "square " << squareText(s) << ": mark of " << side << '/' << i << " is "
                        << int(a.marks[side][i]) << ", expected " << int(e.marks[side][i]) << '\n';
    }
    for (int side = 0; side < SideCount; ++side) {
        for (int i = 0; i < PiecesPerSide; ++i) {
            const PieceRecord& e = expected.pieces[side][i];
            const PieceRecord& a = actual.pieces[side][i];
            // The walk stops only where both copies have an unused slot. A piece present in just
            // one of them goes on to be reported through its value.
            if (e.value == 0 && a.value == 0) break;
            if (e.offBoard != a.offBoard || e.letter != a.letter || e.square != a.square ||
                e.mode != a.mode || e.value != a.value || e.mobility != a.mobility ||
                e.protectionBonus != a.protectionBonus)
                out << name(a) << ": offBoard/letter/square/mode/value/mobility/protection "
                    << int(a.offBoard) << ' ' << a.letter << ' ' << int(a.square) << ' '
                    << int(a.mode) << ' ' << a.value << ' ' << int(a.mobility) << ' '
                    << int(a.protectionBonus) << ", expected " << int(e.offBoard) << ' ' << e.letter
                    << ' ' << int(e.square) << ' ' << int(e.mode) << ' ' << e.value << ' '
                    << int(e.mobility) << ' ' << int(e.protectionBonus) << '\n';
            // The lists of a piece that is off the board are not compared; regeneration leaves
            // them as they were.
            if (e.offBoard) continue;
            for (int k = 0; k < TargetCapacity; ++k) {
                // The status at the end marker is ignored. With expected targets 12, 20, end and
                // actual 12, end, entry 1 is reported and the walk stops, as one missing entry
                // would shift all that follow.
                if (e.targets[k] != a.targets[k] ||
                    (e.targets[k] != EndOfList && e.statuses[k] != a.statuses[k])) {
                    out << name(a) << ": target " << k << " is " << squareText(a.targets[k])
                        << " status " << int(a.statuses[k]) << ", expected "
                        << squareText(e.targets[k]) << " status " << int(e.statuses[k]) << '\n';
                    break;
                }
                if (e.targets[k] == EndOfList) break;
            }
        }
        const SideTotals& e = expected.totals[side];
        const SideTotals& a = actual.totals[side];
        // lowPawnCount is compared for Black only, the one side for which regeneration counts it.
        if (e.mobilityTotal != a.mobilityTotal || e.materialTotal != a.materialTotal ||
            e.protectionTotal != a.protectionTotal || e.kingPlacement != a.kingPlacement ||
            e.pawnCount != a.pawnCount || (side == Black && e.lowPawnCount != a.lowPawnCount))
            out << "totals of side " << side << ": mobility/material/protection/king/pawns/low "
                << a.mobilityTotal << ' ' << a.materialTotal << ' ' << a.protectionTotal << ' '
                << a.kingPlacement << ' ' << int(a.pawnCount) << ' ' << int(a.lowPawnCount)
                << ", expected " << e.mobilityTotal << ' ' << e.materialTotal << ' '
                << e.protectionTotal << ' ' << e.kingPlacement << ' ' << int(e.pawnCount) << ' '
                << int(e.lowPawnCount) << '\n';
        const KindSets& ek = expected.kinds[side];
        const KindSets& ak = actual.kinds[side];
        if (!(ek.king == ak.king && ek.queens == ak.queens && ek.rooks == ak.rooks &&
              ek.minors == ak.minors && ek.pawns == ak.pawns))
            out << "kind sets of side " << side << " differ\n";
    }
    return out.str();
}

::testing::AssertionResult positionIsConsistent() {
    // Piece squares, values, letters and off-board flags are the input of the regeneration, so a
    // wrong one is not found by itself, only where it disagrees with the other tables.
    const PositionCopy incremental = savePosition();
    regenerateFromScratch();
    const PositionCopy fresh = savePosition();
    // Restoring comes before the comparison so that the test continues from the incremental state,
    // whatever the verdict.
    restorePosition(incremental);
    const std::string differences = describeDifferences(fresh, incremental);
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "incremental state differs from a regeneration:\n"
                                         << differences;
}

} // namespace trivane::testing

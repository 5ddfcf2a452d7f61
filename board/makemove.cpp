#include "board/makemove.h"
#include "board/position.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/generators.h"
#include "board/log.h"
#include "search/evaluate.h"

namespace trivane {
namespace {} // namespace

void Position::diagnostic(const char* text) {
    debugPrintf("%s %ld \n", text, static_cast<long>(makeMoveCount));
}

namespace {

bool isPawn(const PieceRecord& piece) {
    return piece.letter == 'P';
}

// A square of a Black pawn on levels 1 and 2 counts for the special-move limit.
bool isLowLevel(int square) {
    return levelOf(square) <= 1;
}

} // namespace

void Position::removeTotals(PieceRecord& piece) {
    SideTotals& totals = sideTotals[piece.side];
    totals.mobilityTotal -= piece.mobility;
    totals.protectionTotal -= piece.protectionBonus;
}

void Position::addTotals(PieceRecord& piece) {
    SideTotals& totals = sideTotals[piece.side];
    totals.mobilityTotal += piece.mobility;
    totals.protectionTotal += piece.protectionBonus;
}

// Clears the marks a piece other than a pawn left: they lie on its targets, and none of them
// is a capture mark that protects a pawn.
void Position::clearTargetMarks(PieceRecord& piece) {
    for (int k = 0; piece.targets[k] != EndOfList; ++k)
        squareTable[piece.targets[k]].marks[piece.side][piece.index] = 0;
}

// Clears a pawn's marks: an own pawn on a capture square may lose its protection, and castling
// targets leave watch marks beside them.
void Position::clearPawnMarks(PieceRecord& pawn) {
    const int side = pawn.side;
    for (int k = 0; pawn.targets[k] != EndOfList; ++k) {
        const int t = pawn.targets[k];
        std::uint8_t& mark = squareTable[t].marks[side][pawn.index];
        const std::uint8_t old = mark;
        mark = 0;
        if (old == MarkPawnAttack) {
            const SquareEntry& entry = squareTable[t];
            if (entry.occupantSide == side) {
                PieceRecord& protectedPawn = pieceTable[side][entry.occupantIndex];
                if (isPawn(protectedPawn)) {
                    sideTotals[side].protectionTotal -= protectedPawn.protectionBonus;
                    recomputeProtection(protectedPawn);
                    sideTotals[side].protectionTotal += protectedPawn.protectionBonus;
                }
            }
        }
        if (rowOf(t) == rowOf(pawn.square)) {
            if (columnOf(t) > 0) squareTable[t - 4].marks[side][pawn.index] = 0;
            if (columnOf(t) < 3) squareTable[t + 4].marks[side][pawn.index] = 0;
        }
    }
}

// An entry of the game line numbered by ply: gameLine[j] is ply j, recentMoves are -5..-1.
const GameLineEntry& Position::entryAtPly(int ply) {
    return ply >= 0 ? gameLine[ply] : recentMoves[RecentMoveCount + ply];
}

namespace {

static_assert(PiecesPerSide == 16, "the marks of a side on a square fit one 16-bit mask");

// Bit k is set when piece k of the sixteen has a mark on the square. One mask for all sixteen
// keeps the visit to a single loop, whose end the processor mispredicts once.
unsigned markedPieces(const std::uint8_t* marks) {
#if defined(__SSE2__)
    const __m128i all = _mm_loadu_si128(reinterpret_cast<const __m128i*>(marks));
    const __m128i none = _mm_cmpeq_epi8(all, _mm_setzero_si128());
    return ~static_cast<unsigned>(_mm_movemask_epi8(none)) & 0xFFFFu;
#else
    unsigned bits = 0;
    for (int k = 0; k < PiecesPerSide; ++k)
        if (marks[k] != 0) bits |= 1u << k;
    return bits;
#endif
}

bool sameMove(const GameLineEntry& a, const GameLineEntry& b) {
    return a.moverIndex == b.moverIndex && a.to == b.to && a.mode == b.mode;
}

} // namespace

int Position::makeMove(PieceRecord& piece, int to, RecordMode recordMode, int fromForRecord,
                       PromotedFlag promotedFlag) {
    // 1. The node count and the move's record.
    ++makeMoveCount;
    if (recordMode != RecordNothing) ++positionsEntered;
    const bool fromOff = piece.square == OffBoard;
    const int from = piece.square;
    GameLineEntry entry{};
    entry.letter = (promotedFlag && piece.letter == 'Q') ? 'P' : piece.letter;
    entry.capturedIndex = NoOccupant;
    entry.capturedSide = NoOccupant;
    int result = NoCapture;

    // 2. Lift the piece, take what stands on the target.
    if (fromOff) {
        if (squareTable[to].occupantIndex != NoOccupant)
            diagnostic("Internal err: from off board onto a piece(bad)");
    } else {
        occupancy[piece.square] = 0;
        PreviousSquares& saved = linePreviousSquares[piece.side][piece.index];
        const Square previousBefore = piece.previousSquare;
        liftPiece(piece);
        // A search may move a piece on from one target to the next without taking it back;
        // the piece still comes from the from-square of the record. Only the first such move
        // saves the previous square, which the move back to the from-square gives back.
        if (recordMode != RecordNothing && fromForRecord < SquareCount)
            piece.previousSquare = static_cast<Square>(fromForRecord);
        if (recordMode == RecordOnLine && from == fromForRecord) {
            if (saved.depth < GameLineCapacity) saved.squares[saved.depth] = previousBefore;
            ++saved.depth;
        } else if (recordMode == RecordNothing && saved.depth > 0) {
            --saved.depth;
            if (saved.depth < GameLineCapacity) piece.previousSquare = saved.squares[saved.depth];
        }
        refreshWatchers(piece);
        entry.from = piece.square;
        entry.to = static_cast<std::uint8_t>(to);
        const SquareEntry& target = squareTable[to];
        if (target.occupantIndex != NoOccupant) {
            PieceRecord& captured = pieceTable[target.occupantSide][target.occupantIndex];
            if (captured.side == piece.side) diagnostic("Internal err: capture own piece (bad)");
            if (isPawn(captured)) {
                --sideTotals[captured.side].pawnCount;
                refreshCastlingAfterLoss(captured.side);
                if (captured.side == Black && isLowLevel(to)) {
                    --sideTotals[Black].lowPawnCount;
                    refreshSpecialAfterFall();
                }
            }
            result = captured.value >= KingValue ? KingCaptured : PieceCaptured;
            // The captured piece keeps the square it came from: a Black pawn just gone
            // straight down is worth less, and putting it back must give the same value.
            const Square capturedCameFrom = captured.previousSquare;
            liftPiece(captured);
            captured.previousSquare = capturedCameFrom;
            captured.offBoard = 1;
            kindSetFor(kindSets[captured.side], captured.value).remove(to);
            entry.capturedIndex = captured.index;
            entry.capturedSide = captured.side;
        }
    }

    // 3. Set the piece on the target.
    moveKindBit(piece, to);
    piece.square = static_cast<Square>(to);
    occupancy[to] = 1;

    // 4. The pawn totals.
    if (isPawn(piece)) {
        SideTotals& totals = sideTotals[piece.side];
        if (fromOff) {
            ++totals.pawnCount;
            if (piece.side == Black && isLowLevel(to)) {
                ++totals.lowPawnCount;
                refreshSpecialAfterRise();
            }
        } else if (piece.side == Black) {
            if (levelOf(to) == 1 && levelOf(from) > 1) {
                ++totals.lowPawnCount;
                refreshSpecialAfterRise();
            } else if (levelOf(to) >= 2 && levelOf(from) == 1) {
                --totals.lowPawnCount;
                refreshSpecialAfterFall();
            }
        }
    }

    // 5. The piece's own lists and its watchers.
    placePiece(piece);
    refreshWatchers(piece);

    // 6. A piece brought on from off the board ends here.
    if (fromOff) {
        if (isPawn(piece)) refreshCastlingAfterGain(piece.side);
        return result;
    }

    // 7. The game line's record of the move.
    if (recordMode == RecordOnLine || recordMode == RecordPlayed) {
        entry.moverIndex = piece.index;
        entry.from = static_cast<std::uint8_t>(fromForRecord);
        entry.score = Evaluate();
        entry.mode = piece.mode;
        if (recordMode == RecordOnLine) {
            pushGameLine(entry);
            checkRepetition();
        }
    }

    // 8. The capture code, or NoCapture.
    return result;
}

void Position::liftPiece(PieceRecord& piece) {
    piece.offBoard = 1;
    piece.previousSquare = piece.square;
    const int side = piece.side;
    if (isPawn(piece))
        clearPawnMarks(piece);
    else
        clearTargetMarks(piece);
    SquareEntry& own = squareTable[piece.square];
    own.occupantSide = NoOccupant;
    own.occupantIndex = NoOccupant;
    removeTotals(piece);
    sideTotals[side].materialTotal -= piece.value;
}

void Position::placePiece(PieceRecord& piece) {
    piece.offBoard = 0;
    piece.generate(*this, piece);
    SquareEntry& own = squareTable[piece.square];
    own.occupantSide = piece.side;
    own.occupantIndex = piece.index;
    addTotals(piece);
    sideTotals[piece.side].materialTotal += piece.value;
}

void Position::refreshWatchers(PieceRecord& piece) {
    const int s = piece.square;
    const std::uint8_t(&marks)[SideCount][PiecesPerSide] = squareTable[s].marks;
    for (int side = 0; side < SideCount; ++side) {
        // An update changes a watcher's targets, statuses, marks and mobility but never its
        // protection bonus, so only the mobility difference reaches the side's totals.
        SideTotals& totals = sideTotals[side];
        // A watcher's update changes only its own marks, so the marks of a side can be read
        // ahead; pieces are still visited in index order, skipping those without a mark.
        for (unsigned watching = markedPieces(marks[side]); watching != 0;
             watching &= watching - 1) {
            PieceRecord& watcher = pieceTable[side][std::countr_zero(watching)];
            const int mobilityBefore = watcher.mobility;
            watcher.updateSquare(*this, watcher, s);
            totals.mobilityTotal += watcher.mobility - mobilityBefore;
        }
    }
}

void Position::moveKindBit(PieceRecord& piece, int to) {
    KindSets& sets = kindSets[piece.side];
    if (piece.square != OffBoard) kindSetFor(sets, piece.value).remove(piece.square);
    kindSetFor(sets, piece.value).add(to);
}

void Position::regenerateAll() {
    for (auto& side : linePreviousSquares)
        for (PreviousSquares& saved : side) saved.depth = 0;
    for (auto& side : pieceTable) {
        for (PieceRecord& piece : side) {
            if (piece.value == 0) break;
            if (piece.offBoard) continue;
            SideTotals& totals = sideTotals[piece.side];
            piece.previousSquare = OffBoard;
            totals.materialTotal -= piece.value;
            totals.protectionTotal -= piece.protectionBonus;
            piece.generate(*this, piece);
            totals.materialTotal += piece.value;
            totals.protectionTotal += piece.protectionBonus;
        }
    }
}

void Position::pushGameLine(const GameLineEntry& entry) {
    if (gameLineTop + 1 >= GameLineCapacity) {
        // The search keeps within the line's capacity; never write past it.
        diagnostic("game line overflow");
        return;
    }
    ++gameLineTop;
    gameLine[gameLineTop] = entry;
}

void Position::checkRepetition() {
    const int n = gameLineTop;
    repetitionFlag = 0;
    if (!sameMove(entryAtPly(n), entryAtPly(n - 4))) return;
    repetitionFlag = 0;
    if (sameMove(entryAtPly(n - 1), entryAtPly(n - 5))) repetitionFlag = 1;
}

void Position::refreshRecentMoves() {
    for (int k = 0; k < RecentMoveCount; ++k) {
        GameLineEntry& recent = recentMoves[RecentMoveCount - 1 - k];
        const int h = historyCount - 1 - k;
        if (h < 0) {
            recent.moverIndex = NoOccupant;
            continue;
        }
        const HistoryEntry& played = moveHistory[h];
        recent.moverIndex = played.bytes[0] & 15;
        recent.from = played.bytes[1] & 63;
        recent.to = played.bytes[2] & 63;
        recent.mode = played.bytes[1] >> 6;
    }
}

void Position::undoLineMove(PieceRecord& mover, std::uint8_t modeBefore, bool promoted) {
    GameLineEntry& entry = gameLine[gameLineTop];
    mover.mode = modeBefore;
    makeMove(mover, entry.from, RecordNothing, EndOfList, NotPromoted);
    if (promoted) demoteToPawn(mover);
    if (entry.capturedIndex != NoOccupant) {
        PieceRecord& captured = pieceTable[entry.capturedSide][entry.capturedIndex];
        captured.square = OffBoard;
        makeMove(captured, entry.to, RecordNothing, EndOfList, NotPromoted);
        entry.capturedIndex = NoOccupant;
    }
    --gameLineTop;
}

PromotedFlag Position::applyMoveRules(PieceRecord& piece, int from, int to,
                                      std::uint8_t& specialCode) {
    if (piece.letter == 'P')
        return checkPromotion(piece, to, specialCode, false) == 1 ? JustPromoted : NotPromoted;
    if (piece.letter == 'R' || piece.letter == 'Q') setModeAfterMove(piece, from, to);
    return NotPromoted;
}

RuledMove Position::makeRuledMove(PieceRecord& piece, int to, RecordMode recordMode) {
    const int from = piece.square;
    RuledMove move{&piece, piece.square, piece.mode, specialMovesMade, NotPromoted, NoCapture};
    std::uint8_t specialCode = 0;
    move.promoted = applyMoveRules(piece, from, to, specialCode);
    move.result = makeMove(piece, to, recordMode, from, move.promoted);
    return move;
}

void Position::undoRuledMove(const RuledMove& move) {
    undoLineMove(*move.piece, move.modeBefore, move.promoted == JustPromoted);
    specialMovesMade = move.specialMovesBefore;
}

} // namespace trivane

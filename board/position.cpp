#include "board/position.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace trivane {

namespace {

// The same pattern on every level, by (column, row).
constexpr std::array<std::uint8_t, SquareCount> makePawnSquareValue() {
    constexpr std::uint8_t outer[4] = {87, 94, 94, 87};     // columns a and d, rows 1..4
    constexpr std::uint8_t inner[4] = {120, 127, 127, 120}; // columns b and c
    std::array<std::uint8_t, SquareCount> table{};
    for (int s = 0; s < SquareCount; ++s) {
        const int c = columnOf(s);
        table[s] = (c == 0 || c == 3) ? outer[rowOf(s)] : inner[rowOf(s)];
    }
    return table;
}

constexpr std::array<std::uint8_t, SquareCount> makeKingSquareValue() {
    constexpr std::uint8_t edgeOuter[4] = {0, 40, 40, 0};     // levels 1, 4; columns a, d
    constexpr std::uint8_t edgeInner[4] = {40, 80, 80, 40};   // levels 1, 4; columns b, c
    constexpr std::uint8_t middleOuter[4] = {40, 80, 80, 40}; // levels 2, 3; columns a, d
    constexpr std::uint8_t middleInner[4] = {80, 99, 99, 80}; // levels 2, 3; columns b, c
    std::array<std::uint8_t, SquareCount> table{};
    for (int s = 0; s < SquareCount; ++s) {
        const bool edgeLevel = levelOf(s) == 0 || levelOf(s) == 3;
        const bool outerColumn = columnOf(s) == 0 || columnOf(s) == 3;
        const std::uint8_t* values = edgeLevel ? (outerColumn ? edgeOuter : edgeInner)
                                               : (outerColumn ? middleOuter : middleInner);
        table[s] = values[rowOf(s)];
    }
    return table;
}

thread_local char pieceTextBuffer[16];

} // namespace

const std::array<std::uint8_t, SquareCount> pawnSquareValue = makePawnSquareValue();
const std::array<std::uint8_t, SquareCount> kingSquareValue = makeKingSquareValue();

SquareSet& kindSetFor(KindSets& sets, std::int32_t value) {
    switch (value) {
    case KingValue:
        return sets.king;
    case QueenValue:
        return sets.queens;
    case RookValue:
        return sets.rooks;
    case BishopValue:
        return sets.minors;
    default:
        return sets.pawns;
    }
}

void Position::updateGamePhase() {
    const std::int32_t white = sideTotals[White].materialTotal;
    const std::int32_t black = sideTotals[Black].materialTotal;
    const std::int32_t m = white < black ? white : black;

    gamePhase = m >= 10400 ? 0 : m >= 9400 ? 1 : m >= 7600 ? 2 : m >= 5800 ? 3 : m >= 5000 ? 4 : 5;
    constexpr std::uint8_t bonusByPhase[6] = {48, 48, 36, 24, 12, 6};
    pawnProtectionBonus = bonusByPhase[gamePhase];
    threatFlag = m < 8600;

    if (white == KingValue)
        leadCode = LeadWhiteLoneKing;
    else if (black == KingValue)
        leadCode = LeadBlackLoneKing;
    else if (white - black > 100)
        leadCode = LeadWhite;
    else if (black - white > 100)
        leadCode = LeadBlack;
    else
        leadCode = LeadNone;

    // Half the leader's margin, positive for either leader, so that the exchange term
    // rewards the leading side's exchanges alike.
    if (leadCode == LeadWhite) halfGap = (white - black) >> 1;
    if (leadCode == LeadBlack) halfGap = (black - white) >> 1;
    if (leadCode != LeadWhiteLoneKing && leadCode != LeadBlackLoneKing)
        totalMaterial = white + black;
}

void Position::recomputeProtection(PieceRecord& pawn) {
    const std::uint8_t* marks = squareTable[pawn.square].marks[pawn.side];
    pawn.protectionBonus = 0;
    // The sixteen marks as two words: a byte equal to the capture mark becomes zero after the
    // exclusive or, and the test below sees whether a word holds a zero byte (exact as a yes
    // or no, though not as to which byte).
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    std::uint64_t words[2];
    std::memcpy(words, marks, sizeof words);
    for (const std::uint64_t word : words) {
        const std::uint64_t x = word ^ (ones * MarkPawnAttack);
        if (((x - ones) & ~x & highBits) != 0) {
            pawn.protectionBonus = pawnProtectionBonus;
            return;
        }
    }
}

void Position::findKings() {
    for (int side = 0; side < SideCount; ++side) {
        kings[side] = NoOccupant;
        for (PieceRecord& piece : pieceTable[side]) {
            if (piece.value == 0) break;
            if (piece.letter == 'K') {
                kings[side] = piece.index;
                break;
            }
        }
    }
}

void Position::resetReplyTables() {
    for (auto& side : pieceTable)
        for (PieceRecord& piece : side)
            for (std::uint32_t& entry : piece.replyTable) entry = EmptyReply;
}

const char* pieceText(const PieceRecord& piece) {
    const char* marker = piece.mode == ModeFrontal ? "_" : piece.mode == ModeSide ? "|" : "";
    const char letter =
        piece.side == Black
            ? static_cast<char>(std::tolower(static_cast<unsigned char>(piece.letter)))
            : piece.letter;
    // squareText has its own buffer, so it can be an argument here.
    std::snprintf(pieceTextBuffer, sizeof pieceTextBuffer, "%s%c%s", marker, letter,
                  squareText(piece.square));
    return pieceTextBuffer;
}

PieceRecord* Position::pieceOn(int square) {
    if (square < 0 || square >= SquareCount) return nullptr;
    const SquareEntry& entry = squareTable[square];
    if (entry.occupantIndex >= PiecesPerSide || entry.occupantSide >= SideCount) return nullptr;
    return &pieceTable[entry.occupantSide][entry.occupantIndex];
}

void Position::resetSquareTable() {
    for (int s = 0; s < SquareCount; ++s) {
        SquareEntry& entry = squareTable[s];
        entry.level = static_cast<std::uint8_t>(levelOf(s));
        entry.column = static_cast<std::uint8_t>(columnOf(s));
        entry.row = static_cast<std::uint8_t>(rowOf(s));
        entry.occupantSide = NoOccupant;
        entry.occupantIndex = NoOccupant;
        for (auto& sideMarks : entry.marks)
            for (std::uint8_t& mark : sideMarks) mark = 0;
    }
}

} // namespace trivane

#include "game/notation.h"
#include "game/game.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "board/generators.h"
#include "board/makemove.h"
#include "game/positioncheck.h"
#include "game/snapshot.h"
#include "search/movelist.h"

namespace trivane {

namespace {

// Token positions a line may hold: 16 on White's line, 17 on Black's (the last only a marker).
constexpr int WhitePositionLimit = PiecesPerSide;
constexpr int BlackPositionLimit = PiecesPerSide + 1;

// Value of a placed pawn until its generator gives it the value of its square.
constexpr int PlacedPawnValue = 1;
// Value of a filled-in captured pawn; it only orders the captured-pieces area.
constexpr int CapturedPawnValue = 200;

// The standard army, less the king and the pawns, in the order fillCapturedPieces appends.
struct ArmyKind {
    char letter;
    int count;
    int value;
};
constexpr ArmyKind CapturedKinds[] = {
    {'N', 2, KnightValue},
    {'B', 2, BishopValue},
    {'R', 2, RookValue},
    {'Q', 1, QueenValue},
};
constexpr int PawnsPerSide = 8;

constexpr bool isLineEnd(char c) {
    return c == '\n' || c == '\r' || c == '\0';
}

char* skipBlanks(char* cursor) {
    while (*cursor == ' ') ++cursor;
    return cursor;
}

// Value and letter of a piece placed from a text; 0 for a letter that names no piece.
int placedValue(char letter) {
    switch (letter) {
    case 'K':
        return KingValue;
    case 'Q':
        return QueenValue;
    case 'R':
        return RookValue;
    case 'B':
        return BishopValue;
    case 'N':
        return KnightValue;
    case 'P':
        return PlacedPawnValue;
    default:
        return 0;
    }
}

// Appends text to a buffer of `capacity` characters, never past its end.
void appendText(char* buffer, int capacity, int& length, const char* text) {
    while (*text != '\0' && length < capacity - 1) buffer[length++] = *text++;
    buffer[length] = '\0';
}

} // namespace

void Game::parsePositionText(char* text) {
    // 1. Value 0 marks an unused record.
    for (auto& side : pieceTable)
        for (PieceRecord& piece : side) piece.value = 0;

    // 2. Letters are read in capitals.
    for (char* c = text; *c != '\0'; ++c)
        if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');

    // 3. The pieces of each side, up to its limit.
    char* cursor = text;
    for (int side = White; side <= Black; ++side) {
        const int limit = side == White ? WhitePositionLimit : BlackPositionLimit;
        for (int k = 0; k < limit && !isLineEnd(*cursor); ++k)
            cursor = parsePieceToken(cursor, side, k);
        fillCapturedPieces(side);
        // A line longer than its limit is not valid input; its surplus is not read.
        while (!isLineEnd(*cursor)) ++cursor;
        // Step over the line end; a carriage return and line feed pair counts as one.
        if (*cursor == '\r' && cursor[1] == '\n') ++cursor;
        if (*cursor != '\0') ++cursor;
    }
}

char* Game::parsePieceToken(char* cursor, int side, int index) {
    // 1 to 3. A line end is never stepped over here, so no token position reaches into the
    // next line; the caller steps over it once.
    for (;;) {
        cursor = skipBlanks(cursor);
        if (isLineEnd(*cursor)) return cursor;
        if (*cursor == 'F' || *cursor == 'f') {
            sideToMove = Black;
            return cursor + 1;
        }
        if (*cursor != 'S' && *cursor != 's') break;
        if (side == Black && specialMovesCap < 255) ++specialMovesCap;
        ++cursor;
    }

    // 4. The mode marker after the square.
    std::uint8_t mode = ModeHorizontal;
    if (*cursor == '|' || *cursor == '_') {
        mode = *cursor == '|' ? ModeSide : ModeFrontal;
        ++cursor;
        if (isLineEnd(*cursor)) return cursor;
    }

    // 5. The letter and the three square characters, never past the line's end.
    char token[4];
    for (int i = 0; i < 4; ++i) {
        if (isLineEnd(*cursor)) return cursor;
        token[i] = *cursor++;
    }
    const char letter = token[0];
    if (token[1] < '1' || token[1] > '4' || token[2] < 'A' || token[2] > 'D' || token[3] < '1' ||
        token[3] > '4')
        return skipBlanks(cursor);
    // Black's seventeenth position has no record; only a marker can stand there.
    if (index >= PiecesPerSide) return skipBlanks(cursor);
    const int square = (token[3] - '1') + 4 * (token[2] - 'A') + 16 * (token[1] - '1');

    // 6. The occupant fields of the square are written by the placement below; writing them
    // here first would make the placement take its own square for an occupied one.
    PieceRecord& piece = pieceTable[side][index];
    piece.square = OffBoard;
    piece.previousSquare = OffBoard;
    piece.offBoard = 0;
    piece.side = static_cast<std::uint8_t>(side);
    piece.index = static_cast<std::uint8_t>(index);
    piece.mode = ModeHorizontal;
    piece.mobility = 0;
    piece.protectionBonus = 0;
    for (std::uint32_t& reply : piece.replyTable) reply = EmptyReply;
    std::memset(piece.targets, StatusEmpty, TargetCapacity - 1);
    piece.targets[TargetCapacity - 1] = EndOfList;
    std::memset(piece.statuses, static_cast<std::uint8_t>(StatusShadowed), TargetCapacity);

    // 7. The piece's letter and value.
    const int value = placedValue(letter);
    if (value == 0) return skipBlanks(cursor);
    piece.letter = letter;
    piece.value = value;
    setPieceRoutines(piece, letter);
    if (letter == 'Q' || letter == 'R') piece.mode = mode;

    // 8. Set it on its square.
    makeMove(piece, square, RecordNothing, EndOfList, NotPromoted);

    // 9. On to the next entry.
    return skipBlanks(cursor);
}

void Game::fillCapturedPieces(int side) {
    PieceRecord* pieces = pieceTable[side];
    int present = 0;
    int next = 0; // past the last filled record, so a filled record is never overwritten
    int kindCounts[std::size(CapturedKinds)] = {};
    for (int k = 0; k < PiecesPerSide; ++k) {
        if (pieces[k].value == 0) continue;
        ++present;
        next = k + 1;
        for (std::size_t kind = 0; kind < std::size(CapturedKinds); ++kind)
            if (pieces[k].letter == CapturedKinds[kind].letter) ++kindCounts[kind];
    }
    if (next < present) next = present;

    auto append = [&](char letter, int value) {
        PieceRecord& piece = pieces[next++];
        piece.offBoard = 1;
        piece.letter = letter;
        piece.value = value;
        piece.square = OffBoard;
        piece.side = static_cast<std::uint8_t>(side);
        piece.index = static_cast<std::uint8_t>(&piece - pieces);
        piece.mode = ModeHorizontal;
    };
    for (std::size_t kind = 0; kind < std::size(CapturedKinds); ++kind)
        for (int n = kindCounts[kind]; n < CapturedKinds[kind].count && next < PiecesPerSide; ++n)
            append(CapturedKinds[kind].letter, CapturedKinds[kind].value);
    for (int n = 0; n < PawnsPerSide && next < PiecesPerSide; ++n) append('P', CapturedPawnValue);
}

const char* Game::formatPositionText() {
    int length = 0;
    currentPositionText[0] = '\0';
    // 1. Each side's pieces.
    for (int side = White; side <= Black; ++side) {
        if (side == Black) appendText(currentPositionText, PositionTextCapacity, length, "\n");
        for (const PieceRecord& piece : pieceTable[side]) {
            if (piece.value == 0) break;
            if (piece.offBoard) continue;
            appendText(currentPositionText, PositionTextCapacity, length, pieceText(piece));
            appendText(currentPositionText, PositionTextCapacity, length, " ");
        }
    }
    // 2. The side to move when it is Black.
    if (sideToMove == Black) appendText(currentPositionText, PositionTextCapacity, length, " f");
    return currentPositionText;
}

namespace {

bool isPieceLetter(char c) {
    return std::strchr("KQRBNPkqrbnp", c) != nullptr && c != '\0';
}

// True when a token is a piece token; gives the piece it places (letter upper case).
bool readPieceToken(const std::string& token, int side, PlacedPiece& piece) {
    std::size_t at = 0;
    std::uint8_t mode = ModeHorizontal;
    if (token.size() == 5 && (token[0] == '|' || token[0] == '_')) {
        at = 1;
        mode = token[0] == '|' ? ModeSide : ModeFrontal;
    }
    if (token.size() != at + 4) return false;
    const char letter = token[at];
    const char level = token[at + 1];
    const char column = static_cast<char>(token[at + 2] | 0x20); // either case
    const char row = token[at + 3];
    if (!isPieceLetter(letter) || level < '1' || level > '4' || column < 'a' || column > 'd' ||
        row < '1' || row > '4')
        return false;
    piece.letter = static_cast<char>(letter & ~0x20); // upper case
    piece.side = static_cast<std::uint8_t>(side);
    piece.square = static_cast<std::uint8_t>(squareAt(level - '1', column - 'a', row - '1'));
    // The reader gives a mode to rooks and queens only.
    piece.mode = piece.letter == 'R' || piece.letter == 'Q' ? mode : ModeHorizontal;
    return true;
}

const char* sideName(int side) {
    return side == White ? "White" : "Black";
}

} // namespace

std::string quotedForError(std::string_view text) {
    std::string shown;
    std::size_t used = 0;
    for (; used < text.size(); ++used) {
        const unsigned char c = static_cast<unsigned char>(text[used]);
        char written[5] = {static_cast<char>(c), '\0'};
        if (c < 0x20 || c >= 0x7F) std::snprintf(written, sizeof written, "\\x%02X", c);
        if (shown.size() + std::strlen(written) > QuotedTextLimit) break;
        shown += written;
    }
    return "\"" + shown + (used < text.size() ? "...\"" : "\"");
}

std::optional<std::string> validatePositionText(const std::string& text, int sideToMoveIfUnmarked) {
    if (text.size() >= PendingPositionCapacity)
        return "position text longer than " + std::to_string(PendingPositionCapacity - 1) +
               " characters";

    // Split into lines the way the reader does: a line feed, a carriage return or a carriage
    // return and line feed pair ends a line.
    std::string lines[2];
    std::size_t at = 0;
    for (int line = 0; line < 2 && at < text.size(); ++line) {
        while (at < text.size() && text[at] != '\n' && text[at] != '\r') lines[line] += text[at++];
        if (at < text.size() && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        if (at < text.size()) ++at;
    }
    for (; at < text.size(); ++at)
        if (text[at] != ' ' && text[at] != '\n' && text[at] != '\r')
            return "text after Black's line: " + quotedForError(text.substr(at, 12));

    bool occupied[SquareCount] = {};
    PlacedPiece pieces[SideCount * PiecesPerSide];
    std::string tokens[SideCount * PiecesPerSide];
    int pieceCount = 0;
    int kingAt[SideCount] = {-1, -1};
    bool blackMarked = false;
    for (int side = White; side <= Black; ++side) {
        const char* name = side == White ? "White's" : "Black's";
        const int limit = side == White ? WhitePositionLimit : BlackPositionLimit;
        int positions = 0;
        std::string emptyPosition; // the first marker that took a position on this line
        const std::string& line = lines[side];
        std::size_t cursor = 0;
        while (cursor < line.size()) {
            if (line[cursor] == ' ') {
                ++cursor;
                continue;
            }
            std::size_t end = line.find(' ', cursor);
            if (end == std::string::npos) end = line.size();
            const std::string token = line.substr(cursor, end - cursor);
            cursor = end;
            if (token == "s" || token == "S") continue; // takes no position
            if (++positions > limit)
                return std::string("more than ") + std::to_string(limit) + " tokens on " + name +
                       " line at " + quotedForError(token);
            if (token == "f" || token == "F") {
                if (emptyPosition.empty()) emptyPosition = token;
                blackMarked = true;
                continue;
            }
            PlacedPiece piece{};
            if (token.find('\0') != std::string::npos || !readPieceToken(token, side, piece))
                return "bad token " + quotedForError(token) + " on " + name + " line";
            if (!emptyPosition.empty())
                return "marker " + quotedForError(emptyPosition) + " before the piece " +
                       quotedForError(token) + " on " + name + " line";
            if (positions > PiecesPerSide)
                return std::string("more than 16 pieces on ") + name + " line at " +
                       quotedForError(token);
            if (occupied[piece.square])
                return "two pieces on the square of " + quotedForError(token);
            occupied[piece.square] = true;
            if (piece.letter == 'K') {
                if (kingAt[side] >= 0)
                    return std::string("second king ") + quotedForError(token) + " on " + name +
                           " line";
                kingAt[side] = pieceCount;
            }
            // A pawn reaching that square becomes a queen before it stands there.
            if (piece.letter == 'P' && isPromotionSquare(side, piece.square))
                return std::string(sideName(side)) + "'s pawn " + quotedForError(token) +
                       " stands where it would have been promoted";
            pieces[pieceCount] = piece;
            tokens[pieceCount++] = token;
        }
        if (kingAt[side] < 0) return std::string("no king on ") + name + " line";
    }

    // The side that has just moved cannot have left its king attacked; kings side by side are
    // a case of it. Decided from the tokens alone: a game may be running meanwhile.
    const int toMove = blackMarked || sideToMoveIfUnmarked == Black ? Black : White;
    const int moved = toMove ^ 1;
    const int king = kingAt[moved];
    const int checker = firstAttackerOf(std::span<const PlacedPiece>(pieces, pieceCount), toMove,
                                        pieces[king].square);
    if (checker >= 0)
        return std::string(sideName(moved)) + "'s king " + quotedForError(tokens[king]) +
               " is in check from " + quotedForError(tokens[checker]) + " while " +
               sideName(toMove) + " is to move";
    return std::nullopt;
}

std::optional<std::string> Game::setPendingPosition(const std::string& text,
                                                    int sideToMoveIfUnmarked) {
    if (text.empty()) {
        pendingPositionText[0] = '\0';
        return std::nullopt;
    }
    if (auto error = validatePositionText(text, sideToMoveIfUnmarked)) return error;
    if (text.size() >= PendingPositionCapacity) return "the position text is too long";
    std::memcpy(pendingPositionText, text.c_str(), text.size() + 1);
    return std::nullopt;
}

} // namespace trivane

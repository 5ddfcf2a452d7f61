/*
 * Copies the live game into the data the user interface shows. refreshDisplaySnapshot is the
 * entry: it builds picture codes and finds the checking piece from the live position, publishes
 * them with the new half-moves in one displayMutex block, redraws the images and then has
 * buildLegalTargets work out legal squares and pins by trial moves and publish those in a second
 * block. collectPieceTargets later answers clicks from the published tables, so it does not read
 * the piece records that trial moves change.
 */
#include "game/snapshot.h"
#include "game/game.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "board/legality.h"
#include "board/makemove.h"
#include "game/flags.h"
#include "game/notation.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/playmove.h"

namespace trivane {

namespace {

struct CapturedEntry {
    std::uint8_t code;
    std::int32_t key;
};

// The mode picks the letter and the side its case: a queen in ModeSide becomes 'M', and 'm' for
// Black. Letters other than 'Q' and 'R' ignore the mode.
char displayLetterOf(char letter, std::uint8_t mode, int side) {
    char shown = letter;
    if (letter == 'Q') shown = mode == ModeFrontal ? 'O' : mode == ModeSide ? 'M' : 'Q';
    if (letter == 'R') shown = mode == ModeFrontal ? 'S' : mode == ModeSide ? 'T' : 'R';
    return side == Black ? static_cast<char>(std::tolower(static_cast<unsigned char>(shown)))
                         : shown;
}

} // namespace

// Publishes the half-moves played since the last refresh, each with the position it led to;
// the newest gets the check of the position now shown. displayMutex is held.
void Game::publishNewMoves(Square checking) {
    const int count = std::clamp<int>(historyCount, 0, HistoryCapacity);
    // After a take-back the shown count can exceed the history: with 12 shown and 10 left the loop
    // starts at 10 and publishes nothing. With 12 shown and 13 played it handles index 12 alone.
    for (int index = std::min(shownHalfMoveCount, count); index < count; ++index) {
        const PlayedMoveNote& note = playedMoveNote(index);
        ShownMove& shown = shownMoves[index];
        std::snprintf(shown.text, sizeof shown.text, "%s", squareText(note.from));
        const std::size_t used = std::strlen(shown.text);
        std::snprintf(shown.text + used, sizeof shown.text - used, "-%s", squareText(note.to));
        shown.from = note.from;
        shown.to = note.to;
        shown.marks = note.marks;
        shown.checking = NoSquare;
        if (index + 1 == count) {
            shown.checking = checking;
            if (checking < SquareCount && checkmated)
                shown.marks =
                    static_cast<std::uint8_t>((shown.marks & ~ShownCheck) | ShownCheckmate);
            else if (checking < SquareCount)
                shown.marks |= ShownCheck;
        }
        shown.pictureBoard = note.pictureBoard;
        shown.capturedList = note.capturedList;
    }
    shownFirstSide = historyFirstSide;
}

namespace {

bool isListed(const std::uint8_t* list, int square) {
    for (int k = 0; k < TargetCapacity && list[k] < LegalCodeFirst; ++k)
        if (list[k] == square) return true;
    return false;
}

} // namespace

// The square of the piece that pins `piece` to its king: a move the piece may not make, tried,
// exposes the king to it. NoSquare when the piece is not pinned or its king is in check.
Square Game::pinnerOf(PieceRecord& piece, const std::uint8_t* legal) {
    // A king already in check could show an attacker after a trial move that has nothing to do
    // with a pin, so that case is left out.
    const PieceRecord* king = kingOf(piece.side);
    if (piece.letter == 'K' || piece.offBoard || king == nullptr || king->offBoard ||
        !isSquareSafe(piece.side, king->square))
        return NoSquare;
    for (int k = 0; piece.targets[k] != EndOfList; ++k) {
        const int target = piece.targets[k];
        // A target in the legal list leaves the king safe, so only the refused ones are worth a
        // trial.
        if (piece.statuses[k] <= StatusNone || isListed(legal, target)) continue;
        // Read before makeMove, because undoLineMove needs the mode the piece had.
        const std::uint8_t mode = piece.mode;
        makeMove(piece, target, RecordOnLine, piece.square, NotPromoted);
        Square pinner = NoSquare;
        // The marks on the king's square are indexed like the other side's piece table, so the
        // index of an attacking mark gives the pinner. The expression side ^ 1 relies on the sides
        // being 0 and 1.
        const std::uint8_t* marks = squareTable[king->square].marks[piece.side ^ 1];
        for (int i = 0; i < PiecesPerSide && pinner == NoSquare; ++i)
            if (marks[i] & AttackBits) pinner = pieceTable[piece.side ^ 1][i].square;
        // Undone before the result is looked at, so that the early return and the next round both
        // find the position as it was.
        undoLineMove(piece, mode, false);
        if (pinner != NoSquare) return pinner;
    }
    return NoSquare;
}

std::uint8_t pictureCodeFor(const PieceRecord& piece, bool withMode) {
    std::uint8_t code = pictureKindOf(piece.letter);
    if (code == NoPicture) return NoPicture;
    if (withMode && (piece.letter == 'R' || piece.letter == 'Q')) {
        if (piece.mode == ModeFrontal) code |= PictureFrontalMode;
        if (piece.mode == ModeSide) code |= PictureSideMode;
    }
    if (piece.side == Black) code |= PictureBlack;
    return code;
}

void Game::buildLegalTargets() {
    // Trial moves change the position while the lists are built, so every list is finished
    // first and only then copied in for the user interface, all at once.
    computeLegalTargets(tables);
    std::array<Square, SquareCount> pins;
    pins.fill(NoSquare);
    for (int side = 0; side < SideCount; ++side) {
        for (int index = 0; index < PiecesPerSide && tables.pieces[side][index].inUse; ++index) {
            PieceRecord& piece = pieceTable[side][index];
            const Square pinner = pinnerOf(piece, tables.lists[side][index]);
            if (pinner != NoSquare && piece.square < SquareCount) pins[piece.square] = pinner;
        }
    }

    // Taken only after the trial moves, so that the user-interface thread does not wait for them.
    std::lock_guard lock(displayMutex);
    pinningSquares = pins;
    shownTables = tables;
    for (int side = 0; side < SideCount; ++side) {
        for (int index = 0; index < PiecesPerSide; ++index) {
            if (!tables.pieces[side][index].inUse) break;
            PieceRecord& piece = pieceTable[side][index];
            piece.shownSquare = tables.shown[side][index];
            std::memcpy(piece.legalTargets, tables.lists[side][index], TargetCapacity);
        }
    }
}

void Game::buildPictureCodes(std::array<std::uint8_t, SquareCount>& board,
                             std::array<std::uint8_t, CapturedListCapacity>& capturedCodes) {
    board.fill(NoPicture);
    CapturedEntry captured[SideCount * PiecesPerSide];
    int capturedCount = 0;
    for (int side = 0; side < SideCount; ++side) {
        for (const PieceRecord& piece : pieceTable[side]) {
            // A value of 0 marks the first unused record; captured pieces keep their value and are
            // told apart by offBoard.
            if (piece.value == 0) break;
            if (piece.offBoard) {
                // With equal values v the knight's key is v + 1 and the bishop's v, which settles
                // their order in the sort below.
                const std::int32_t key = piece.value + (piece.letter == 'N' ? 1 : 0);
                captured[capturedCount++] = {pictureCodeFor(piece, false), key};
            } else if (piece.square < SquareCount) {
                board[piece.square] = pictureCodeFor(piece, true);
            }
        }
    }
    // Most valuable first; a knight goes before a bishop of the same value.
    std::stable_sort(captured, captured + capturedCount,
                     [](const CapturedEntry& a, const CapturedEntry& b) { return a.key > b.key; });
    for (int i = 0; i < capturedCount; ++i) capturedCodes[i] = captured[i].code;
    // NoPicture ends the list, so the array needs one entry more than there are captured pieces.
    // refreshDisplaySnapshot passes the array unfilled, and what follows the end mark means
    // nothing.
    capturedCodes[capturedCount] = NoPicture;
}

void Game::refreshDisplaySnapshot() {
    paceDemonstration();

    std::array<std::uint8_t, SquareCount> board;
    std::array<std::uint8_t, CapturedListCapacity> captured;
    buildPictureCodes(board, captured);
    const Square checking = static_cast<Square>(findCheckingPiece());

    {
        // One lock covers all of these, so that a reader does not see the new board with the old
        // move list or side to move.
        std::lock_guard lock(displayMutex);
        pictureBoard = board;
        capturedList = captured;
        shownCheckingSquare = checking;
        formatPositionText();
        publishNewMoves(checking);
        // Updated only after publishNewMoves, which takes the old count as the index of the first
        // move to publish.
        shownHalfMoveCount = historyCount;
        shownSideToMove = sideToMove;
    }

    redrawBoardImages();
    buildLegalTargets();
}

// Reads only what buildLegalTargets left for the user interface; the user-interface thread
// holds displayMutex around the call.
int Game::collectPieceTargets(int square, bool collect, bool accumulate, PieceTargetsInfo* info) {
    if (square < 0 || square >= SquareCount) return TargetsNoPiece;
    int side = -1, index = 0;
    for (int s = 0; s < SideCount && side < 0; ++s) {
        for (int i = 0; i < PiecesPerSide && shownTables.pieces[s][i].inUse; ++i) {
            if (shownTables.shown[s][i] == square) {
                side = s, index = i;
                break;
            }
        }
    }
    if (side < 0) return TargetsNoPiece;
    const ShownPiece* shownPiece = &shownTables.pieces[side][index];

    const char letter = displayLetterOf(shownPiece->letter, shownPiece->mode, side);
    // The case tells whether the piece's side is to move, not its colour: a White queen in
    // ModeHorizontal clicked on Black's turn gives 'q', while info keeps 'Q'.
    const char resultLetter =
        side == sideToMove ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))
                           : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (info != nullptr) {
        info->displayLetter = letter;
        info->castlingHint = false;
    }

    if (!accumulate) targetCount = 0;
    const std::uint8_t* list = shownTables.lists[side][index];
    if (list[0] == LegalBlocked) return TargetsBlocked;

    int k = 0;
    for (; list[k] < LegalCodeFirst && k < TargetCapacity - 1; ++k) {
        const int destination = list[k];
        if (destination & LegalCaptureSquareFlag) continue;
        if (shownPiece->letter == 'P' && info != nullptr) {
            // A White pawn sets the hint when a target lies on level 0 and the pawn stands higher,
            // as from level 1 to 0; Black mirrors this at the top level.
            const int level = levelOf(destination);
            const int ownLevel = levelOf(square);
            if ((side == White && level == 0 && level < ownLevel) ||
                (side == Black && level == LevelCount - 1 && level > ownLevel))
                info->castlingHint = true;
        }
        // Without collect the question is just whether a move exists: 1 at the first target, or 0
        // after the loop when there is none.
        if (!collect) return 1;
        bool present = false;
        if (accumulate)
            for (int i = 0; i < targetCount && !present; ++i)
                present = targetList[i] == destination;
        // Accumulating several pieces can meet more squares than the list holds.
        if (!present && targetCount < SquareCount)
            targetList[targetCount++] = static_cast<std::uint8_t>(destination);
    }
    if (!collect) return 0;

    const std::uint8_t code = list[k];
    if (code == LegalBlocked) return TargetsBlocked;
    if (code == LegalAllRefused) return TargetsExposesKing;
    // Squares found take precedence over an in-check code, so a piece that can answer the check
    // returns its letter. With accumulate the squares of earlier pieces count too.
    if (targetCount != 0) return static_cast<unsigned char>(resultLetter);
    if (code == LegalInCheck)
        return shownPiece->letter == 'K' ? TargetsKingCannotEscape : TargetsCannotHelp;
    return static_cast<unsigned char>(resultLetter);
}

} // namespace trivane

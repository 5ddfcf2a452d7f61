#include "game/playmove.h"
#include "game/game.h"

#include <algorithm>
#include <mutex>

#include "board/generators.h"
#include "board/history.h"
#include "board/legality.h"
#include "board/makemove.h"
#include "game/flags.h"
#include "game/outlets.h"
#include "game/snapshot.h"
#include "game/translatable.h"

namespace trivane {

// The marks of a move known before it is made: capture, promotion, the pawns' own moves.
std::uint8_t Game::marksBefore(PieceRecord& piece, int to) {
    std::uint8_t marks = 0;
    const PieceRecord* taken = pieceOn(static_cast<Square>(to));
    if (taken != nullptr && taken->side != piece.side) marks |= ShownCapture;
    if (piece.letter != 'P') return marks;
    std::uint8_t code;
    if (checkPromotion(piece, to, code, true) != 0) marks |= ShownPromotion;
    // A pawn's ordinary moves change its row; castling and the special move keep it.
    if (rowOf(to) == rowOf(piece.square)) {
        const bool straightDown =
            levelOf(to) + 1 == levelOf(piece.square) && columnOf(to) == columnOf(piece.square);
        marks |= piece.side == Black && straightDown ? ShownSpecialMove : ShownPawnCastling;
    }
    return marks;
}

void Game::playTurnMove(PieceRecord& piece, int to, bool byComputer) {
    const int index = historyCount;
    const Square from = piece.square;
    const int side = piece.side;
    std::uint8_t marks = marksBefore(piece, to);
    if (byComputer) marks |= ShownByComputer;
    recordHistory(piece, piece.square, to);
    makeRuledMove(piece, to, RecordPlayed);
    if (index < 0 || index >= HistoryCapacity) return;
    {
        // What was shown from this half-move on belongs to another game (a set-up that plays
        // an opened record's moves follows a longer game): it is published anew.
        std::lock_guard lock(displayMutex);
        shownHalfMoveCount = std::min(shownHalfMoveCount, index);
    }
    PlayedMoveNote& note = playedNotes[index];
    const PieceRecord* king = kingOf(side ^ 1);
    if (king != nullptr && !king->offBoard && !isSquareSafe(side ^ 1, king->square))
        marks |= ShownCheck;
    note.from = from;
    note.to = static_cast<Square>(to);
    note.marks = marks;
    buildPictureCodes(note.pictureBoard, note.capturedList);
}

const PlayedMoveNote& Game::playedMoveNote(int index) {
    return playedNotes[index];
}

void Game::takeBackMove() {
    PoppedMove move;
    if (!popHistory(move)) {
        showMessage(QT_TRANSLATE_NOOP("Game", "Cannot take any more moves back."));
        return;
    }
    PieceRecord& mover = *move.mover;
    mover.mode = move.mode;
    makeMove(mover, move.from, RecordNothing, mover.square, NotPromoted);
    // The last-move marks show the take-back: the piece went from `to` back to `from`.
    shownMoveFrom = static_cast<std::uint8_t>(move.to);
    shownMoveTo = static_cast<std::uint8_t>(move.from);
    if (move.promoted) demoteToPawn(mover);
    if (move.captured != nullptr) {
        move.captured->square = OffBoard;
        makeMove(*move.captured, move.to, RecordNothing, EndOfList, NotPromoted);
    }
    previousCheckingSquare = checkingSquare;
    checkingSquare = static_cast<std::uint8_t>(findCheckingPiece());
    regenerateAll();
    refreshDisplaySnapshot();
    showMessage("");
}

} // namespace trivane

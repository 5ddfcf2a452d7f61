#include "game/playmove.h"

#include "board/generators.h"
#include "board/history.h"
#include "board/legality.h"
#include "board/makemove.h"
#include "game/flags.h"
#include "game/outlets.h"
#include "game/snapshot.h"
#include "game/translatable.h"

namespace trivane {

void playTurnMove(PieceRecord& piece, int to) {
    recordHistory(piece, piece.square, to);
    makeRuledMove(piece, to, RecordPlayed);
}

void takeBackMove() {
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

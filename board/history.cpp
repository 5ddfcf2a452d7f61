#include "board/history.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "board/flags.h"
#include "board/generators.h"
#include "board/legality.h"
#include "board/makemove.h"
#include "board/outlets.h"
#include "dialogs/debuglog.h"
#include "game/notation.h"

namespace trivane {

bool demonstrationPacing = true;

std::array<std::uint8_t, SquareCount> pictureBoard = [] {
    std::array<std::uint8_t, SquareCount> empty;
    empty.fill(EndOfList);
    return empty;
}();
std::array<std::uint8_t, CapturedListCapacity> capturedList = [] {
    std::array<std::uint8_t, CapturedListCapacity> empty;
    empty.fill(EndOfList);
    return empty;
}();
char currentPositionText[PositionTextCapacity];
std::mutex displayMutex;

namespace {

// History entry bytes.
constexpr std::uint8_t MoverIndexMask = 0x0F;
constexpr int CapturedIndexShift = 4;
constexpr std::uint8_t HistorySquareMask = 0x3F;
constexpr int ModeShift = 6;
constexpr std::uint8_t PromotedBit = 0x40;
constexpr std::uint8_t CapturedBit = 0x80;

// Picture codes: sprite kind in bits 0..3, mode and colour bits above.
constexpr std::uint8_t PictureFrontal = 16;
constexpr std::uint8_t PictureSide = 32;
constexpr std::uint8_t PictureBlack = 64;

// Demonstration games keep successive refreshes this many whole seconds apart.
constexpr std::int64_t PacingSeconds = 3;

std::int64_t wholeSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Whole second of the previous refresh; far enough back that the first never waits.
std::int64_t previousRefreshSecond = -PacingSeconds;

void paceDemonstration() {
    const bool humanPlays = whiteIsHuman || blackIsHuman;
    if (demonstrationPacing && !humanPlays) {
        // A quit request (a new game being started) ends the wait at once.
        for (std::int64_t now = wholeSeconds();
             now - previousRefreshSecond < PacingSeconds && !quitRequest; now = wholeSeconds()) {
            using namespace std::chrono;
            const auto due =
                system_clock::time_point(seconds(previousRefreshSecond + PacingSeconds));
            const auto left = duration_cast<milliseconds>(due - system_clock::now());
            // Tested under the wake lock, so a quit written just before the wait still ends it.
            waitForFlags(std::max(left, milliseconds(1)), [] { return quitRequest != 0; });
        }
    }
    previousRefreshSecond = wholeSeconds();
}

struct CapturedEntry {
    std::uint8_t code;
    std::int32_t key;
};

} // namespace

void restartDemonstrationPacing() {
    previousRefreshSecond = -PacingSeconds;
}

std::uint8_t pictureCodeFor(const PieceRecord& piece, bool withMode) {
    std::uint8_t code = 0;
    switch (piece.letter) {
    case 'P':
        code = 0;
        break;
    case 'K':
        code = 1;
        break;
    case 'B':
        code = 2;
        break;
    case 'R':
        code = 3;
        break;
    case 'Q':
        code = 6;
        break;
    case 'N':
        code = 7;
        break;
    default:
        return EndOfList;
    }
    if (withMode && (piece.letter == 'R' || piece.letter == 'Q')) {
        if (piece.mode == ModeFrontal) code |= PictureFrontal;
        if (piece.mode == ModeSide) code |= PictureSide;
    }
    if (piece.side == Black) code |= PictureBlack;
    return code;
}

void recordHistory(PieceRecord& piece, int from, int to) {
    if (historyCount >= HistoryCapacity) {
        // The game loop ends the game long before; never write past the history.
        debugPrintf("%s %ld \n", "history full", static_cast<long>(makeMoveCount));
        return;
    }
    HistoryEntry& entry = moveHistory[historyCount];
    std::uint8_t code = 0;
    const bool promotes = piece.letter == 'P' && checkPromotion(piece, to, code, true);
    entry.bytes[2] =
        static_cast<std::uint8_t>((to & HistorySquareMask) | (promotes ? PromotedBit : 0));
    entry.bytes[0] = static_cast<std::uint8_t>(piece.index & MoverIndexMask);
    const SquareEntry& target = squareTable[to & HistorySquareMask];
    if (target.occupantIndex != NoOccupant) {
        entry.bytes[0] |= static_cast<std::uint8_t>(target.occupantIndex << CapturedIndexShift);
        entry.bytes[2] |= CapturedBit;
    }
    entry.bytes[1] =
        static_cast<std::uint8_t>((from & HistorySquareMask) | (piece.mode << ModeShift));
    if (historyCount == 0) historyFirstSide = sideToMove;
    ++historyCount;
    refreshRecentMoves();
}

bool popHistory(PoppedMove& move) {
    if (historyCount == 0) return false;
    --historyCount;
    const int k = historyCount;
    const HistoryEntry& entry = moveHistory[k];
    const int side = (k & 1) ? historyFirstSide ^ 1 : historyFirstSide;
    move.mover = &pieceTable[side][entry.bytes[0] & MoverIndexMask];
    move.to = entry.bytes[2] & HistorySquareMask;
    move.from = entry.bytes[1] & HistorySquareMask;
    move.mode = static_cast<std::uint8_t>(entry.bytes[1] >> ModeShift);
    move.promoted = (entry.bytes[2] & PromotedBit) != 0;
    move.captured = (entry.bytes[2] & CapturedBit)
                        ? &pieceTable[side ^ 1][entry.bytes[0] >> CapturedIndexShift]
                        : nullptr;
    refreshRecentMoves();
    return true;
}

void takeBackMove() {
    PoppedMove move;
    if (!popHistory(move)) {
        showMessage("Cannot take any more moves back.");
        return;
    }
    PieceRecord& mover = *move.mover;
    mover.mode = move.mode;
    makeMove(mover, move.from, RecordNothing, mover.square, 0);
    // The last-move marks show the take-back: the piece went from `to` back to `from`.
    enteredFrom = static_cast<std::uint8_t>(move.to);
    enteredTo = static_cast<std::uint8_t>(move.from);
    if (move.promoted) demoteToPawn(mover);
    if (move.captured != nullptr) {
        move.captured->square = OffBoard;
        makeMove(*move.captured, move.to, RecordNothing, EndOfList, 0);
    }
    previousCheckingSquare = checkingSquare;
    checkingSquare = static_cast<std::uint8_t>(findCheckingPiece());
    regenerateAll();
    refreshDisplaySnapshot();
    showMessage("");
}

void refreshDisplaySnapshot() {
    paceDemonstration();

    std::array<std::uint8_t, SquareCount> board;
    board.fill(EndOfList);
    CapturedEntry captured[SideCount * PiecesPerSide];
    int capturedCount = 0;
    for (int side = 0; side < SideCount; ++side) {
        for (const PieceRecord& piece : pieceTable[side]) {
            if (piece.value == 0) break;
            if (piece.offBoard) {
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

    {
        std::lock_guard lock(displayMutex);
        pictureBoard = board;
        for (int i = 0; i < capturedCount; ++i) capturedList[i] = captured[i].code;
        capturedList[capturedCount] = EndOfList;
        formatPositionText();
    }

    redrawBoardImages();
    buildLegalTargets();
}

} // namespace trivane

#include "game/setup.h"
#include "game/game.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include "board/legality.h"
#include "board/makemove.h"
#include "board/position.h"
#include "game/flags.h"
#include "game/gamerecord.h"
#include "game/notation.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/snapshot.h"
#include "search/evaluate.h"
#include "search/positiontable.h"
#include "search/records.h"
#include "search/root.h"
#include "search/turnstate.h"

namespace trivane {

namespace {

// Memory that must be free beyond the tables for the program to run.
constexpr std::size_t HeadroomBytes = 32776;

} // namespace

int Game::allocateEngineTables() {
    if (tablesAllocated) return 0;
    // 1, 2, 4. The noise table, move stack, square table, good paths, history, piece records
    // and reach tables are fixed tables with static storage.
    // 3, 5. What is left must still hold the headroom block.
    bool outOfMemory = false;
    {
        std::unique_ptr<char[]> headroom(new (std::nothrow) char[HeadroomBytes]);
        outOfMemory = headroom == nullptr;
    }
    // 6. Marked as allocated only when everything is there, so that a later game tries again
    // rather than search without a position table.
    if (!outOfMemory && !positionTableAllocation(*this)) outOfMemory = true;
    // 7. No memory for the position table: the game cannot start.
    if (outOfMemory) {
        showErrorBox(OutOfMemoryText, OutOfMemoryCaption);
        return 1;
    }
    tablesAllocated = true;
    return 0;
}

int Game::setUpGame() {
    // 1. The game's noise seed.
    noiseSeed = gameNoiseSeed;
    // The last root move's noise stays in the score until a search takes up a root move; a
    // new game starts without it, so that its first search does not depend on the last game.
    rootMoveNoise = 0;
    takeBackRequest = 0;
    stopRequest = 0;
    computerMoveRequest = 0;

    // 2. The set-up counts as finished, so that nobody waits for a game that cannot start.
    if (allocateEngineTables() != 0) {
        setFlag(setUpFinished, 1);
        return 1;
    }

    // 3, 4. The rook reach sets come from the real generator, which writes marks.
    resetSquareTable();
    buildReachTables();
    resetSquareTable();

    // 5. Empty totals, root results, recent moves and squares.
    for (SideTotals& totals : sideTotals) totals = SideTotals{};
    ResetRootResults();
    for (GameLineEntry& recent : recentMoves) recent.moverIndex = NoOccupant;
    occupancy.fill(0);
    for (KindSets& sets : kindSets) sets = KindSets{};

    // 6. Pawn values are computed while pieces are placed, so the position must not depend
    // on the phase of the game before it.
    specialMovesCap = 10;
    gamePhase = 0;
    pawnProtectionBonus = 48;

    // 7. The pending position, or the start position.
    char text[PendingPositionCapacity];
    if (pendingPositionText[0] != '\0')
        std::memcpy(text, pendingPositionText, sizeof text);
    else
        std::strncpy(text, knightsInside ? KnightsInsidePosition : BishopsInsidePosition,
                     sizeof text);
    text[sizeof text - 1] = '\0';
    parsePositionText(text);
    pendingPositionText[0] = '\0';

    // 8. The kings.
    findKings();

    // 9. searchBuffer is a fixed table; 10.
    specialMovesMade = 0;

    // 11. The derived state.
    refreshDerivedState();

    // 12. An empty history that starts with the side to move.
    historyCount = 0;
    historyFirstSide = sideToMove;
    // The position before the first move, for the game's record; a game opened from a record
    // then goes on after the record's moves.
    {
        std::lock_guard lock(displayMutex);
        std::memcpy(startPositionText, formatPositionText(), sizeof startPositionText);
    }
    playPendingRecordMoves();

    // 13. The window waits for this set-up, so its pictures never wait for the pacing of the
    // game before.
    restartDemonstrationPacing();
    refreshDisplaySnapshot();

    // 14. The set-up is done.
    setFlag(setUpFinished, 1);
    return 0;
}

void Game::refreshDerivedState() {
    ResetRootResults();
    ply1Reply = InitialPly1Reply;
    gameLineTop = -1;
    resetReplyTables();
    ClearGoodPaths();
    ResetLastLine();
    updateGamePhase();
    regenerateAll();
    nextReplaySlot = 1;
}

bool standardTableAllocation(Search& search) {
    return search.AllocatePositionTable();
}

} // namespace trivane

#include "game/setup.h"

#include <cstring>

#include "board/flags.h"
#include "board/history.h"
#include "board/legality.h"
#include "board/makemove.h"
#include "board/position.h"
#include "game/notation.h"
#include "search/records.h"
#include "search/turnstate.h"

namespace trivane {

std::int32_t noiseSeed;
std::uint8_t knightsInside = 1;

namespace {
bool tablesAllocated = false;
}

int allocateEngineTables() {
    if (tablesAllocated) return 0;
    // The engine's tables are fixed arrays with static storage; nothing can fail here yet.
    tablesAllocated = true;
    return 0;
}

int setUpGame() {
    // 1.
    noiseSeed = 0;
    takeBackRequest = 0;
    stopRequest = 0;
    computerMoveRequest = 0;

    // 2.
    if (allocateEngineTables() != 0) return 1;

    // 3, 4. The rook reach sets come from the real generator, which writes marks.
    resetSquareTable();
    buildReachTables();
    resetSquareTable();

    // 5.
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

    // 7.
    char text[PendingPositionCapacity];
    if (pendingPositionText[0] != '\0')
        std::memcpy(text, pendingPositionText, sizeof text);
    else
        std::strncpy(text, knightsInside ? KnightsInsidePosition : BishopsInsidePosition,
                     sizeof text);
    text[sizeof text - 1] = '\0';
    parsePositionText(text);
    pendingPositionText[0] = '\0';

    // 8.
    findKings();

    // 9. searchBuffer is a fixed table; 10.
    specialMovesMade = 0;

    // 11.
    refreshDerivedState();

    // 12.
    historyCount = 0;
    historyFirstSide = sideToMove;

    // 13.
    refreshDisplaySnapshot();

    // 14.
    setUpFinished = 1;
    notifyFlagChanged();
    return 0;
}

void refreshDerivedState() {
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

} // namespace trivane

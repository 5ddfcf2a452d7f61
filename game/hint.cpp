#include "game/hint.h"
#include "game/game.h"

#include <mutex>

#include "board/position.h"
#include "game/gamethread.h"
#include "game/outlets.h"
#include "game/snapshot.h"
#include "search/limits.h"
#include "search/think.h"
#include "search/turnstate.h"

namespace trivane {

void Game::clearShownHint() {
    std::lock_guard lock(displayMutex);
    hintFrom = NoSquare;
    hintTo = NoSquare;
}

// The root search of the hint: a cancel that came before the search cleared the move-now
// request stops it at once.
RootSearchResult Game::hintRoot(std::int32_t rootBound) {
    {
        std::lock_guard lock(hintMutex);
        if (cancelled) moveNowRequest = 1;
    }
    return rootSearchRoutine(*this, rootBound);
}

bool Game::humanSide(int side) {
    return (side == White ? whiteIsHuman : blackIsHuman) != 0;
}

void Game::requestHint() {
    {
        std::lock_guard lock(hintMutex);
        cancelled = false;
    }
    setFlag(hintRequest, 1);
}

void Game::cancelHint() {
    {
        std::lock_guard lock(hintMutex);
        cancelled = true;
        hintRequest = 0;
        if (searching) moveNowRequest = 1;
    }
    clearShownHint();
    notifyFlagChanged();
}

bool Game::hintSearching() {
    return searching != 0;
}

void Game::runHintRequest(bool gameEnded) {
    if (!hintRequest) return;
    hintRequest = 0;
    if (gameEnded || !humanSide(sideToMove) || quitRequest) return;
    {
        std::lock_guard lock(hintMutex);
        if (cancelled) return;
        setFlag(searching, 1);
    }
    clearShownHint();

    // Computer Do Move searches with the limits of the turn, the time limit's among them; the
    // hint takes no time limit, so that it is the move that search settles on.
    SearchLimits limits = searchLimits;
    limits.timeLimitSeconds = 0;
    SaveSearchState(savedState);
    const ThinkResult result =
        thinkOnce(limits, std::nullopt, [](Search& search, std::int32_t rootBound) {
            return static_cast<Game&>(search).hintRoot(rootBound);
        });
    RestoreSearchState(savedState);

    bool found = false;
    {
        std::lock_guard lock(hintMutex);
        moveNowRequest = 0;
        setFlag(searching, 0);
        found = !cancelled && !quitRequest && !result.root.outTerminal &&
                result.from < SquareCount && result.to < SquareCount;
        if (found) {
            std::lock_guard display(displayMutex);
            hintFrom = result.from;
            hintTo = result.to;
        }
    }
    if (found) announceHint(result.from, result.to);
}

} // namespace trivane

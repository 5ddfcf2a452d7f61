#include "game/hint.h"
#include "game/game.h"

#include <mutex>
#include <new>
#include <system_error>

#include "board/position.h"
#include "game/gamethread.h"
#include "game/outlets.h"
#include "game/snapshot.h"
#include "search/limits.h"
#include "search/think.h"

namespace trivane {

void Game::clearShownHint() {
    std::lock_guard lock(displayMutex);
    hintFrom = NoSquare;
    hintTo = NoSquare;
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
        // The hint's search ends at once; its engine is copied again for the next hint.
        if (searching) hintEngine->quitRequest = 1;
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
    // 1. A hint asked for again replaces the one still searched.
    endHintSearch();
    clearShownHint();

    // 2. The second engine: the game's search as it stands, noise and seed included, so that
    // the hint is the move Computer Do Move would play and the game's own seed stays as it is.
    {
        std::lock_guard lock(hintMutex);
        if (cancelled) return;
        if (!hintEngine)
            hintEngine.reset(new (std::nothrow) Search(*this));
        else
            *hintEngine = *this;
        if (!hintEngine) return;
        hintEngine->quitRequest = 0;
        hintEngine->moveNowRequest = 0;
        setFlag(searching, 1);
    }

    // 3. Computer Do Move searches with the limits of the turn, the time limit's among them; the
    // hint takes no time limit, so that it is the move that search settles on.
    SearchLimits limits = searchLimits;
    limits.timeLimitSeconds = 0;
    try {
        hintThread = std::thread([this, limits] { searchHint(limits); });
    } catch (const std::system_error&) {
        std::lock_guard lock(hintMutex);
        setFlag(searching, 0);
    }
}

void Game::searchHint(const SearchLimits& limits) {
    const ThinkResult result = hintEngine->thinkOnce(limits, std::nullopt);
    bool found = false;
    {
        std::lock_guard lock(hintMutex);
        found = !cancelled && !hintEngine->quitRequest && !result.root.outTerminal &&
                result.from < SquareCount && result.to < SquareCount;
        if (found) {
            std::lock_guard display(displayMutex);
            hintFrom = result.from;
            hintTo = result.to;
        }
        setFlag(searching, 0);
    }
    if (found) announceHint(result.from, result.to);
}

void Game::endHintSearch() {
    if (!hintThread.joinable()) return;
    {
        std::lock_guard lock(hintMutex);
        if (searching) hintEngine->quitRequest = 1;
    }
    hintThread.join();
}

} // namespace trivane

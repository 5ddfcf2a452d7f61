#include "game/pacing.h"
#include "game/game.h"

#include <algorithm>

#include "game/flags.h"
#include "search/limits.h"

namespace trivane {

namespace {

using std::chrono::milliseconds;

// A steady clock: setting the wall clock during a demonstration neither stretches nor skips it.
milliseconds steadyNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

} // namespace

void Game::flagsWait(milliseconds timeout) {
    // Tested under the wake lock, so a quit written just before the wait still ends it.
    waitForFlags(timeout, [this] { return quitRequest != 0; });
}

namespace {

constexpr std::int64_t MillisecondsPerSecond = 1000;

} // namespace

std::int64_t Game::wholeSeconds() {
    return pacingClock.now().count() / MillisecondsPerSecond;
}

PacingClock Game::realPacingClock() {
    return PacingClock{steadyNow,
                       [](Game& game, milliseconds timeout) { game.flagsWait(timeout); }};
}

void Game::setPacingClock(const PacingClock& clock) {
    pacingClock = clock;
}

void Game::paceDemonstration() {
    const bool humanPlays = whiteIsHuman || blackIsHuman;
    if (demonstrationPacing && !humanPlays) {
        // A quit request (a new game being started) ends the wait at once.
        for (std::int64_t now = wholeSeconds();
             now - previousRefreshSecond < PacingSeconds && !quitRequest; now = wholeSeconds()) {
            const milliseconds due((previousRefreshSecond + PacingSeconds) * MillisecondsPerSecond);
            const milliseconds left = due - pacingClock.now();
            pacingClock.wait(*this, std::max(left, milliseconds(1)));
        }
    }
    previousRefreshSecond = wholeSeconds();
}

void Game::restartDemonstrationPacing() {
    previousRefreshSecond = -PacingSeconds;
}

} // namespace trivane

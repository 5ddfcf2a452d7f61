#include "game/pacing.h"

#include <algorithm>

#include "game/flags.h"
#include "search/limits.h"

namespace trivane {

bool demonstrationPacing = true;

namespace {

using std::chrono::milliseconds;

// A steady clock: setting the wall clock during a demonstration neither stretches nor skips it.
milliseconds steadyNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
}

void flagsWait(milliseconds timeout) {
    // Tested under the wake lock, so a quit written just before the wait still ends it.
    waitForFlags(timeout, [] { return quitRequest != 0; });
}

PacingClock pacingClock = realPacingClock();

constexpr std::int64_t MillisecondsPerSecond = 1000;

std::int64_t wholeSeconds() {
    return pacingClock.now().count() / MillisecondsPerSecond;
}

// Whole second of the previous refresh; far enough back that the first never waits.
std::int64_t previousRefreshSecond = -PacingSeconds;

} // namespace

PacingClock realPacingClock() {
    return PacingClock{steadyNow, flagsWait};
}

void setPacingClock(const PacingClock& clock) {
    pacingClock = clock;
}

void paceDemonstration() {
    const bool humanPlays = whiteIsHuman || blackIsHuman;
    if (demonstrationPacing && !humanPlays) {
        // A quit request (a new game being started) ends the wait at once.
        for (std::int64_t now = wholeSeconds();
             now - previousRefreshSecond < PacingSeconds && !quitRequest; now = wholeSeconds()) {
            const milliseconds due((previousRefreshSecond + PacingSeconds) * MillisecondsPerSecond);
            const milliseconds left = due - pacingClock.now();
            pacingClock.wait(std::max(left, milliseconds(1)));
        }
    }
    previousRefreshSecond = wholeSeconds();
}

void restartDemonstrationPacing() {
    previousRefreshSecond = -PacingSeconds;
}

} // namespace trivane

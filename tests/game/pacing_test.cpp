// The pacing of demonstration games, on clocks the tests control: refreshes of a computer-only
// game stay three whole seconds apart, a quit request ends the wait, and a new game's set-up
// never waits for the pacing of the game before it.
#include <atomic>

#include "game/pacing.h"
#include "game/snapshot.h"
#include "gamethread_fixture.h"
#include "support/consistency.h"
#include "tests/support/engine.h"

namespace trivane::testing {
namespace {

using std::chrono::milliseconds;

// A clock that moves only when the pacing waits on it: every wait lasts its whole timeout.
struct SteppingClock {
    static inline milliseconds time{0};
    static inline int waits = 0;
    static milliseconds now() { return time; }
    static void wait(Game&, milliseconds timeout) {
        ++waits;
        time += timeout;
    }
    static void install(milliseconds start) {
        time = start;
        waits = 0;
        engine().setPacingClock({now, wait});
    }
};

class Pacing : public EngineStateTest {};

TEST_F(Pacing, ComputerOnlyGamesKeepRefreshesThreeSecondsApart) {
    // Half a second into a whole second, so that the whole seconds are what counts.
    SteppingClock::install(milliseconds(1'000'500));
    setUpPosition("K1a1\n k4d4");
    engine().demonstrationPacing = true;
    engine().whiteIsHuman = 0;
    engine().blackIsHuman = 0;
    auto wholeSecond = [] { return SteppingClock::now().count() / 1000; };
    // setUp refreshed a moment ago; a quit request (a new game starting) does not wait for it.
    engine().quitRequest = 1;
    const auto start = wholeSecond();
    engine().refreshDisplaySnapshot();
    EXPECT_LE(wholeSecond() - start, 1);
    EXPECT_EQ(SteppingClock::waits, 0);
    engine().quitRequest = 0;

    // The next refresh comes at least three whole seconds after the one before (which started
    // no earlier than `start`), and no later than the start of that second.
    engine().refreshDisplaySnapshot();
    EXPECT_GE(wholeSecond() - start, 3);
    EXPECT_EQ(SteppingClock::now(), milliseconds((start + PacingSeconds) * 1000));

    // With a human playing, refreshes never wait.
    engine().whiteIsHuman = 1;
    const int waitsBefore = SteppingClock::waits;
    engine().refreshDisplaySnapshot();
    EXPECT_EQ(SteppingClock::waits, waitsBefore);
}

// A clock that stands still: a paced game waits on it until a quit request comes, as a game
// does between two refreshes. A wait of a set-up would be a fault; it is counted and lets time
// go on, so that the fault fails the test rather than hang it.
struct FrozenClock {
    static inline std::atomic<std::int64_t> time{5'000'000};
    static inline std::atomic<int> setUpWaits{0};
    static inline std::atomic<int> unendedWaits{0};
    static milliseconds now() { return milliseconds(time.load()); }
    static void wait(Game&, milliseconds timeout) {
        if (!engine().setUpFinished) {
            ++setUpWaits;
            time += timeout.count();
            return;
        }
        if (!engine().waitForFlags(timeout, [] { return engine().quitRequest != 0; })) {
            ++unendedWaits;
            time += timeout.count();
        }
    }
};

// The pacing keeps a demonstration's refreshes three whole seconds apart, so a wait for it
// lasts two seconds at least; a set-up that waits for nothing takes a small part of that.
constexpr auto NoPacingWait = std::chrono::milliseconds(1500);

TEST_F(GameThreadTest, NewDemonstrationGameDoesNotWaitForTheLastGamesPacing) {
    FrozenClock::setUpWaits = 0;
    FrozenClock::unendedWaits = 0;
    engine().setPacingClock({FrozenClock::now, FrozenClock::wait});
    engine().demonstrationPacing = true;
    startGame("", false, false);
    for (int game = 2; game <= 3; ++game) {
        SCOPED_TRACE(game);
        // The running game paces its next refresh; the new game's set-up must not wait for
        // that with the window blocked. (The settings stay as they are: the running game reads
        // them.)
        const auto start = std::chrono::steady_clock::now();
        engine().startGameThread(true);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, NoPacingWait);
        EXPECT_EQ(engine().setUpFinished, 1);
        EXPECT_EQ(engine().historyCount, 0);
    }
    engine().stopGameThread();
    EXPECT_EQ(FrozenClock::setUpWaits, 0);
    EXPECT_EQ(FrozenClock::unendedWaits, 0) << "a quit request did not end a pacing wait";
}

} // namespace
} // namespace trivane::testing

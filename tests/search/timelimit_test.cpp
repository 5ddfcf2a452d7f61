// The time limit: its deadline counted from the move's start to the millisecond, and the move
// and score of a search it stopped. The clock is the tests' own, so no verdict depends on the
// machine's speed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "board/position.h"
#include "search/limits.h"
#include "search/progress.h"
#include "search/records.h"
#include "support/engine_state.h"
#include "support/search_helpers.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace std::chrono_literals;
using testing::EngineStateTest;
using testing::searchCurrentPosition;
using testing::SearchOutcome;
using testing::setUpSearchPosition;

// The tests' clock: the first read (the move's start) gives moveStart, every later read
// moveStart plus what elapsedNow says.
SearchClock::time_point moveStart;
SearchClock::duration (*elapsedNow)() = nullptr;
int clockReads = 0;

SearchClock::time_point readTestClock() {
    return clockReads++ == 0 ? moveStart : moveStart + elapsedNow();
}

class TimeLimit : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        engine().readSearchClock = readTestClock;
        clockReads = 0;
        setUpSearchPosition(testing::middleGameOne);
    }
};

// The time on the tests' clock during the search.
SearchClock::duration standingElapsed;

struct DeadlineCase {
    SearchClock::duration start; // the move's start on the clock
    int limitSeconds;
};

TEST_F(TimeLimit, DeadlineFallsThatManyMillisecondsAfterTheMoveStarts) {
    // Starts on a whole second and just before one: the limit counts from the start itself,
    // not from the clock's whole second.
    const DeadlineCase cases[] = {{7s, 1}, {7s + 999ms, 1}, {7s + 500ms, 2}, {7s + 1ms, 9}};
    constexpr int level = 8;
    constexpr std::int32_t seed = 3;
    const SearchOutcome untimed = searchCurrentPosition(level, seed);
    elapsedNow = [] { return standingElapsed; };
    for (const DeadlineCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "start " << c.start.count() << " ns, limit " << c.limitSeconds << " s");
        moveStart = SearchClock::time_point{c.start};
        const SearchClock::duration limit = std::chrono::seconds(c.limitSeconds);

        // A millisecond before the deadline the search runs as if it had no limit.
        setUpSearchPosition(testing::middleGameOne);
        standingElapsed = limit - 1ms;
        clockReads = 0;
        const SearchOutcome before = searchCurrentPosition(level, seed, c.limitSeconds);
        EXPECT_EQ(engine().moveNowRequest, 0);
        EXPECT_EQ(before.nodes, untimed.nodes);
        EXPECT_EQ(before.from, untimed.from);
        EXPECT_EQ(before.to, untimed.to);
        EXPECT_GT(clockReads, 2) << "the search must read the clock to test it";

        // At the deadline the first clock read ends the search.
        setUpSearchPosition(testing::middleGameOne);
        standingElapsed = limit;
        clockReads = 0;
        const SearchOutcome at = searchCurrentPosition(level, seed, c.limitSeconds);
        EXPECT_EQ(engine().moveNowRequest, 1);
        EXPECT_EQ(clockReads, 2) << "the move's start and the one read past the deadline";
        EXPECT_LT(at.nodes, untimed.nodes);
        EXPECT_TRUE(testing::isLegalMove(at.from, at.to));
    }
}

// The deadline passes at the first clock read of the root pass to triggerDepth. The reads
// before note rootBest as the pass before left it, and the trigger what it held then.
int triggerDepth = 0;
bool triggered = false;
LineRecord bestOfPassBefore;
LineRecord bestAtTrigger;
Square progressBestAtTrigger[2];

SearchClock::duration elapsedAtPass() {
    if (engine().searchProgressAtoms.depth < triggerDepth) {
        if (engine().searchProgressAtoms.depth == triggerDepth - 1)
            bestOfPassBefore = engine().rootBest;
        return 0ms;
    }
    if (!triggered) {
        triggered = true;
        bestAtTrigger = engine().rootBest;
        progressBestAtTrigger[0] = engine().searchProgressAtoms.bestFrom;
        progressBestAtTrigger[1] = engine().searchProgressAtoms.bestTo;
    }
    return 1s;
}

TEST_F(TimeLimit, StoppedRightAfterADeeperPassBeganPlaysTheMoveOfThePassBeforeWithItsScore) {
    moveStart = SearchClock::time_point{7s};
    elapsedNow = elapsedAtPass;
    for (int depth : {2, 3}) {
        SCOPED_TRACE(::testing::Message() << "stopped in the pass to depth " << depth);
        setUpSearchPosition(testing::middleGameOne);
        triggerDepth = depth;
        triggered = false;
        bestOfPassBefore.score = 0;
        clockReads = 0;
        engine().clockCounter = 0;
        const SearchOutcome outcome = searchCurrentPosition(8, 3, 1);
        // The fixture: the deeper pass had begun and offered no move yet.
        ASSERT_TRUE(triggered);
        ASSERT_EQ(bestAtTrigger.score, -NoMoveScore);
        ASSERT_EQ(bestOfPassBefore.moves[0].from, progressBestAtTrigger[0]);
        ASSERT_EQ(bestOfPassBefore.moves[0].to, progressBestAtTrigger[1]);

        EXPECT_EQ(engine().moveNowRequest, 1);
        EXPECT_EQ(outcome.from, bestOfPassBefore.moves[0].from);
        EXPECT_EQ(outcome.to, bestOfPassBefore.moves[0].to);
        EXPECT_LT(std::abs(outcome.score), NoMoveScore);
        EXPECT_EQ(outcome.score, bestOfPassBefore.score);
        EXPECT_EQ(engine().rootBest.lastIndex, bestOfPassBefore.lastIndex);
    }
}

} // namespace
} // namespace trivane

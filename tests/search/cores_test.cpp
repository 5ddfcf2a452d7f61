// The search on several cores: the move it plays is legal and the position is as it found it,
// it finds a mate in one, and a move-now request ends it together with its helpers.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "game/positions.h"
#include "support/consistency.h"
#include "support/engine_state.h"
#include "support/search_helpers.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

constexpr int Threads = 4;

// Each test searches with Threads searches at once; the settings are put back after it.
class SearchOnCores : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        GameSettings settings = engine().gameSettings();
        settings.threads = Threads;
        engine().setGameSettings(settings);
    }
};

TEST_F(SearchOnCores, PlaysALegalMoveAndLeavesThePositionAsItFoundIt) {
    for (const char* text : {"", middleGameOne, middleGameTwo, middleGameThree}) {
        SCOPED_TRACE(text);
        setUpSearchPosition(text);
        const PositionCopy before = savePosition();
        const SearchOutcome outcome = searchCurrentPosition(9, 3);
        EXPECT_EQ(int(engine().searchLimits.threads), Threads);
        EXPECT_EQ(describeDifferences(before, savePosition()), "");
        EXPECT_EQ(engine().gameLineTop, -1);
        EXPECT_EQ(engine().sharedTable, nullptr);
        EXPECT_CONSISTENT();
        EXPECT_FALSE(outcome.result.outTerminal);
        EXPECT_TRUE(isLegalMove(outcome.from, outcome.to))
            << squareText(outcome.from) << "-" << squareText(outcome.to);
    }
}

TEST_F(SearchOnCores, FindsTheMateInOne) {
    for (int level : {8, 11}) {
        SCOPED_TRACE(level);
        setUpSearchPosition(mateInOneOwn);
        const SearchOutcome outcome = searchCurrentPosition(level, 5);
        EXPECT_EQ(outcome.from, parseSquareText("4d4"));
        EXPECT_EQ(outcome.to, parseSquareText("4c3"));
        EXPECT_EQ(outcome.score, 25000 - 1);
    }
}

// The search returns only once its helpers have ended, so a request that reached the search
// alone would leave this test waiting for level 11 to finish on its helpers.
TEST_F(SearchOnCores, MoveNowEndsTheSearchAndItsHelpers) {
    setUpSearchPosition(middleGameTwo);
    const PositionCopy before = savePosition();
    std::atomic<bool> done{false};
    std::thread requester([&done] {
        while (!done) {
            const auto& atoms = engine().searchProgressAtoms;
            if (atoms.thinking && atoms.depth >= 1 && atoms.nodes > 0) {
                engine().moveNowRequest = 1;
                return;
            }
            std::this_thread::yield();
        }
    });
    const SearchOutcome outcome = searchCurrentPosition(11, 8);
    done = true;
    requester.join();
    EXPECT_TRUE(isLegalMove(outcome.from, outcome.to));
    EXPECT_EQ(describeDifferences(before, savePosition()), "");
}

} // namespace
} // namespace trivane

// Starting games while a demonstration game runs with its pacing on.
#include "game/flags.h"
#include "game/pacing.h"
#include "gamethread_fixture.h"

namespace trivane::testing {
namespace {

// The pacing keeps a demonstration's refreshes three whole seconds apart, so a wait for it
// lasts two seconds at least; a set-up that waits for nothing takes a small part of that.
constexpr auto NoPacingWait = std::chrono::milliseconds(1500);

TEST_F(GameThreadTest, NewDemonstrationGameDoesNotWaitForTheLastGamesPacing) {
    demonstrationPacing = true;
    startGame("", false, false);
    for (int game = 2; game <= 3; ++game) {
        SCOPED_TRACE(game);
        // The running game has just refreshed its pictures and paces its next refresh; the
        // new game's set-up must not wait for that with the window blocked. (The settings
        // stay as they are: the running game reads them.)
        const auto start = std::chrono::steady_clock::now();
        startGameThread(true);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, NoPacingWait);
        EXPECT_EQ(setUpFinished, 1);
        EXPECT_EQ(historyCount, 0);
    }
}

} // namespace
} // namespace trivane::testing

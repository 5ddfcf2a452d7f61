// A game whose engine tables cannot be allocated: the player is told, the game thread ends and
// the window is not left waiting; the next game tries the allocation again.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "game/flags.h"
#include "game/gamethread.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/setup.h"
#include "search/positiontable.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace std::chrono_literals;

bool failingAllocation(Search&) {
    return false;
}

std::atomic<int> outOfMemoryBoxes{0};
void recordErrorBox(void*, const char* text, const char* caption) {
    if (!std::strcmp(text, OutOfMemoryText) && !std::strcmp(caption, OutOfMemoryCaption))
        ++outOfMemoryBoxes;
}

// Runs in a process of its own, where no game has allocated the tables yet; exits 0 when every
// step behaved.
[[noreturn]] void runOutOfMemoryGames() {
    engine().demonstrationPacing = false;
    Outlets outlets;
    outlets.showErrorBox = recordErrorBox;
    engine().setOutlets(outlets);

    engine().positionTableAllocation = failingAllocation;
    engine().startGameThread(false); // returns although the set-up never finishes
    const bool ended = engine().waitForFlags(120s, [] { return engine().threadFinished != 0; });
    if (!ended || outOfMemoryBoxes != 1 || engine().waitingForHuman) std::_Exit(1);

    engine().positionTableAllocation = standardTableAllocation;
    engine().startGameThread(true);
    const bool waits = engine().waitForFlags(
        120s, [] { return engine().waitingForHuman || engine().threadFinished; });
    const bool played = waits && engine().waitingForHuman && outOfMemoryBoxes == 1;
    engine().stopGameThread();
    std::_Exit(played ? 0 : 2);
}

TEST(SetUpDeathTest, OutOfMemoryEndsTheGameWithAMessageAndTheNextGameTriesAgain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runOutOfMemoryGames(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace trivane

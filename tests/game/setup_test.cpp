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

namespace trivane {
namespace {

using namespace std::chrono_literals;

bool failingAllocation() {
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
    demonstrationPacing = false;
    Outlets outlets;
    outlets.showErrorBox = recordErrorBox;
    setOutlets(outlets);

    positionTableAllocation = failingAllocation;
    startGameThread(false); // returns although the set-up never finishes
    const bool ended = waitForFlags(120s, [] { return threadFinished != 0; });
    if (!ended || outOfMemoryBoxes != 1 || waitingForHuman) std::_Exit(1);

    positionTableAllocation = AllocatePositionTable;
    startGameThread(true);
    const bool waits = waitForFlags(120s, [] { return waitingForHuman || threadFinished; });
    const bool played = waits && waitingForHuman && outOfMemoryBoxes == 1;
    stopGameThread();
    std::_Exit(played ? 0 : 2);
}

TEST(SetUpDeathTest, OutOfMemoryEndsTheGameWithAMessageAndTheNextGameTriesAgain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runOutOfMemoryGames(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace trivane

// The settings changed through the front end while a game runs: the game thread reads them
// before every half-move while the user-interface thread stores them, so this also runs under
// the thread sanitizer.
#include "gamethread_fixture.h"

#include <thread>

#include "game/frontend.h"
#include "tests/support/engine.h"

namespace trivane::testing {
namespace {

// The play level the last computer move was searched at.
std::atomic<int> searchedLevel{0};

RootSearchResult levelRecordingSearch(Search& search, std::int32_t bound) {
    searchedLevel = engine().searchLimits.playLevel;
    return standInSearch(search, bound);
}

TEST_F(GameThreadTest, EverySettingChangesWhileTheComputerPlaysItself) {
    constexpr std::size_t MovesPlayedMeanwhile = 40;
    startGame("", false, false);
    const char* levels[] = {"1 ", "3 ", "2 "};
    const char* firstMovers[] = {"White", "Black"};
    const char* positions[] = {DefaultInitialPositionSetting, BishopsInsideSetting};
    const char* specialPawns[] = {"3", "0 (no special moves for Black)", DefaultSpecialPawnSetting};
    const auto movesPlayed = [] { return outletRecord().copy(outletRecord().moves).size(); };
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    // The settings change under the game until it has played its moves.
    for (int change = 0; movesPlayed() < MovesPlayedMeanwhile && !engine().gameOver &&
                         !engine().threadFinished && std::chrono::steady_clock::now() < deadline;
         ++change) {
        // Both sides stay the computer, so that the game goes on by itself.
        setGameSettingsTexts({levels[change % 3], "White Computer   Black Computer",
                              firstMovers[change % 2], std::to_string(change % 4),
                              positions[change % 2], specialPawns[change % 3],
                              coresEntries[change % 2]});
        EXPECT_EQ(gameSettingsTexts().level, levels[change % 3]);
        std::this_thread::yield();
    }
    EXPECT_GE(movesPlayed(), MovesPlayedMeanwhile);
    EXPECT_FALSE(engine().gameOver);
}

TEST_F(GameThreadTest, ChangedLevelTakesEffectAtTheNextHalfMoveAndFirstMoverWithTheNextGame) {
    engine().rootSearchRoutine = levelRecordingSearch;
    startGame("", true, false);
    ASSERT_TRUE(awaitWaiting());
    GameSettingsTexts settings = gameSettingsTexts();
    settings.level = "7 ";
    settings.firstMover = "Black";
    setGameSettingsTexts(settings);

    enterFirstLegalMove();
    awaitSearchStarted(1);
    EXPECT_EQ(searchedLevel, 7);
    EXPECT_EQ(engine().historyFirstSide, White); // the running game keeps its first mover

    engine().startGameThread(true);
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(engine().historyFirstSide, Black);
    EXPECT_EQ(standIn().started, 2); // the computer, Black, opened the new game
}

} // namespace
} // namespace trivane::testing

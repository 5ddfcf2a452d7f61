// The front-end interface: the settings under their lock, the pending position's setter and the
// search progress as a status bar reads it.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "game/flags.h"
#include "game/frontend.h"
#include "game/notation.h"
#include "game/settings.h"
#include "search/limits.h"
#include "support/engine_state.h"
#include "support/search_helpers.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

class FrontEnd : public EngineStateTest {};

TEST_F(FrontEnd, SettingsGoInAsTextsAndComeBackAsTheirEntries) {
    GameSettingsTexts settings = gameSettingsTexts();
    EXPECT_EQ(settings.level, DefaultLevelSetting);
    EXPECT_EQ(settings.players, DefaultPlayersSetting);
    settings.level = "11";
    settings.players = "White Computer   Black human";
    settings.timeLimit = std::string(200, '7');
    setGameSettingsTexts(settings);

    const GameSettingsTexts stored = gameSettingsTexts();
    EXPECT_EQ(stored.level, "11 ");
    EXPECT_EQ(stored.players, settings.players);
    // A number too large for the record is read as the largest it holds.
    EXPECT_EQ(stored.timeLimit, std::to_string(INT_MAX));
    EXPECT_EQ(gameSettings().timeLimitSeconds, INT_MAX);
    // The game thread reads them at its next half-move.
    engine().readGameSettings(false);
    EXPECT_EQ(engine().searchLimits.playLevel, 11);
    EXPECT_EQ(engine().searchLimits.depthLimit, 6);
    EXPECT_EQ(engine().whiteIsHuman, 0);
    EXPECT_EQ(engine().blackIsHuman, 1);
}

TEST_F(FrontEnd, PendingPositionTakesWhatTheValidatorTakesAndRefusesTheRest) {
    const std::string good = "R1d1 K1c1\n k4b4";
    EXPECT_EQ(setPendingPosition(good, White), std::nullopt);
    EXPECT_EQ(std::string(engine().pendingPositionText), good);

    for (const std::string& bad : {std::string("R1d1\n k4b4"), std::string("K1c1 X9z9\n k4b4")}) {
        SCOPED_TRACE(bad);
        const auto reason = setPendingPosition(bad, White);
        ASSERT_TRUE(reason.has_value());
        EXPECT_EQ(reason, validatePositionText(bad));
        // A refused text leaves the pending one as it was.
        EXPECT_EQ(std::string(engine().pendingPositionText), good);
    }
    // An empty text is the initial position.
    EXPECT_EQ(setPendingPosition("", White), std::nullopt);
    EXPECT_EQ(std::string(engine().pendingPositionText), "");
}

TEST_F(FrontEnd, SearchProgressShowsTheSearchThatRanLast) {
    setUpSearchPosition(middleGameOne);
    const SearchOutcome outcome = searchCurrentPosition(8, 2);
    const SearchProgress progress = searchProgress();
    EXPECT_FALSE(progress.thinking);
    EXPECT_EQ(progress.depth, engine().searchLimits.depthLimit);
    EXPECT_EQ(progress.bestFrom, outcome.from);
    EXPECT_EQ(progress.bestTo, outcome.to);
    EXPECT_EQ(progress.nodes, static_cast<std::uint64_t>(outcome.nodes));
}

} // namespace
} // namespace trivane

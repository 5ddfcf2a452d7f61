// The settings texts read before every half-move, the game modes that override them, and the
// turn status line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "board/position.h"
#include "game/flags.h"
#include "game/outlets.h"
#include "game/settings.h"
#include "game/setup.h"
#include "search/evaluate.h"
#include "search/limits.h"
#include "support/consistency.h"
#include "support/engine_state.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

// Checks how settings texts become engine fields and how those fields become the turn status line.
// A test stores texts, calls readGameSettings and then looks at the engine; the argument is true
// for a game start and false for a read between half-moves. The status line tests set the side to
// move, the checking square and the stop request directly, then format the line or split it again.
// All of them work on the one shared engine, so several put back the fields they changed.
class Settings : public EngineStateTest {
protected:
    static void set(SettingText setting, const char* text) { writeSetting(setting, text); }
};

// Reads as at a game start, because the side to move and the knights or bishops choice are left
// alone by any other read.
TEST_F(Settings, DefaultsGiveLevelOneAHumanWhiteAndNoTimeLimit) {
    engine().readGameSettings(true);
    EXPECT_EQ(engine().searchLimits.playLevel, 1);
    EXPECT_EQ(engine().searchLimits.depthLimit, 0);
    EXPECT_EQ(engine().searchLimits.timeLimitSeconds, 0);
    EXPECT_EQ(engine().whiteIsHuman, 1);
    EXPECT_EQ(engine().blackIsHuman, 0);
    EXPECT_EQ(engine().sideToMove, White);
    EXPECT_EQ(engine().knightsInside, 1);
    EXPECT_EQ(engine().specialMoveLimit, 1);
}

// The number at the start of the text is the level, and anything below 1 or without a number
// becomes 1. The depth limit is 0 up to level 5, then the level minus 5, and stops growing at 7:
// level 9 gives 4, 12 gives 7, and 40 keeps its level but also gives 7.
TEST_F(Settings, LevelTextGivesLevelAndDepthLimit) {
    const struct {
        const char* text;
        int level;
        int depth;
    } cases[] = {
        {"0", 1, 0}, {"-3", 1, 0}, {"junk", 1, 0}, {"", 1, 0},    {"5 ", 5, 0},
        {"6", 6, 1}, {"9 ", 9, 4}, {"11", 11, 6},  {"12", 12, 7}, {"40", 40, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        set(levelSetting, c.text);
        engine().readGameSettings(false);
        EXPECT_EQ(engine().searchLimits.playLevel, c.level);
        EXPECT_EQ(engine().searchLimits.depthLimit, c.depth);
    }
}

// Counted from 0, position 6 is the first letter of White's word and 23 that of Black's, which is
// why the texts pad the first word with blanks to a fixed width. An h of either case means human.
// Anything else means computer, and so does a text that ends before the position: "White h" just
// reaches position 6 but not 23.
TEST_F(Settings, PlayersAreReadAtPositionsSixAndTwentyThree) {
    const struct {
        const char* text;
        int white;
        int black;
    } cases[] = {
        {"White human      Black Computer", 1, 0},
        {"White Computer   Black human", 0, 1},
        {"White Human      Black Human", 1, 1},
        {"White Computer   Black Computer", 0, 0},
        {"White h", 1, 0}, // too short for Black's word
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        set(playersSetting, c.text);
        engine().readGameSettings(false);
        EXPECT_EQ(engine().whiteIsHuman, c.white);
        EXPECT_EQ(engine().blackIsHuman, c.black);
    }
}

TEST_F(Settings, FirstMoverAndInitialPositionTakeEffectOnlyAtGameStart) {
    set(firstMoverSetting, "Black");
    set(initialPositionSetting, "Bishops inside");
    // The engine starts from the opposite of what both texts ask for, so a read that applied them
    // too early would show.
    engine().sideToMove = White;
    engine().knightsInside = 1;
    engine().readGameSettings(false);
    EXPECT_EQ(engine().sideToMove, White);
    EXPECT_EQ(engine().knightsInside, 1);
    engine().readGameSettings(true);
    EXPECT_EQ(engine().sideToMove, Black);
    EXPECT_EQ(engine().knightsInside, 0);
    engine().sideToMove = White;
    engine().knightsInside = 1;
}

// A match gives one side its own cores; the other side keeps the settings' cores.
TEST_F(Settings, EachSideMaySearchWithCoresOfItsOwn) {
    GameSettings settings = engine().gameSettings();
    settings.threads = 2;
    engine().setGameSettings(settings);
    // Only Black gets an entry of its own. White's is left as it was, so White falls back to the 2
    // threads of the settings. The choice follows the side to move, which therefore has to be set
    // before each read.
    engine().threadsBySide[Black] = 6;
    const struct {
        int side;
        int threads;
    } cases[] = {{White, 2}, {Black, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        engine().sideToMove = static_cast<std::uint8_t>(c.side);
        engine().readGameSettings(false);
        EXPECT_EQ(engine().searchLimits.threads, c.threads);
    }
    engine().sideToMove = White;
}

TEST_F(Settings, TimeLimitAndSpecialPawnLimit) {
    set(timeLimitSetting, "30");
    set(specialPawnSetting, "2 (more special moves)");
    engine().readGameSettings(false);
    EXPECT_EQ(engine().searchLimits.timeLimitSeconds, 30);
    EXPECT_EQ(engine().specialMoveLimit, 2);
    set(timeLimitSetting, "-4");
    // A negative number of seconds is raised to 0, the value for no time limit.
    engine().readGameSettings(false);
    EXPECT_EQ(engine().searchLimits.timeLimitSeconds, 0);
}

TEST_F(Settings, EverySpecialPawnEntryGivesTheNumberItStartsWith) {
    // The entries of the advanced options' list, in the list's order.
    const struct {
        const char* text;
        int limit;
    } entries[] = {
        {"9 (unlimited special moves for Black)", 9},
        {"3", 3},
        {"2 (approximately 2 special moves for Black)", 2},
        {"1 (normal, for an approximately balanced game)", 1},
        {"0 (no special moves for Black)", 0},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.text);
        // Set anew for each entry, so that a read that left the field untouched could not pass on
        // the value of the entry before.
        engine().specialMoveLimit = 200; // not a value any entry gives
        set(specialPawnSetting, entry.text);
        engine().readGameSettings(false);
        EXPECT_EQ(engine().specialMoveLimit, entry.limit);
    }
}

// The three texts all ask for something else, so each expected value must come from the puzzle
// mode. Level 10 brings the depth limit 10 - 5 = 5 by the usual rule. The demonstration flag is
// set as well, to show that the puzzle wins and clears it.
TEST_F(Settings, PuzzleGamePlaysLevelTenWithoutTimeLimitAgainstTheHuman) {
    set(levelSetting, "3");
    set(timeLimitSetting, "20");
    set(playersSetting, "White Computer   Black Computer");
    engine().puzzleGame = 1;
    engine().demonstrationGame = 1;
    for (int humanIsBlack : {0, 1}) {
        SCOPED_TRACE(humanIsBlack);
        // The human's colour comes from this flag and not from the players text, which names the
        // computer for both sides.
        engine().puzzleHumanIsBlack = static_cast<std::uint8_t>(humanIsBlack);
        engine().readGameSettings(false);
        EXPECT_EQ(engine().demonstrationGame, 0);
        EXPECT_EQ(engine().searchLimits.playLevel, 10);
        EXPECT_EQ(engine().searchLimits.depthLimit, 5);
        EXPECT_EQ(engine().searchLimits.timeLimitSeconds, 0);
        EXPECT_EQ(engine().whiteIsHuman, humanIsBlack ? 0 : 1);
        EXPECT_EQ(engine().blackIsHuman, humanIsBlack ? 1 : 0);
    }
}

// Level 9 replaces the 11 of the text, and the depth limit follows the level in force: 9 - 5 = 4,
// not 6. The nine seconds apply even though the text asks for no limit.
TEST_F(Settings, DemonstrationGameIsComputerAgainstComputerAtLevelNine) {
    set(levelSetting, "11");
    set(timeLimitSetting, "0");
    engine().demonstrationGame = 1;
    engine().readGameSettings(false);
    EXPECT_EQ(engine().whiteIsHuman, 0);
    EXPECT_EQ(engine().blackIsHuman, 0);
    EXPECT_EQ(engine().searchLimits.playLevel, 9);
    EXPECT_EQ(engine().searchLimits.depthLimit, 4);
    EXPECT_EQ(engine().searchLimits.timeLimitSeconds, 9);
}

// A pawn is 200 score units, so the value is the score times 0.005, right-aligned in eight
// characters. A score of -1 is -0.005, which rounds to zero and must lose its minus sign, while -2
// is -0.01 and keeps it. 493 is 2.465 and shows as 2.46.
TEST(ScoreValueText, ShowsPawnsToTwoPlacesAndNoNegativeZero) {
    const struct {
        std::int32_t score;
        const char* shown;
    } cases[] = {{0, "    0.00"}, {-1, "    0.00"},   {1, "    0.00"},   {-2, "   -0.01"},
                 {2, "    0.01"}, {-200, "   -1.00"}, {493, "    2.46"}, {-25000, " -125.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(scoreValueText(c.score), c.shown);
    }
}

TEST_F(Settings, TurnStatusLineNamesTheSideCheckStopAndScore) {
    engine().sideToMove = White;
    setUpPosition("");
    engine().readGameSettings(false);
    char text[TurnStatusCapacity];
    engine().checkingSquare = NoSquare;
    engine().formatTurnStatus(text);
    // These 29 characters end just before the number, so the comparison does not depend on the
    // score. The three blanks after "move" are one from the move piece and two from the score
    // format.
    EXPECT_EQ(std::string(text).substr(0, 29), "White's (your) move   [score ");
    EXPECT_NE(std::strstr(text, "  [score "), nullptr);

    // Evaluated while White is still to move and the position is unchanged, as it was when the
    // line was formatted.
    char expected[64];
    std::snprintf(expected, sizeof expected, "  [score %8.2f]",
                  static_cast<double>(static_cast<float>(engine().Evaluate()) * 0.005f));
    EXPECT_NE(std::strstr(text, expected), nullptr) << text;

    engine().sideToMove = Black;
    // Any square other than NoSquare counts as a check here; the line shows only that there is
    // one, not where.
    engine().checkingSquare = 5;
    engine().stopRequest = 1;
    engine().formatTurnStatus(text);
    const std::string expectedStart =
        "Check, Black's (computer's) move .  Stopped, select Move/Continue  [score ";
    EXPECT_EQ(std::string(text).substr(0, expectedStart.size()), expectedStart);
    engine().checkingSquare = NoSquare;
    engine().sideToMove = White;
}

TEST_F(Settings, UpdateTurnStatusShowsTheLineInTheStatusBar) {
    // Static because the outlet is a plain function pointer: the lambda can capture nothing, so it
    // needs a variable that outlives the call.
    static std::string shown;
    Outlets outlets;
    outlets.showStatusText = [](void*, const char* text) { shown = text; };
    engine().setOutlets(outlets);
    engine().sideToMove = White;
    engine().checkingSquare = NoSquare;
    // The first text after start-up is swallowed; the second one is shown.
    engine().updateTurnStatus();
    engine().updateTurnStatus();
    char text[TurnStatusCapacity];
    engine().formatTurnStatus(text);
    EXPECT_EQ(shown, text);
    // Takes the lambda out of the engine again, so that later status texts no longer go to this
    // test's string.
    engine().setOutlets(Outlets{});
}

// Every turn status line comes apart into the pieces it was composed of, and the pieces with
// the score put back into the score format give the line again.
TEST_F(Settings, TurnStatusLineSplitsIntoItsPieces) {
    setUpPosition("");
    // Fixes who plays: with the default texts White is the human and Black the computer, which the
    // expected pieces below rely on.
    engine().readGameSettings(false);
    struct Case {
        int side;
        Square checking;
        int stop;
        std::vector<const char*> pieces;
    };
    // The four cases cover check and stop in every combination. The order is fixed: check, side,
    // player, move, stopped, with the first and last present only when their field is set.
    const Case cases[] = {
        {White, NoSquare, 0, {WhiteStatusPiece, HumanStatusPiece, MoveStatusPiece}},
        {Black, 5, 0, {CheckStatusPiece, BlackStatusPiece, ComputerStatusPiece, MoveStatusPiece}},
        {White,
         5,
         1,
         {CheckStatusPiece, WhiteStatusPiece, HumanStatusPiece, MoveStatusPiece,
          StoppedStatusPiece}},
        {Black,
         NoSquare,
         1,
         {BlackStatusPiece, ComputerStatusPiece, MoveStatusPiece, StoppedStatusPiece}},
    };
    for (const Case& c : cases) {
        engine().sideToMove = static_cast<std::uint8_t>(c.side);
        engine().checkingSquare = c.checking;
        engine().stopRequest = c.stop;
        char text[TurnStatusCapacity];
        engine().formatTurnStatus(text);
        TurnStatusParts parts;
        ASSERT_TRUE(splitTurnStatus(text, parts)) << text;
        // By their texts: a literal need not have one address in every file that names it.
        EXPECT_EQ(std::vector<std::string>(parts.pieces, parts.pieces + parts.count),
                  std::vector<std::string>(c.pieces.begin(), c.pieces.end()))
            << text;
        // Built from the engine's present fields, so it has to be taken before the next case
        // changes them.
        const TurnStatusParts current = engine().currentTurnStatusParts();
        EXPECT_EQ(parts.score, current.score) << text;
        std::string joined;
        // The pieces are joined with nothing between them, since each carries its own blanks and
        // punctuation.
        for (int i = 0; i < parts.count; ++i) joined += parts.pieces[i];
        char score[64];
        std::snprintf(score, sizeof score, "  [score %s]", parts.score.c_str());
        EXPECT_EQ(joined + score, text);
    }
    engine().stopRequest = 0;
    engine().checkingSquare = NoSquare;
    engine().sideToMove = White;
}

// Texts that are not a turn status line are left whole.
TEST_F(Settings, OtherStatusTextsDoNotSplit) {
    // After the empty text and other messages come near misses: no score part, a score cut off,
    // empty, unclosed or with a stray letter, a missing player piece, pieces in the wrong order,
    // and text after the closing bracket. The split must match the whole line, not just its
    // beginning.
    const char* const texts[] = {
        "",
        "Checkmate, Black wins",
        " Draw, because cycling",
        "Computer thinking about move to make",
        "White's (your) move ",
        "White's (your) move   [score ",
        "White's (your) move   [score ]",
        "White's (your) move   [score     1.50",
        "White's (your) move   [score  x  1.50]",
        "White's move   [score     1.50]",
        "(your) White's move   [score     1.50]",
        "White's (your) move   [score     1.50] and more",
    };
    for (const char* text : texts) {
        TurnStatusParts parts;
        EXPECT_FALSE(splitTurnStatus(text, parts)) << '"' << text << '"';
    }
    TurnStatusParts parts;
    // A well-formed line of the same shape does split, so the refusals above come from their
    // differences. The score keeps its leading blanks, which lets the line be put together again
    // exactly.
    EXPECT_TRUE(splitTurnStatus("White's (your) move   [score    -1.50]", parts));
    EXPECT_EQ(parts.score, "   -1.50");
}

} // namespace
} // namespace trivane

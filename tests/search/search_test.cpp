// The search as the turn loop calls it: moves found, terminal roots, requests that stop it,
// repeatability, and that every search leaves the position as it found it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "board/position.h"
#include "game/flags.h"
#include "game/positions.h"
#include "game/settings.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/limits.h"
#include "search/progress.h"
#include "search/records.h"
#include "search/root.h"
#include "support/consistency.h"
#include "support/engine_state.h"
#include "support/search_helpers.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

using namespace trivane::testing;

// The requests, settings and limits a search test changes are put back around every test.
class Search : public EngineStateTest {};

int square(const char* text) {
    return parseSquareText(text);
}

const char* const mateInOnePuzzle = builtInPuzzles[6].position;

struct PositionCase {
    const char* name;
    const char* text; // empty: the standard position
};

const PositionCase searchPositions[] = {
    {"knights inside", ""},
    {"middle game one", middleGameOne},
    {"middle game two", middleGameTwo},
    {"middle game three", middleGameThree},
    {"mate in one", mateInOnePuzzle},
    {"promotion ahead", "P2c1 K1c1\n k4c4"},
    {"Black in check", "R4a1 K1c1 P3b4\n k4a4 p3b3 p2d4 f"},
};

TEST_F(Search, LeavesThePositionLinesAndCountsAsItFoundThem) {
    for (const PositionCase& c : searchPositions) {
        for (int level : {1, 6, 9}) {
            SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(level));
            setUpSearchPosition(c.text);
            const PositionCopy before = savePosition();
            const std::uint8_t specialBefore = engine().specialMovesMade;
            const std::uint8_t sideBefore = engine().sideToMove;
            const SearchOutcome outcome = searchCurrentPosition(level, 99);
            EXPECT_EQ(describeDifferences(before, savePosition()), "");
            EXPECT_EQ(engine().gameLineTop, -1);
            EXPECT_EQ(engine().specialMovesMade, specialBefore);
            EXPECT_EQ(engine().sideToMove, sideBefore);
            EXPECT_CONSISTENT();
            EXPECT_FALSE(outcome.result.outTerminal);
            EXPECT_TRUE(isLegalMove(outcome.from, outcome.to))
                << squareText(outcome.from) << "-" << squareText(outcome.to);
        }
    }
}

TEST_F(Search, FindsMateInOneFromLevelSixUp) {
    const struct {
        const char* text;
        const char* from;
        const char* to;
    } mates[] = {{mateInOnePuzzle, "2b2", "2b3"}, {mateInOneOwn, "4d4", "4c3"}};
    for (const auto& mate : mates) {
        for (int level = 6; level <= 11; ++level) {
            SCOPED_TRACE(std::string(mate.text) + " at level " + std::to_string(level));
            setUpSearchPosition(mate.text);
            const SearchOutcome outcome = searchCurrentPosition(level, 5);
            EXPECT_EQ(outcome.from, square(mate.from));
            EXPECT_EQ(outcome.to, square(mate.to));
            EXPECT_EQ(outcome.score, 25000 - 1);
            playSquares(outcome.from, outcome.to);
            EXPECT_TRUE(sideToMoveIsMated());
        }
    }
}

TEST_F(Search, TakesAHangingQueen) {
    // The Black queen on 1a3 stands unguarded in the White rook's line.
    for (const char* text : {"R1a1 K4d1 P2b1 P2c1\n k4a4 q1a3 p3c3 p3d3",
                             "R1a1 K4d1 P2b1 P2c1\n k4a4 q1a3 p3c3 p3d3 f"}) {
        const bool blackToMove = std::string(text).back() == 'f';
        for (int level : {5, 6, 8, 10}) {
            SCOPED_TRACE(std::string(text) + " at level " + std::to_string(level));
            setUpSearchPosition(text);
            const SearchOutcome outcome = searchCurrentPosition(level, 17);
            if (blackToMove) {
                // Black saves its queen: whatever it plays, it is not left on the rook's line.
                playSquares(outcome.from, outcome.to);
                EXPECT_FALSE(engine().pieceOn(square("1a3")) &&
                             engine().pieceOn(square("1a3"))->letter == 'Q');
            } else {
                EXPECT_EQ(outcome.from, square("1a1"));
                EXPECT_EQ(outcome.to, square("1a3"));
            }
        }
    }
}

TEST_F(Search, LowLevelsJudgeEachRootMoveByTheRepliesGain) {
    // The White queen can take a knight on 2b3 that the Black pawn on 3c2 guards: the reply's
    // best gain (taking the queen) keeps levels 1 to 5 from it; with the guard gone the knight
    // is taken. Levels 1 to 3 carry noise larger than a queen, so 4 and 5 are the levels to
    // judge by.
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        setUpSearchPosition("Q2b1 K1d1\n k4d4 n2b3 p3c2");
        SearchOutcome outcome = searchCurrentPosition(level, 31);
        ASSERT_EQ(engine().searchLimits.depthLimit, 0);
        EXPECT_FALSE(outcome.from == square("2b1") && outcome.to == square("2b3"));
        setUpSearchPosition("Q2b1 K1d1\n k4d4 n2b3 p3d4");
        outcome = searchCurrentPosition(level, 31);
        EXPECT_EQ(outcome.to, square("2b3"));
    }
}

TEST_F(Search, RootWithoutMovesIsTerminalWithTheMateOrStalemateScore) {
    // Black mated after the puzzle's solution; Black stalemated.
    setUpSearchPosition(mateInOnePuzzle);
    playSquares(square("2b2"), square("2b3"));
    ASSERT_EQ(engine().sideToMove, Black);
    const PositionCopy before = savePosition();
    SearchOutcome outcome = searchCurrentPosition(8, 3);
    EXPECT_TRUE(outcome.result.outTerminal);
    EXPECT_EQ(outcome.result.rootScore, 25000);
    EXPECT_EQ(describeDifferences(before, savePosition()), "");

    setUpSearchPosition(stalematedBlack);
    ASSERT_EQ(engine().sideToMove, Black);
    for (int level : {1, 8}) {
        outcome = searchCurrentPosition(level, 3);
        EXPECT_TRUE(outcome.result.outTerminal);
        EXPECT_EQ(outcome.result.rootScore, 0);
    }
}

TEST_F(Search, SameSeedGivesTheSameMoveAndNodesInANewGame) {
    for (const char* text : {"", middleGameOne}) {
        setUpSearchPosition(text);
        const SearchOutcome first = searchCurrentPosition(9, 4242);
        // A different game in between leaves nothing behind that the next search reads.
        setUpSearchPosition(middleGameTwo);
        searchCurrentPosition(8, 7);
        setUpSearchPosition(text);
        const SearchOutcome second = searchCurrentPosition(9, 4242);
        EXPECT_EQ(first.from, second.from);
        EXPECT_EQ(first.to, second.to);
        EXPECT_EQ(first.score, second.score);
        EXPECT_EQ(first.nodes, second.nodes);
        EXPECT_GT(first.nodes, 1000);
    }
}

// Asks for the move once a pass of the running search is under way with nodes counted, as a
// status bar would show it; ends without asking when the search ended first. True when it asked.
bool requestMoveOnceUnderWay(const std::atomic<bool>& done) {
    while (!done) {
        const auto& atoms = engine().searchProgressAtoms;
        if (atoms.thinking && atoms.depth >= 1 && atoms.nodes > 0) {
            engine().moveNowRequest = 1;
            return true;
        }
        std::this_thread::yield();
    }
    return false;
}

TEST_F(Search, MoveNowRequestEndsTheSearchWithALegalMove) {
    setUpSearchPosition(middleGameTwo);
    const PositionCopy before = savePosition();
    std::atomic<bool> done{false};
    // Level 11 runs for seconds on this position; the request comes while it runs.
    std::thread requester([&] { requestMoveOnceUnderWay(done); });
    const SearchOutcome outcome = searchCurrentPosition(11, 8);
    done = true;
    requester.join();
    EXPECT_EQ(engine().moveNowRequest, 1);
    EXPECT_TRUE(isLegalMove(outcome.from, outcome.to));
    EXPECT_EQ(describeDifferences(before, savePosition()), "");
    EXPECT_EQ(engine().gameLineTop, -1);
}

TEST_F(Search, PublishesItsProgressWhileItRunsAndItsResultAtTheEnd) {
    setUpSearchPosition(middleGameTwo);
    std::atomic<bool> sawProgress{false};
    std::atomic<bool> done{false};
    // Level 11 runs for seconds here; the watcher asks for the move once it has seen progress.
    std::thread watcher([&] { sawProgress = requestMoveOnceUnderWay(done); });
    const SearchOutcome outcome = searchCurrentPosition(11, 8);
    done = true;
    watcher.join();
    EXPECT_TRUE(sawProgress);
    EXPECT_EQ(engine().searchProgressAtoms.thinking, 0);
    EXPECT_EQ(engine().searchProgressAtoms.bestFrom, outcome.from);
    EXPECT_EQ(engine().searchProgressAtoms.bestTo, outcome.to);
    EXPECT_EQ(engine().searchProgressAtoms.nodes, static_cast<std::uint64_t>(outcome.nodes));

    // A search that runs to its end reports the depth of its last pass.
    setUpSearchPosition(middleGameOne);
    const SearchOutcome full = searchCurrentPosition(9, 4);
    EXPECT_EQ(engine().searchProgressAtoms.depth, engine().searchLimits.depthLimit);
    EXPECT_EQ(engine().searchProgressAtoms.bestFrom, full.from);
    EXPECT_EQ(engine().searchProgressAtoms.nodes, static_cast<std::uint64_t>(full.nodes));
}

TEST_F(Search, PassedDeadlineEndsTheSearchAtTheNextClockRead) {
    setUpSearchPosition(middleGameTwo);
    writeSetting(levelSetting, "11");
    writeSetting(timeLimitSetting, "1");
    engine().readGameSettings(false);
    ASSERT_EQ(engine().searchLimits.timeLimitSeconds, 1);
    const std::int32_t rootBound = engine().RootBound();
    engine().buildLegalTargets();
    engine().PrepareRootSearch();
    // The deadline lies in the past: the first clock read ends the search.
    engine().searchDeadline -= std::chrono::hours(1);
    engine().clockCounter = 0;
    const std::int32_t before = engine().makeMoveCount;
    const RootSearchResult result = engine().runRootSearch(rootBound);
    EXPECT_EQ(engine().moveNowRequest, 1);
    EXPECT_FALSE(result.outTerminal);
    EXPECT_TRUE(isLegalMove(engine().rootBest.moves[0].from, engine().rootBest.moves[0].to));
    // Without the clock this search makes millions of moves; stopped, it makes a few hundred
    // (each of the 31 child searches before the read is a small one at depth 1).
    EXPECT_LT(engine().makeMoveCount - before, 20000);
}

TEST_F(Search, StoppedBeforeAnyRootResultPlaysTheFirstRootMoveNotAnOldOne) {
    // An earlier search leaves its move in rootBest.
    setUpSearchPosition(middleGameOne);
    const SearchOutcome earlier = searchCurrentPosition(7, 1);
    playSquares(earlier.from, earlier.to);
    // The request is already up when the root starts: no pass runs at all.
    writeSetting(levelSetting, "9");
    engine().readGameSettings(false);
    const std::int32_t rootBound = engine().RootBound();
    engine().PrepareRootSearch();
    engine().moveNowRequest = 1;
    const RootSearchResult result = engine().runRootSearch(rootBound);
    EXPECT_FALSE(result.outTerminal);
    const MoveRecord& first = engine().moveStack[0];
    const int from = engine().rootBest.moves[0].from;
    const int to = engine().rootBest.moves[0].to;
    EXPECT_EQ(from, engine().pieceTable[engine().sideToMove][first.pieceIndex].square);
    EXPECT_EQ(to, first.to);
    EXPECT_TRUE(isLegalMove(from, to)) << squareText(from) << "-" << squareText(to);
}

TEST_F(Search, EqualRootResultsKeepTheEarlierRootMove) {
    // Without noise the two kings' moves that mirror each other score alike; the root plays
    // the first of the best in its search order, and a later equal one never replaces it.
    setUpSearchPosition("K1b1\n k4c4 p3c3");
    writeSetting(levelSetting, "5");
    engine().readGameSettings(false);
    const std::int32_t rootBound = engine().RootBound();
    engine().buildLegalTargets();
    engine().PrepareRootSearch();
    for (std::int32_t& noise : engine().rootNoise) noise = 0;
    engine().runRootSearch(rootBound);
    // Each root record now holds its result; find the first best one.
    int bestIndex = -1;
    int equalCount = 0;
    for (int k = 0; engine().moveStack[k].to != EndOfList; ++k) {
        const std::int32_t score = engine().moveStack[k].sortScore;
        if (bestIndex < 0 || score > engine().moveStack[bestIndex].sortScore) {
            bestIndex = k;
            equalCount = 1;
        } else if (score == engine().moveStack[bestIndex].sortScore) {
            ++equalCount;
        }
    }
    ASSERT_GE(bestIndex, 0);
    ASSERT_GT(equalCount, 1) << "the fixture needs two equal best root moves";
    EXPECT_EQ(engine().rootBest.score, engine().moveStack[bestIndex].sortScore);
    EXPECT_EQ(engine().rootBest.moves[0].to, engine().moveStack[bestIndex].to);
}

} // namespace
} // namespace trivane

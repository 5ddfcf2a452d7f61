// A game thread under test: outlets that record what the game shows, stand-ins for the root
// search, and the requests of the Move menu and the mouse given through the shared flags.
//
// The test thread reads the game state only while the game thread waits for a move entry or
// after it has ended: the flags' stores and the wake lock order those reads after the game
// thread's writes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "board/geometry.h"
#include "board/position.h"
#include "game/flags.h"
#include "game/gamethread.h"
#include "game/notation.h"
#include "game/outlets.h"
#include "game/pacing.h"
#include "game/settings.h"
#include "game/setup.h"
#include "game/snapshot.h"
#include "search/limits.h"
#include "search/records.h"
#include "support/engine_state.h"
#include "tests/support/engine.h"

namespace trivane::testing {

using namespace std::chrono_literals;

// How long a test waits for the game thread before it calls the game stuck. Only a broken
// thread ever gets near it.
inline constexpr auto Patience = 120s;

// Everything the outlets receive, in order.
struct OutletRecord {
    std::mutex mutex;
    std::vector<std::string> statuses;
    std::vector<std::string> messages;
    std::vector<std::string> moves;

    void clear() {
        std::lock_guard lock(mutex);
        statuses.clear();
        messages.clear();
        moves.clear();
    }
    void add(std::vector<std::string>& list, std::string text) {
        {
            std::lock_guard lock(mutex);
            list.push_back(std::move(text));
        }
        engine().notifyFlagChanged(); // a test may wait for a text
    }
    std::vector<std::string> copy(const std::vector<std::string>& list) {
        std::lock_guard lock(mutex);
        return list;
    }
    std::string lastStatus() {
        std::lock_guard lock(mutex);
        return statuses.empty() ? std::string() : statuses.back();
    }
};

inline OutletRecord& outletRecord() {
    static OutletRecord record;
    return record;
}

inline void recordStatus(void*, const char* text) {
    outletRecord().add(outletRecord().statuses, text);
}
inline void recordMessage(void*, const char* text) {
    outletRecord().add(outletRecord().messages, text);
}
inline void recordMove(void*, int from, int to) {
    std::string move = squareText(from);
    move += '-';
    move += squareText(to);
    outletRecord().add(outletRecord().moves, move);
}

// A stand-in for the root search that plays the first legal move of the side to move, with a
// score and a repetition report the test chooses. When `blocking`, it holds like a long search
// until the test releases it or a quit or move-now request arrives.
struct StandInSearch {
    std::atomic<std::int32_t> score{1};
    std::atomic<bool> repetition{false};
    std::atomic<bool> kingsOnly{false}; // only non-capturing king moves
    std::atomic<bool> blocking{false};
    std::atomic<int> started{0};
    Flag release{0};

    void reset() {
        score = 1;
        repetition = false;
        kingsOnly = false;
        blocking = false;
        started = 0;
        release = 0;
    }
};

inline StandInSearch& standIn() {
    static StandInSearch search;
    return search;
}

inline RootSearchResult standInSearch(Search&, std::int32_t) {
    StandInSearch& search = standIn();
    ++search.started;
    engine().notifyFlagChanged();
    if (search.blocking) {
        const auto ended = [&] {
            return search.release || engine().quitRequest || engine().moveNowRequest;
        };
        while (!ended()) engine().waitForFlags(1000ms, ended);
        search.release = 0;
    }
    engine().rootBest.score = search.score;
    engine().rootBest.lastIndex = 0;
    engine().rootBest.moves[0].from = EndOfList;
    engine().rootBest.moves[0].to = EndOfList;
    for (const PieceRecord& piece : engine().pieceTable[engine().sideToMove]) {
        if (piece.value == 0) break;
        if (piece.offBoard || (search.kingsOnly && piece.letter != 'K')) continue;
        for (int k = 0; k < TargetCapacity && piece.legalTargets[k] < LegalCodeFirst; ++k) {
            const int to = piece.legalTargets[k];
            if (to & LegalCaptureSquareFlag) continue;
            if (search.kingsOnly && engine().squareTable[to].occupantIndex != NoOccupant) continue;
            engine().rootBest.moves[0].from = piece.square;
            engine().rootBest.moves[0].to = static_cast<std::uint8_t>(to);
            return {false, search.repetition};
        }
    }
    return {true, false};
}

class GameThreadTest : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        engine().gameNoiseSeed = 1234;
        standIn().reset();
        engine().rootSearchRoutine = standInSearch;
        outletRecord().clear();
        Outlets outlets;
        outlets.showStatusText = recordStatus;
        outlets.showMessage = recordMessage;
        outlets.movePlayed = recordMove;
        engine().setOutlets(outlets);
        // As the window's first paint does: the first status request after start-up.
        engine().ignoreNextStatusText();
        engine().showStatusText("");
    }

    void TearDown() override {
        engine().stopGameThread();
        engine().rootSearchRoutine = standardRootSearch;
        engine().setOutlets(Outlets{});
        EngineStateTest::TearDown();
    }

    // Starts a game from a position text (the standard position when empty).
    void startGame(const char* position, bool whiteHuman, bool blackHuman, int level = 1) {
        char players[64];
        std::snprintf(players, sizeof players, "White %-11sBlack %s",
                      whiteHuman ? "human" : "Computer", blackHuman ? "human" : "Computer");
        writeSetting(playersSetting, players);
        writeSetting(levelSetting, std::to_string(level) + " ");
        std::snprintf(engine().pendingPositionText, PendingPositionCapacity, "%s", position);
        engine().startGameThread(true);
    }

    // Waits until the game thread waits for a move entry (true) or has ended (false).
    static bool awaitWaiting() {
        const auto ready = [] { return engine().waitingForHuman || engine().threadFinished; };
        const bool done = engine().waitForFlags(Patience, ready);
        EXPECT_TRUE(done) << "the game thread neither waits nor ends";
        return engine().waitingForHuman != 0;
    }

    // Waits until the game thread has ended by itself.
    static bool awaitFinished() {
        const bool done =
            engine().waitForFlags(Patience, [] { return engine().threadFinished != 0; });
        EXPECT_TRUE(done) << "the game thread did not end";
        return done;
    }

    // Waits until the game thread has taken up a request: it clears the flag (or the move
    // entry stage) once it has acted on it and before it waits again.
    static void awaitTakenUp(const Flag& flag) {
        const bool done =
            engine().waitForFlags(Patience, [&] { return flag == 0 || engine().threadFinished; });
        EXPECT_TRUE(done) << "the game thread did not take up the request";
    }

    // Waits until the stand-in search has been called `count` times in all.
    static void awaitSearchStarted(int count) {
        const bool done = engine().waitForFlags(
            Patience, [&] { return standIn().started >= count || engine().threadFinished; });
        EXPECT_TRUE(done) << "no search started";
    }

    // Enters a move as the second click does, then waits until the game thread has taken it.
    static void enterMove(const char* from, const char* to) {
        ASSERT_TRUE(awaitWaiting());
        engine().enteredFrom = static_cast<std::uint8_t>(parseSquareText(from));
        engine().enteredTo = static_cast<std::uint8_t>(parseSquareText(to));
        engine().setFlag(engine().entryStage, 2);
        const bool done = engine().waitForFlags(
            Patience, [] { return engine().entryStage != 2 || engine().threadFinished; });
        EXPECT_TRUE(done) << "the game thread did not take up the move";
    }

    // Enters the first legal move of the side to move, as two clicks would.
    static void enterFirstLegalMove() {
        ASSERT_TRUE(awaitWaiting());
        for (const PieceRecord& piece : engine().pieceTable[engine().sideToMove]) {
            if (piece.value == 0) break;
            if (piece.offBoard) continue;
            for (int k = 0; k < TargetCapacity && piece.legalTargets[k] < LegalCodeFirst; ++k) {
                const int to = piece.legalTargets[k];
                if (to & LegalCaptureSquareFlag) continue;
                const std::string from = squareText(piece.square);
                enterMove(from.c_str(), std::string(squareText(to)).c_str());
                return;
            }
        }
        FAIL() << "no legal move";
    }

    // Gives a request of the Move menu while the game thread waits, and waits until the game
    // thread has taken it up.
    static void requestWhileWaiting(Flag& request) {
        ASSERT_TRUE(awaitWaiting());
        engine().setFlag(request, 1);
        awaitTakenUp(request);
    }

    static std::string positionText() {
        std::lock_guard lock(engine().displayMutex);
        return engine().currentPositionText;
    }

    static std::string lastStatus() { return outletRecord().lastStatus(); }
};

} // namespace trivane::testing

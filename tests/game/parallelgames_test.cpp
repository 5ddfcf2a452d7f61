// Games on objects of their own: two computer games at once, each on its own game thread, play
// the moves they play one after the other, and a copy of a search is an engine of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "game/game.h"

namespace trivane {
namespace {

using namespace std::chrono_literals;

bool gameHasEnded(Game& game) {
    return game.threadFinished || (game.waitingForHuman && (game.gameOver || game.drawCode != 0));
}

// A computer-against-computer game from the standard position on a game object of its own.
GameRecord playGame(int level, std::int32_t seed) {
    const auto game = std::make_unique<Game>();
    game->demonstrationPacing = false;
    GameSettings settings = game->gameSettings();
    settings.level = level;
    settings.white = Player::Computer;
    settings.black = Player::Computer;
    game->setGameSettings(settings);
    game->gameNoiseSeed = seed;
    game->startGameThread(false);
    while (!gameHasEnded(*game)) game->waitForFlags(1000ms, [&] { return gameHasEnded(*game); });
    game->stopGameThread();
    return game->recordOfCurrentGame();
}

TEST(ParallelGames, TwoGamesAtOnceOnTwoThreadsPlayTheMovesTheyPlayOneAfterTheOther) {
    constexpr int Level = 3;
    const GameRecord firstAlone = playGame(Level, 11);
    const GameRecord secondAlone = playGame(Level, 12);
    ASSERT_GT(firstAlone.moves.size(), 4u);
    ASSERT_NE(firstAlone.result, RecordResult::Unfinished);
    // Different games, so that a game that took the other's moves would show.
    ASSERT_NE(firstAlone.moves, secondAlone.moves);

    GameRecord first, second;
    std::thread one([&] { first = playGame(Level, 11); });
    std::thread other([&] { second = playGame(Level, 12); });
    one.join();
    other.join();
    EXPECT_EQ(first, firstAlone);
    EXPECT_EQ(second, secondAlone);
}

TEST(ParallelGames, CopyOfASearchMovesItsOwnPiecesAndLeavesTheOriginalAsItWas) {
    const auto game = std::make_unique<Game>();
    game->pendingPositionText[0] = '\0';
    ASSERT_EQ(game->setUpGame(), 0);
    const auto copy = std::make_unique<Search>(*game);
    for (int side = 0; side < SideCount; ++side) {
        ASSERT_NE(copy->kingOf(side), nullptr);
        EXPECT_EQ(copy->kingOf(side)->letter, 'K');
        EXPECT_NE(copy->kingOf(side), game->kingOf(side));
    }

    // A White pawn's first move, made on the copy only.
    PieceRecord* pawn = nullptr;
    int to = NoSquare;
    const auto tables = std::make_unique<LegalTargetTables>();
    copy->computeLegalTargets(*tables);
    for (int index = 0; index < PiecesPerSide && pawn == nullptr; ++index) {
        PieceRecord& piece = copy->pieceTable[White][index];
        if (piece.letter != 'P') continue;
        const std::uint8_t* list = tables->lists[White][index];
        for (int k = 0; list[k] < LegalCodeFirst && pawn == nullptr; ++k) {
            if (list[k] & LegalCaptureSquareFlag) continue; // a square it guards, no move
            pawn = &piece;
            to = list[k];
        }
    }
    ASSERT_NE(pawn, nullptr);
    const int from = pawn->square;
    copy->makeRuledMove(*pawn, to, RecordPlayed);
    EXPECT_EQ(copy->squareTable[to].occupantSide, White);
    EXPECT_EQ(game->squareTable[to].occupantSide, NoOccupant);
    EXPECT_EQ(game->squareTable[from].occupantSide, White);
    EXPECT_EQ(game->pieceTable[White][pawn->index].square, from);
}

} // namespace
} // namespace trivane

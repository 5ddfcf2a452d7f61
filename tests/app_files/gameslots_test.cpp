// Saving to the slots and restoring from them with a real game thread: the file written at
// every save, the file read at start-up, and what is refused and kept.
#include "datadir_fixture.h"

#include "game/frontend.h"
#include "tests/support/engine.h"

namespace trivane::testing {
namespace {

using SavedGames = DataDirectoryTest;

// Changes the first-mover and players settings through the front end.
void setFirstMoverAndPlayers(const char* firstMover, const char* players) {
    // All the texts are fetched and handed back as one struct, so the settings not named here keep
    // their values.
    GameSettingsTexts settings = gameSettingsTexts();
    settings.firstMover = firstMover;
    settings.players = players;
    setGameSettingsTexts(settings);
}

constexpr const char* BothHuman = "White human      Black human";

// Position text tells the side to move by a closing " f" for black; without it, white is to move
// or the first-mover setting decides.
TEST_F(SavedGames, QuickSaveThenQuickRestoreResumesTheSamePosition) {
    const struct {
        const char* name;
        const char* position;
        int toMove;
    } cases[] = {
        {"white to move, modes", "_R1d4 |Q1b1 K1c1 P2a2\n r4a4 _q4d4 k4a3 p3c3", White},
        {"black to move", "R1d1 K1c1 P2b2\n |r4a4 k4b4 p3a3 f", Black},
    };
    // The second case ends in " f", so its saved text must end in it too, and the first case's
    // must not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startGame(c.position, true, true);
        ASSERT_TRUE(awaitWaiting());
        const std::string saved = positionText();
        EXPECT_EQ(saved.ends_with(" f"), c.toMove == Black);
        EXPECT_FALSE(saveToSlot(QuickSaveSlot, std::nullopt));
        EXPECT_EQ(gameSlots[QuickSaveSlot].position, saved);
        EXPECT_EQ(gameSlots[QuickSaveSlot].description, QuickSaveDescription);

        // Without a different game in between, the comparison after the restore would pass even if
        // the restore did nothing.
        startGame("", true, true); // another game in between
        ASSERT_TRUE(awaitWaiting());
        ASSERT_NE(positionText(), saved);

        // The first mover is White in both cases, so in the second one black can get the move only
        // from the marker in the saved text.
        setFirstMoverAndPlayers("White", BothHuman);
        ASSERT_FALSE(startFromSlot(gameSlots, QuickSaveSlot, false));
        ASSERT_TRUE(awaitWaiting());
        EXPECT_EQ(positionText(), saved);
        EXPECT_EQ(engine().sideToMove, c.toMove);
        // The position comes back without the moves that led to it, so the restored game starts
        // with an empty history.
        EXPECT_EQ(engine().historyCount, 0);
        EXPECT_EQ(slotsOnDisk()[QuickSaveSlot].position, saved);
    }
}

// The stored text has no " f", so the first-mover setting decides. The slot is set in memory
// alone, as startFromSlot takes the table it is given and needs no file.
TEST_F(SavedGames, RestoredPositionWithoutMarkerStartsWithTheFirstMoverSide) {
    for (const char* firstMover : {"White", "Black"}) {
        SCOPED_TRACE(firstMover);
        gameSlots[3].position = "R1d1 K1c1 \nk4b4 ";
        setFirstMoverAndPlayers(firstMover, BothHuman);
        ASSERT_FALSE(startFromSlot(gameSlots, 3, false));
        ASSERT_TRUE(awaitWaiting());
        EXPECT_EQ(engine().sideToMove, firstMover[0] == 'B' ? Black : White);
        EXPECT_EQ(engine().puzzleGame, 0);
    }
}

// Trailing blanks and tabs are cut and leading ones kept: "  Endspiel  \t" becomes "  Endspiel",
// and a description of blanks alone becomes empty. QuickSaveSlot and ExitSlot have fixed
// descriptions, so a text given for them is ignored.
TEST_F(SavedGames, EverySaveStoresItsDescriptionAndRewritesSlotZero) {
    const struct {
        int slot;
        std::optional<std::string> description;
        const char* stored;
    } saves[] = {
        {4, std::string(" \t  \t "), ""},
        {5, std::string("  Endspiel  \t"), "  Endspiel"},
        {6, std::string("Partie à Noël"), "Partie à Noël"},
        {QuickSaveSlot, std::nullopt, QuickSaveDescription},
        {QuickSaveSlot, std::string("ignored"), QuickSaveDescription},
        {ExitSlot, std::string("ignored"), ExitSlotDescription},
    };
    startGame("", true, true);
    for (const auto& save : saves) {
        SCOPED_TRACE(save.slot);
        // A move before each save changes the position, so an ExitSlot still holding the text of
        // the save before would be noticed.
        enterFirstLegalMove();
        ASSERT_TRUE(awaitWaiting());
        const std::string now = positionText();
        EXPECT_FALSE(saveToSlot(save.slot, save.description));
        const SlotTable disk = slotsOnDisk();
        // The whole tables are compared, so memory must hold the trimmed and fixed descriptions
        // just as the file gives them back.
        EXPECT_EQ(disk, gameSlots);
        EXPECT_EQ(disk[save.slot].description, save.stored);
        EXPECT_EQ(disk[save.slot].position, now);
        EXPECT_EQ(disk[ExitSlot].position, now);
    }
}

TEST_F(SavedGames, FileWrittenAndReadAtTheNextStartGivesTheSameNineSlots) {
    for (int k = 0; k < SlotCount; ++k)
        gameSlots[k] = {"game " + std::to_string(k), builtInPuzzleSlots()[k].position};
    ASSERT_FALSE(writeGameFile());
    // The expected table is a copy passed through fixSlotDescriptions, because slots with a fixed
    // description do not come back with the "game N" text set above.
    SlotTable written = gameSlots;
    fixSlotDescriptions(written);

    resetSlotTables(); // as at the next program start
    const GameFileLoad load = readGameFile();
    EXPECT_TRUE(load.found);
    EXPECT_FALSE(load.report.anythingRefused());
    EXPECT_TRUE(load.message.isEmpty());
    EXPECT_EQ(gameSlots, written);
    EXPECT_FALSE(QFile::exists(path("trivane.gam.bad")));
}

// A missing file is the normal first start: it is reported through found, without a message, and
// the table stays as it was.
TEST_F(SavedGames, MissingFileLeavesTheInitialSlots) {
    const GameFileLoad load = readGameFile();
    EXPECT_FALSE(load.found);
    EXPECT_TRUE(load.message.isEmpty());
    EXPECT_EQ(gameSlots, initialSlots(SlotFileKind::Game));
}

TEST_F(SavedGames, UnwritableFileChangesTheSlotInMemoryAndTellsWhy) {
    // A regular file stands where the directory should be, so the save fails for root as well,
    // which a directory without write permission would not ensure.
    writeFile("plain", "a file where the data directory should be");
    setDataDirectory(path("plain"));
    startGame("R1d1 K1c1\n k4b4", true, true);
    ASSERT_TRUE(awaitWaiting());
    const auto failure = saveToSlot(3, std::string("lost?"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->toStdString(),
              ("The game was not saved: a part of the path is not a directory (" + path("plain") +
               "/trivane.gam was not written)")
                  .toStdString());
    // The slot changes in memory although the write failed, so the game can still be restored
    // during this run.
    EXPECT_EQ(gameSlots[3].description, "lost?");
    EXPECT_EQ(gameSlots[3].position, positionText());
}

TEST_F(SavedGames, RefusedFileIsKeptAsBadAndNamedInTheMessage) {
    const std::string good = formatSlotFile(initialSlots(SlotFileKind::Game), SlotFileKind::Game);
    std::string badSlot = good;
    // The inner search finds the first "Position : " and the outer one starts a character after
    // it, so the second one, slot 1's, is hit. The label's 11 characters and the 4 after it make
    // the 15 replaced, and the new text is as long, so nothing after it moves.
    badSlot.replace(badSlot.find("Position : ", badSlot.find("Position : ") + 1), 15,
                    "Position : Z9z9");
    // The binary case gives its length, 8, because the text holds NUL bytes. Its literal is split
    // after \x7f since the E would be read as another hex digit.
    const struct {
        const char* name;
        std::string bytes;
        const char* problem;
        bool whole;
    } cases[] = {
        {"header missing", good.substr(18), "line 1: the header line", true},
        {"slot 1 refused", badSlot, "line 6: slot 1: position refused", false},
        {"binary",
         std::string("\x7f"
                     "ELF\0\0\n\xff",
                     8),
         "line 1: the header line", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSlotTables();
        // This mark tells the two kinds of refusal apart. A file refused whole leaves the table
        // alone and the mark stays; with one bad slot the others are still taken, so slot 4
        // becomes "empty" as in the file.
        gameSlots[4].description = "kept from before";
        writeFile(GameFileName, c.bytes);
        const GameFileLoad load = readGameFile();
        EXPECT_EQ(load.report.refusedWhole, c.whole);
        EXPECT_TRUE(load.message.contains(path(GameFileName) + ", " + c.problem))
            << load.message.toStdString();
        EXPECT_TRUE(load.message.contains("kept as " + path("trivane.gam.bad")));
        EXPECT_EQ(gameSlots[4].description, c.whole ? "kept from before" : "empty");
        EXPECT_EQ(gameSlots[1], initialSlots(SlotFileKind::Game)[1]);

        // The next save writes a good file and leaves the refused one beside it.
        EXPECT_FALSE(saveToSlot(QuickSaveSlot, std::nullopt));
        // From the second case on, the .bad file of the case before is already there, so the newly
        // refused file must have taken its place.
        EXPECT_EQ(fileText("trivane.gam.bad"), c.bytes);
        // Called for the check inside it that the file on disk is accepted; the table it returns
        // is not needed.
        slotsOnDisk();
    }
}

TEST_F(SavedGames, RestoreLastExitedGameAfterARestartResumesThePositionAtExit) {
    startGame("", true, false);
    enterFirstLegalMove();
    ASSERT_TRUE(awaitWaiting());
    const std::string atExit = positionText();
    // No saveToSlot call comes before this, so writeGameFile itself has to put the running game
    // into ExitSlot.
    ASSERT_FALSE(writeGameFile()); // as the program does when it exits
    engine().stopGameThread();

    resetSlotTables(); // the next run
    ASSERT_FALSE(readGameFile().report.anythingRefused());
    // With both sides human, no computer move can change the restored position before it is
    // compared.
    setFirstMoverAndPlayers("White", BothHuman);
    ASSERT_FALSE(startFromSlot(gameSlots, ExitSlot, false));
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(positionText(), atExit);
}

TEST_F(SavedGames, InvalidSlotPositionNeverStartsAGame) {
    startGame("R1d1 K1c1\n k4b4", true, true);
    ASSERT_TRUE(awaitWaiting());
    const std::string before = positionText();
    // Two pieces stand on d1, which the position check must refuse before the running game is
    // touched.
    gameSlots[5].position = "R1d1 R1d1 K1c1\n k4b4";
    const auto refused = startFromSlot(gameSlots, 5, false);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("two pieces"), std::string::npos) << *refused;
    // Slots run from 0 to SlotCount - 1, so this is the first number past the table and must be
    // refused as well.
    EXPECT_TRUE(startFromSlot(gameSlots, SlotCount, false));
    // The game goes on.
    EXPECT_TRUE(awaitWaiting());
    EXPECT_EQ(positionText(), before);
    // An unchanged position could also mean a stopped game; a move that changes it shows that
    // input is still taken.
    enterFirstLegalMove();
    EXPECT_NE(positionText(), before);
}

} // namespace
} // namespace trivane::testing

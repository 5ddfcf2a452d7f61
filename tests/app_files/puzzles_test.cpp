// The puzzles: the built-in seven, puzzle sets from .puz files, and playing a puzzle on a real
// game thread.
#include "datadir_fixture.h"

#include "game/frontend.h"
#include "search/limits.h"
#include "search/root.h"
#include "tests/support/engine.h"

namespace trivane::testing {
namespace {

using Puzzles = DataDirectoryTest;

// The source directory is compiled in, so the test reads the file in the source tree whatever the
// working directory is.
const QString shippedPuzzles = QStringLiteral(TRIVANE_SOURCE_DIR "/resources/trivane.puz");

// A captured piece other than a pawn is counted in neither field, so the two need not add up to
// the pieces in the table.
struct Count {
    int onBoard = 0;
    int capturedPawns = 0;
};

Count countPieces(int side) {
    Count count;
    for (const PieceRecord& piece : engine().pieceTable[side]) {
        // A piece value of 0 marks the end of the used part of a side's table; the records after
        // it are not looked at.
        if (piece.value == 0) break;
        if (!piece.offBoard)
            ++count.onBoard;
        else if (piece.letter == 'P')
            ++count.capturedPawns;
    }
    return count;
}

// Starts from the current texts, so the settings not named here keep their values.
void setSettings(const char* level, const char* timeLimit, const char* firstMover) {
    GameSettingsTexts settings = gameSettingsTexts();
    settings.level = level;
    settings.timeLimit = timeLimit;
    settings.firstMover = firstMover;
    setGameSettingsTexts(settings);
}

TEST_F(Puzzles, MateInOneStartsWithItsPiecesAndThreeBlackPawnsCaptured) {
    // Level 3 and 5 seconds are chosen to differ from what a puzzle uses, so the checks on level
    // and time limit below show that the puzzle overrides the settings.
    setSettings("3 ", "5", "White");
    // Slots count from 0, so 6 is the seventh puzzle. Black's 13 pieces on the board and 3
    // captured pawns make up the full 16.
    ASSERT_FALSE(startFromSlot(puzzleSlots, 6, true));
    ASSERT_TRUE(awaitWaiting());
    EXPECT_EQ(countPieces(White).onBoard, 16);
    EXPECT_EQ(countPieces(Black).onBoard, 13);
    EXPECT_EQ(countPieces(Black).capturedPawns, 3);
    // Whatever the settings, a puzzle plays at level 10 with no time limit.
    EXPECT_EQ(engine().searchLimits.playLevel, PuzzlePlayLevel);
    EXPECT_EQ(engine().searchLimits.timeLimitSeconds, 0);
    EXPECT_EQ(engine().whiteIsHuman, 1);
    EXPECT_EQ(engine().blackIsHuman, 0);
}

TEST_F(Puzzles, HumanPlaysTheSideThatMovesFirst) {
    // The same pieces are used three times. In the third case the position ends in "f", which
    // marks Black to move and outweighs the "White" of the settings, so the human gets Black.
    const struct {
        const char* firstMover;
        const char* position;
        int human;
    } cases[] = {
        {"White", "R1d1 K1c1\n k4b4", White},
        {"Black", "R1d1 K1c1\n k4b4", Black},
        {"White", "R1d1 K1c1\n k4b4 f", Black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.firstMover) + " / " + c.position);
        // The slot is overwritten in each round, and the settings are stored before the start
        // because the first mover is taken from them when the position carries no mark.
        puzzleSlots[2].position = c.position;
        setSettings("1 ", "0", c.firstMover);
        ASSERT_FALSE(startFromSlot(puzzleSlots, 2, true));
        // The human is to move: the computer never opens a puzzle.
        ASSERT_TRUE(awaitWaiting());
        EXPECT_EQ(standIn().started, 0);
        EXPECT_EQ(engine().sideToMove, c.human);
        EXPECT_EQ(engine().whiteIsHuman, c.human == White ? 1 : 0);
        EXPECT_EQ(engine().blackIsHuman, c.human == Black ? 1 : 0);
    }
}

TEST_F(Puzzles, ComputerDoMovePlaysTheHumanSidesMate) {
    // The mate has to be found by a real search, so the standard routine is put in place before
    // the game starts.
    engine().rootSearchRoutine = standardRootSearch;
    ASSERT_FALSE(startFromSlot(puzzleSlots, 6, true));
    ASSERT_TRUE(awaitWaiting());
    // Asks the computer to move for the side to move, here the human's. The wait that follows also
    // ends when the thread finishes, so a thread that stops early does not use up the whole of
    // Patience.
    engine().setFlag(engine().computerMoveRequest, 1);
    // The mate ends the game; the thread then waits for a take-back.
    const bool ended = engine().waitForFlags(
        Patience, [] { return engine().gameOver != 0 || engine().threadFinished; });
    ASSERT_TRUE(ended);
    // The wait can succeed without a mate, on any end of the game or of the thread, so the mate is
    // checked separately.
    EXPECT_EQ(engine().checkmated, 1);
    EXPECT_EQ(lastStatus(), BlackMatedText);
}

TEST_F(Puzzles, ShippedPuzzleFileLoadsToTheBuiltInSeven) {
    // The table is emptied first; otherwise built-in puzzles still in it could pass for ones read
    // from the file.
    puzzleSlots = initialSlots(SlotFileKind::Puzzle);
    const PuzzleSetLoad load = loadPuzzleSet(shippedPuzzles);
    EXPECT_TRUE(load.loaded);
    EXPECT_TRUE(load.message.isEmpty()) << load.message.toStdString();
    EXPECT_EQ(puzzleSlots, builtInPuzzleSlots());
}

TEST_F(Puzzles, ReadmeExampleLoadsAsItSays) {
    QFile readme(QStringLiteral(TRIVANE_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const std::string text = readme.readAll().toStdString();
    // Finds the fenced block whose first line is the puzzle file header, so other text blocks in
    // the README are passed over.
    const std::size_t start = text.find("```text\nOrbalon puzzle file\n");
    ASSERT_NE(start, std::string::npos);
    // The first line break after start ends the fence line, so body points at the header line. The
    // text is then cut at the next fence, which leaves exactly the lines a reader would copy.
    const std::size_t body = text.find('\n', start) + 1;
    writeFile("example.puz", text.substr(body, text.find("```", body) - body));

    const PuzzleSetLoad load = loadPuzzleSet(path("example.puz"));
    EXPECT_TRUE(load.loaded);
    EXPECT_TRUE(load.message.isEmpty()) << load.message.toStdString();
    EXPECT_EQ(puzzleSlots[0], builtInPuzzleSlots()[0]);
    EXPECT_TRUE(positionMarksBlackToMove(puzzleSlots[1].position));
    // The slots after the example's two puzzles are expected to be empty.
    EXPECT_EQ(puzzleSlots[2].description, EmptySlotDescription);
}

TEST_F(Puzzles, RefusedPuzzleFileKeepsTheListAndSaysWhy) {
    writeFile("corrupt.puz", "Orbalon game file\nDescription : x\n");
    const struct {
        const char* name;
        QString file;
        QString reason;
    } cases[] = {
        {"wrong header", path("corrupt.puz"),
         path("corrupt.puz") + ", line 1: the header line \"Orbalon puzzle file\" is missing"},
        {"missing file", path("none.puz"),
         "could not read " + path("none.puz") + ": no such file or directory"},
        {"a directory", path("."), path(".") + " is a directory, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadBuiltInPuzzles();
        // The change makes the table differ from the built-in set, so a refused load that put the
        // built-in puzzles back would fail the comparison as surely as one that emptied the table.
        puzzleSlots[8].description = "before";
        const SlotTable before = puzzleSlots;
        const PuzzleSetLoad load = loadPuzzleSet(c.file);
        EXPECT_FALSE(load.loaded);
        EXPECT_TRUE(load.message.startsWith("The puzzles were not changed"));
        EXPECT_TRUE(load.message.contains(c.reason)) << load.message.toStdString();
        EXPECT_EQ(puzzleSlots, before);
    }
}

TEST_F(Puzzles, PuzzleSetWithABadEntryLoadsTheOthers) {
    SlotTable set = initialSlots(SlotFileKind::Puzzle);
    // The first entry is good. The second has a q where Black's line needs its k, which is the
    // reason the message has to give.
    set[0] = {"Two kings and a rook", "R2b2 K1a1\n k4d4 f"};
    set[1] = {"Broken", "R2b2 K1a1\n q4d4"};
    std::string text = formatSlotFile(set, SlotFileKind::Puzzle);
    // Cuts the text at the first empty entry, so the file holds only the two puzzles and ends long
    // before the last slot.
    writeFile("mine.puz", text.substr(0, text.find("Description : empty")));

    const PuzzleSetLoad load = loadPuzzleSet(path("mine.puz"));
    EXPECT_TRUE(load.loaded);
    EXPECT_TRUE(load.message.contains(path("mine.puz") + ", line 6: puzzle 02: position refused: "
                                                         "no king on Black's line"))
        << load.message.toStdString();
    EXPECT_EQ(puzzleSlots[0], set[0]);
    // The refused entry leaves its slot empty and does not stop the load. Slots the file does not
    // reach are emptied too, so no puzzle of the former set remains among the new ones.
    EXPECT_EQ(puzzleSlots[1], initialSlots(SlotFileKind::Puzzle)[1]);
    EXPECT_EQ(puzzleSlots[6].description, EmptySlotDescription);
}

} // namespace
} // namespace trivane::testing

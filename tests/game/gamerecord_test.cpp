// Game records: games with every kind of move round-trip through the writer, the reader and the
// replay; tampered records are refused with the line that is wrong; blanks at line ends and
// CRLF line ends are read as the writer's own lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/position.h"
#include "game/gamerecord.h"
#include "support/consistency.h"
#include "support/engine_state.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

// Splits a text such as "2b2-1b2" by position alone: characters 0 to 2 are the from square,
// character 3 is the hyphen and is not looked at, and characters 4 to 6 are the to square. The
// texts in the tables must keep exactly this shape, since nothing here reports one that does not.
std::vector<RecordedMove> movesOf(const std::vector<std::string>& texts) {
    std::vector<RecordedMove> moves;
    for (const std::string& text : texts)
        moves.push_back({static_cast<Square>(parseSquareText(text.substr(0, 3).c_str())),
                         static_cast<Square>(parseSquareText(text.substr(4, 3).c_str()))});
    return moves;
}

// One row gives both the input of a game and what must come out of it. The result is stated by
// hand and written into the record, so the replay has something independent to compare the moves
// with.
struct RecordedGame {
    const char* name;
    const char* position;
    int firstMover;
    std::vector<std::string> moves;
    RecordResult result;
    const char* finalText;    // in the final position text or the status line after the replay
    // Searched for with a line end on both sides, so it must be a whole line and cannot be the
    // header, which has no line end before it.
    const char* recordedLine; // a line the record holds
};

// Other tests pick rows by index: 2 for the tampering, 3 for the special pawn limit and the line
// ends, 5 for the mate and 6 for the draw. New games therefore go at the end, or those indexes
// must change with them.
const RecordedGame RecordedGames[] = {
    {"promotion",
     "K1a1 P4b3 B2b2\n k4d1 n3d2",
     White,
     {"4b3-4b4", "4d1-3c1"},
     RecordResult::Unfinished,
     "Q4b4",
     "1. 4b3-4b4  4d1-3c1"},
    {"capture",
     "K1c1 R1a1 P2b2\n k4d4 n1a3 p3c3",
     White,
     {"1a1-1a3", "3c3-3c2", "1c1-1d1"},
     RecordResult::Unfinished,
     "K1d1 _R1a3 P2b2 \nk4d4 p3c2  f",
     "2. 1c1-1d1"},
    {"pawn castling",
     "K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
     " k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4",
     White,
     {"2b2-1b2", "3b3-4b3"},
     RecordResult::Unfinished,
     "P1b2",
     "1. 2b2-1b2  3b3-4b3"},
    {"Black's special move in a puzzle that Black starts",
     "K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
     " k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4 f",
     Black,
     {"3a4-2a4", "2b2-2b3"},
     RecordResult::Unfinished,
     "p2a4",
     "1. ...  3a4-2a4"},
    {"check",
     "Q1c4 K1a3\n k1a1",
     White,
     {"1c4-1d4"},
     RecordResult::Unfinished,
     "Check, Black's",
     "1. 1c4-1d4"},
    {"mate",
     "Q1c4 K1a3\n k1a1",
     White,
     {"1c4-1c1"},
     RecordResult::WhiteWins,
     "Checkmate, WHITE wins",
     "Result: White wins by checkmate"},
    {"draw",
     "K1a1 B2b2\n k4d4 r2c3",
     White,
     {"2b2-2c3"},
     RecordResult::NoMatingMaterial,
     "neither side can checkmate",
     "Result: draw, neither side can checkmate"},
    {"no moves yet",
     "K1a1 R2b2\n k4d4 n3d2",
     Black,
     {},
     RecordResult::Unfinished,
     "Black's (computer's) move",
     "Black: k4d4 n3d2"},
};

// All the games share one header apart from the first mover: White human, Black computer, level 4,
// special pawn limit 1. The expectations rely on it: "Black's (computer's) move" needs a computer
// as Black, and the refusal of a repetition result needs a game that is not between two computers.
GameRecord recordOf(const RecordedGame& game) {
    GameRecord record;
    record.whiteHuman = true;
    record.blackHuman = false;
    record.level = 4;
    record.specialPawnLimit = 1;
    record.firstMover = game.firstMover;
    record.position = game.position;
    record.moves = movesOf(game.moves);
    record.result = game.result;
    return record;
}

class GameRecordTest : public testing::EngineStateTest {};

TEST_F(GameRecordTest, GamesRoundTripThroughWriterReaderAndReplay) {
    for (const RecordedGame& game : RecordedGames) {
        SCOPED_TRACE(game.name);
        const GameRecord record = recordOf(game);
        const std::string text = writeGameRecord(record);
        // The line ends around the searched text keep a longer line that merely contains it from
        // passing.
        EXPECT_NE(text.find(std::string("\n") + game.recordedLine + "\n"), std::string::npos)
            << text;

        GameRecord read;
        ReplayOutcome outcome;
        const auto error = engine().loadGameRecord(text, read, &outcome);
        ASSERT_FALSE(error) << error->text() << "\n" << text;
        EXPECT_EQ(read.moves, record.moves);
        EXPECT_EQ(read.result, record.result);
        EXPECT_EQ(read.firstMover, game.firstMover);
        EXPECT_EQ(read.level, 4);
        EXPECT_TRUE(read.whiteHuman);
        EXPECT_FALSE(read.blackHuman);
        // Comparing whole texts also covers the position, which is not compared as a field.
        EXPECT_EQ(writeGameRecord(read), text);
        // Loading leaves the engine standing after the last move, with the replayed moves in its
        // history, so the engine's own tables can be examined next.
        EXPECT_EQ(engine().historyCount, static_cast<int>(record.moves.size()));
        EXPECT_TRUE(testing::positionIsConsistent());
        // Joining the two lets finalText name a piece in the position, such as "Q4b4" after the
        // promotion, or words of the status line, such as "Checkmate, WHITE wins".
        const std::string shown = outcome.positionText + "\n" + outcome.statusLine;
        EXPECT_NE(shown.find(game.finalText), std::string::npos) << shown;
    }
}

TEST_F(GameRecordTest, TheSpecialPawnLimitOfTheHeaderDecidesTheSpecialMove) {
    GameRecord record = recordOf(RecordedGames[3]);
    record.specialPawnLimit = 0;
    // The record can be both source and destination because its text is complete before the load
    // begins.
    const auto error = engine().loadGameRecord(writeGameRecord(record), record, nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text(), "line 4: 3a4-2a4 is not a legal move for Black");
}

// The castling game's record with one line replaced (a negative line counts from the end),
// inserted before a line, or removed.
struct Tampering {
    const char* name;
    int line;
    enum { Replace, Insert, Remove } change;
    const char* text;
    int refusedLine;
    // Only a part of the reason; it is searched for, not compared whole.
    const char* reason;
};

const Tampering Tamperings[] = {
    {"illegal move", 4, Tampering::Replace, "1. 2b2-2b4  3b3-4b3", 4,
     "2b2-2b4 is not a legal move for White"},
    {"a move of the other side", 4, Tampering::Replace, "1. 2b2-1b2  1c1-1d1", 4,
     "no piece of Black on 1c1"},
    {"unreadable move", 4, Tampering::Replace, "1. 2b2-2x2  3b3-4b3", 4,
     "unreadable move \"2b2-2x2\""},
    {"one blank between the moves", 4, Tampering::Replace, "1. 2b2-1b2 3b3-4b3", 4,
     "two blanks go between"},
    {"wrong move number", 4, Tampering::Replace, "2. 2b2-1b2  3b3-4b3", 4,
     "move number 2 where 1 was expected"},
    {"Black's move missing before the next line", 4, Tampering::Insert, "1. 2b2-1b2", 4,
     "Black's move is missing"},
    {"bad header", 1, Tampering::Replace,
     "Trivane game record 1: White human, Black robot, level 4, special pawn limit 1, White "
     "moves first",
     1, "\", Black human\" or \", Black computer\""},
    {"unknown version", 1, Tampering::Replace,
     "Trivane game record 2: White human, Black computer, level 4, special pawn limit 1, White "
     "moves first",
     1, "record version 2 is not known"},
    {"not a record", 1, Tampering::Replace, "K1c1 P2a2", 1, "not a Trivane game record"},
    {"bad special pawn limit", 1, Tampering::Replace,
     "Trivane game record 1: White human, Black computer, level 4, special pawn limit 5, White "
     "moves first",
     1, "special pawn limit must be"},
    {"bad piece token", 2, Tampering::Replace, "White: K1c1 X2a2", 2, "bad token \"X2a2\""},
    {"a Black piece on White's line", 2, Tampering::Replace, "White: K1c1 p2a2", 2,
     "bad token \"p2a2\""},
    {"a marker in the position", 3, Tampering::Replace, "Black: k4b4 f", 3, "bad token \"f\""},
    {"no king", 3, Tampering::Replace, "Black: p3a3", 3, "no king on Black's line"},
    {"missing result", -1, Tampering::Remove, "", 5, "ends without a result line"},
    {"junk line", -1, Tampering::Insert, "hello", 5, "not a move line"},
    {"empty line", -1, Tampering::Insert, "", 5, "not a move line"},
    {"text after the result", 6, Tampering::Insert, "3. 1c1-1d1", 6, "text after the result"},
    {"unknown result", -1, Tampering::Replace, "Result: White resigns", 5,
     "the result line must be"},
    {"result the moves do not reach", -1, Tampering::Replace, "Result: White wins by checkmate", 5,
     "the moves end in \"unfinished\", not \"White wins by checkmate\""},
    {"repetition between a human and the computer", -1, Tampering::Replace,
     "Result: draw by repetition", 5, "two computers"},
};

// Takes only lines closed by a line end: "a\nb\n" gives two lines, but "a\nb" gives just "a". The
// line ends themselves are left out, so callers can add back others.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST_F(GameRecordTest, TamperedRecordsAreRefusedWithTheirLine) {
    const std::vector<std::string> original = linesOf(writeGameRecord(recordOf(RecordedGames[2])));
    // The table's fixed line numbers mean nothing for a record of another length, so the test
    // stops here if the writer's layout changes.
    ASSERT_EQ(original.size(), 5u);
    for (const Tampering& tampering : Tamperings) {
        SCOPED_TRACE(tampering.name);
        std::vector<std::string> lines = original;
        const int at = tampering.line < 0 ? static_cast<int>(lines.size()) + tampering.line
                                          : tampering.line - 1;
        if (tampering.change == Tampering::Replace) lines[at] = tampering.text;
        if (tampering.change == Tampering::Insert) lines.insert(lines.begin() + at, tampering.text);
        if (tampering.change == Tampering::Remove) lines.erase(lines.begin() + at);
        std::string text;
        for (const std::string& line : lines) text += line + "\n";

        GameRecord record;
        const auto error = engine().loadGameRecord(text, record, nullptr);
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->line, tampering.refusedLine) << error->text();
        EXPECT_NE(error->reason.find(tampering.reason), std::string::npos) << error->text();
    }
}

TEST_F(GameRecordTest, MovesAfterTheEndOfTheGameAreRefused) {
    GameRecord record = recordOf(RecordedGames[5]); // mate in one
    record.moves = movesOf({"1c4-1c1", "1a1-1b2"});
    record.result = RecordResult::Unfinished;
    auto error = engine().loadGameRecord(writeGameRecord(record), record, nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text(), "line 4: the game is over (White wins by checkmate) before 1a1-1b2");

    record = recordOf(RecordedGames[6]); // a capture leaves too little to mate
    // The bishop takes the rook on 2c3, leaving a king and bishop against a lone king. The game is
    // over there, so Black's king move is one too many.
    record.moves = movesOf({"2b2-2c3", "4d4-4c4"});
    record.result = RecordResult::Unfinished;
    error = engine().loadGameRecord(writeGameRecord(record), record, nullptr);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 4);
    EXPECT_NE(error->reason.find("neither side can checkmate"), std::string::npos);
}

TEST_F(GameRecordTest, BlanksAtLineEndsAndCrlfAreAccepted) {
    // Black starts this game, so its move line holds the "1. ..." placeholder that the last case
    // below needs.
    const std::string text = writeGameRecord(recordOf(RecordedGames[3]));
    const std::vector<std::string> lines = linesOf(text);
    for (const char* ending : {"\r\n", "  \r\n", " \t\n", "\t \r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(ending)));
        std::string changed;
        for (const std::string& line : lines) changed += line + ending;
        GameRecord record;
        const auto error = engine().loadGameRecord(changed, record, nullptr);
        ASSERT_FALSE(error) << error->text();
        // The odd line ends leave no trace: the record writes back to the plain text.
        EXPECT_EQ(writeGameRecord(record), text);
    }
    // The last line may also go without its line end.
    GameRecord record;
    // Reading alone is enough here, without a replay. The result is an error, so false means
    // accepted.
    EXPECT_FALSE(readGameRecord(text.substr(0, text.size() - 1), record));
    // Blanks elsewhere are not the writer's.
    EXPECT_TRUE(readGameRecord(" " + text, record));
    std::string doubled = text;
    // Widens the single blank after the move number to two, inside the line where blanks are
    // significant.
    doubled.replace(doubled.find("1. ..."), 6, "1.  ...");
    EXPECT_TRUE(readGameRecord(doubled, record));
}

// Takes seven results through their status text and back, for either side passed in. Unfinished is
// left out of the loop because an ordinary turn line stands for it, as the last case shows.
TEST_F(GameRecordTest, FinalStatusLinesNameTheirResults) {
    for (RecordResult result :
         {RecordResult::WhiteWins, RecordResult::BlackWins, RecordResult::Stalemate,
          RecordResult::NoMatingMaterial, RecordResult::TooManyMoves, RecordResult::Repetition,
          RecordResult::Cycling})
        for (int side = White; side <= Black; ++side)
            EXPECT_EQ(resultOfStatusText(resultStatusText(result, side)), result)
                << resultWords(result);
    // The text mentions cycling but must still count as too many moves, so matching on that word
    // alone would give the wrong result.
    EXPECT_EQ(resultOfStatusText("Draw because too many moves, probably cycling"),
              RecordResult::TooManyMoves);
    EXPECT_EQ(resultOfStatusText("White's (your) move   [score    0.00]"),
              RecordResult::Unfinished);
}

} // namespace
} // namespace trivane

// The text form of the slot files: what the writer writes, and what the reader takes from
// untrusted bytes and what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/slotformat.h"
#include "game/notation.h"

namespace trivane {
namespace {

// White's line, a line feed, Black's line, with a blank after each piece. Tests compare positions
// as text after a round trip, so this spacing has to match what the writer puts out.
constexpr const char* RookMate = "R1d1 K1c1 \nk4b4 ";
// The same form with the token f at the end, which marks Black to move.
constexpr const char* BlackToMove = "_R1d4 K1c1 \n|q4d4 k4b4  f";

// A table of distinct slots: the built-in puzzles and two positions of the writer's form.
SlotTable sampleTable() {
    SlotTable table = builtInPuzzleSlots();
    // Letters outside ASCII, to show that UTF-8 bytes pass through the file unchanged.
    table[7] = {"Partie à Noël", RookMate};
    // An empty description is kept as such in a puzzle file and does not turn into "empty".
    table[8] = {"", BlackToMove};
    return table;
}

// The fixed file name appears at the start of each problem text, for puzzle files too, which is
// why the tests expect "trivane.gam" everywhere.
SlotFileReport read(const std::string& bytes, SlotFileKind kind, SlotTable& table) {
    return parseSlotFile(bytes, kind, "trivane.gam", table);
}

// The expected start covers the header and slots 0 to 2, so it fixes both special descriptions as
// well as the text for an empty slot.
TEST(SlotFile, GameFileHoldsTheHeaderAndThreeLinesPerSlot) {
    SlotTable table = initialSlots(SlotFileKind::Game);
    table[4] = {"my game", RookMate};
    const std::string text = formatSlotFile(table, SlotFileKind::Game);
    const std::string standard = std::string("Position : ") + KnightsInsidePosition + "\n";
    const std::string expectedStart = std::string("Orbalon game file\n") +
                                      "Description : game when exited program\n" + standard +
                                      "Description : saved game without description\n" + standard +
                                      "Description : empty\n" + standard;
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(text.find("Description : my game\nPosition : R1d1 K1c1 \nk4b4 \n"),
              std::string::npos);
    // A position contains a line feed of its own, so a slot takes a description line and two
    // position lines: 1 + 3 * 9 = 28 line feeds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 3 * SlotCount);
}

TEST(SlotFile, WhatTheWriterWritesReadsBackToTheSameSlots) {
    for (SlotFileKind kind : {SlotFileKind::Game, SlotFileKind::Puzzle}) {
        SlotTable written = sampleTable();
        // The sample holds puzzle descriptions, while a game file has fixed texts for its first
        // slots. They are put in place before writing, so that the comparison below is with what
        // the file can hold.
        if (kind == SlotFileKind::Game) fixSlotDescriptions(written);
        // Reading starts from a table that differs from the written one, so equality has to come
        // from the file.
        SlotTable back = initialSlots(kind);
        const SlotFileReport report = read(formatSlotFile(written, kind), kind, back);
        EXPECT_FALSE(report.anythingRefused());
        EXPECT_EQ(back, written);
    }
}

TEST(SlotFile, CarriageReturnsAndTrailingBlankLinesReadTheSame) {
    const SlotTable written = sampleTable();
    std::string text = formatSlotFile(written, SlotFileKind::Puzzle);
    std::string crlf;
    // Turns each line feed into a carriage return and line feed, and copies other bytes as they
    // are.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    SlotTable back = initialSlots(SlotFileKind::Puzzle);
    // The added lines hold nothing but blanks. They are accepted after the ninth slot, whereas
    // real text there is reported.
    EXPECT_FALSE(read(crlf + "\r\n  \n", SlotFileKind::Puzzle, back).anythingRefused());
    EXPECT_EQ(back, written);
}

TEST(SlotFile, ByteOrderMarkAndBlanksAfterTheHeaderAreAccepted) {
    const SlotTable written = sampleTable();
    // Cuts exactly the header's length, so the body begins with the line feed that ended the
    // header line. The variants below can then add blanks or a carriage return in front of it.
    const std::string body =
        formatSlotFile(written, SlotFileKind::Puzzle).substr(std::string(PuzzleFileHeader).size());
    // EF BB BF is the UTF-8 byte order mark. It is tried alone and together with blanks and a
    // carriage return after the header.
    for (const char* header : {"\xEF\xBB\xBFOrbalon puzzle file", "Orbalon puzzle file ",
                               "Orbalon puzzle file \t ", "\xEF\xBB\xBFOrbalon puzzle file \r"}) {
        SCOPED_TRACE(header);
        SlotTable back = initialSlots(SlotFileKind::Puzzle);
        const SlotFileReport report = read(header + body, SlotFileKind::Puzzle, back);
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list of problems.
        EXPECT_FALSE(report.anythingRefused()) << report.problems.front();
        EXPECT_EQ(back, written);
    }
}

// The writer ends every line with a line feed: a game file whose last line has none was cut,
// maybe at a blank between two tokens, and the slot of that line is refused.
TEST(SlotFile, GameFileCutInItsLastLineRefusesThatSlot) {
    SlotTable written = sampleTable();
    fixSlotDescriptions(written);
    // Each cut below still leaves a position that could be played.
    written[8].position = "R1a1 K1c1 \nk4b4 q4d4  f";
    const std::string whole = formatSlotFile(written, SlotFileKind::Game);
    // Slot 8 takes lines 26 to 28; its Black line is the last one.
    const std::size_t blackLine = whole.rfind("k4b4");
    // The cuts remove the line feed, then the marker, then the queen and the marker. The last two
    // change the position without making it invalid, so the missing line feed is the one sign of
    // the damage.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"only the last line feed lost", whole.substr(0, whole.size() - 1)},
        {"the marker f lost", whole.substr(0, whole.rfind(" f"))},
        {"the queen lost", whole.substr(0, blackLine + std::string("k4b4 ").size())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotTable table = initialSlots(SlotFileKind::Game);
        const SlotFileReport report = read(c.bytes, SlotFileKind::Game, table);
        EXPECT_FALSE(report.refusedWhole);
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_EQ(report.problems[0], "trivane.gam, line 28: slot 8: the line ends without a line "
                                      "feed: the file was cut");
        // The refused slot keeps what the table held before the read, here the initial content;
        // the eight slots before it are loaded.
        EXPECT_EQ(table[8], initialSlots(SlotFileKind::Game)[8]);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(table[k], written[k]) << k;
    }
    // A puzzle file is often written by hand, and its last line feed may be missing.
    const std::string puzzles = formatSlotFile(written, SlotFileKind::Puzzle);
    // The same cut as in the first case, this time in a puzzle file: no problem is reported, and
    // slot 8 is read complete.
    SlotTable table = initialSlots(SlotFileKind::Puzzle);
    EXPECT_FALSE(
        read(puzzles.substr(0, puzzles.size() - 1), SlotFileKind::Puzzle, table).anythingRefused());
    EXPECT_EQ(table[8], written[8]);
}

TEST(SlotFile, FileWithoutItsHeaderIsRefusedWholeAndKeepsTheSlots) {
    // Differs from the initial tables, so a reader that reset the slots or filled some of them
    // before refusing would be noticed.
    const SlotTable before = sampleTable();
    // The extra 1 also drops the header's line feed, so the body starts at the first description
    // and each case can put its own header line in front.
    const std::string body = formatSlotFile(initialSlots(SlotFileKind::Game), SlotFileKind::Game)
                                 .substr(std::string(GameFileHeader).size() + 1);
    // The oversized case has the right header, so its size alone must refuse it. The binary case
    // gives the length 5 because the bytes contain zeros, at which a plain C string would end.
    const struct {
        const char* name;
        std::string bytes;
        SlotFileKind kind;
    } cases[] = {
        {"empty file", "", SlotFileKind::Game},
        {"no header", body, SlotFileKind::Game},
        {"puzzle header in a game file", "Orbalon puzzle file\n" + body, SlotFileKind::Game},
        {"game header in a puzzle file", "Orbalon game file\n" + body, SlotFileKind::Puzzle},
        {"header with a suffix", "Orbalon game file v2\n" + body, SlotFileKind::Game},
        {"oversized", std::string(GameFileHeader) + "\n" + std::string(SlotFileByteLimit, 'x'),
         SlotFileKind::Game},
        {"binary", std::string("\0\xff\xfe\n\0", 5), SlotFileKind::Game},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotTable table = before;
        const SlotFileReport report = read(c.bytes, c.kind, table);
        EXPECT_TRUE(report.refusedWhole);
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_EQ(report.problems[0].rfind("trivane.gam, line 1: ", 0), 0u) << report.problems[0];
        EXPECT_EQ(table, before);
    }
}

TEST(SlotFile, BadSlotAloneKeepsItsContentWhileTheOthersLoad) {
    const SlotTable written = sampleTable();
    const std::string good = formatSlotFile(written, SlotFileKind::Puzzle);
    // Slot 3 (listed as 04) takes lines 11 to 13: description, White's line, Black's line.
    const auto replaceLine = [&](int line, const std::string& text) {
        std::size_t start = 0;
        for (int k = 1; k < line; ++k) start = good.find('\n', start) + 1;
        return good.substr(0, start) + text + good.substr(good.find('\n', start));
    };
    const struct {
        const char* name;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"bad token", replaceLine(12, "Position : B1d2 B1a2 K1z9"),
         "line 12: puzzle 04: position refused: bad token"},
        {"no king", replaceLine(12, "Position : B1d2 B1a2"),
         "line 12: puzzle 04: position refused: no king on White's line"},
        {"two pieces on a square", replaceLine(13, " k1c1"),
         "line 12: puzzle 04: position refused: two pieces on the square"},
        {"description record missing", replaceLine(11, "Descr : x"),
         "line 11: puzzle 04: \"Description : \" expected"},
        {"position record missing", replaceLine(12, "B1d2 B1a2 K1c1"),
         "line 12: puzzle 04: \"Position : \" expected"},
        {"control character", replaceLine(12, "Position : B1d2\tB1a2 K1c1"),
         "line 12: puzzle 04: control character in the position"},
        {"too long", replaceLine(13, " k4b4" + std::string(200, ' ')),
         "line 12: puzzle 04: position longer than 199 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotTable table = initialSlots(SlotFileKind::Puzzle);
        const SlotFileReport report = read(c.bytes, SlotFileKind::Puzzle, table);
        EXPECT_FALSE(report.refusedWhole);
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_NE(report.problems[0].find(c.problem), std::string::npos) << report.problems[0];
        // Slot 3 stays as it was before the read, and the slots after it still load: a bad slot
        // does not make the reader lose its place in the lines that follow.
        for (int k = 0; k < SlotCount; ++k)
            EXPECT_EQ(table[k], k == 3 ? initialSlots(SlotFileKind::Puzzle)[3] : written[k]) << k;
    }
}

TEST(SlotFile, GameFileNeedsNineSlotsAndAPuzzleFileUpToNine) {
    const SlotTable written = sampleTable();
    std::string text = formatSlotFile(written, SlotFileKind::Puzzle);
    // Keep the header and the first two entries only.
    std::size_t end = 0;
    // The header and two slots of three lines make 7 lines; after the loop `end` is just past the
    // seventh line feed.
    for (int k = 0; k < 1 + 3 * 2; ++k) end = text.find('\n', end) + 1;
    const std::string puzzleStart = text.substr(0, end);

    SlotTable puzzles = initialSlots(SlotFileKind::Puzzle);
    EXPECT_FALSE(read(puzzleStart, SlotFileKind::Puzzle, puzzles).anythingRefused());
    EXPECT_EQ(puzzles[1], written[1]);
    // A puzzle file may stop early, and the slots it does not reach keep their content.
    EXPECT_EQ(puzzles[2], initialSlots(SlotFileKind::Puzzle)[2]);

    SlotTable games = initialSlots(SlotFileKind::Game);
    const SlotFileReport report =
        read("Orbalon game file" + puzzleStart.substr(std::string(PuzzleFileHeader).size()),
             SlotFileKind::Game, games);
    EXPECT_FALSE(report.refusedWhole);
    ASSERT_EQ(report.problems.size(), 7u);
    EXPECT_EQ(report.problems[0], "trivane.gam, line 8: slot 2 is missing: the file ends");
    // Just the position is compared, since slot 1 of a game file has a fixed description and not
    // the puzzle's.
    EXPECT_EQ(games[1].position, written[1].position);

    SlotTable longer = initialSlots(SlotFileKind::Puzzle);
    const SlotFileReport extra = read(text + "Description : tenth\n", SlotFileKind::Puzzle, longer);
    ASSERT_EQ(extra.problems.size(), 1u);
    EXPECT_EQ(extra.problems[0], "trivane.gam, line 29: text after the ninth slot was not read");
    EXPECT_EQ(longer, written);
}

TEST(SlotFile, DescriptionIsCutCleanedAndTrimmed) {
    const std::string ninetyNine(99, 'x');
    // Control characters are dropped and trailing blanks trimmed, but leading blanks stay. The
    // limit of 99 counts characters, not bytes: 98 x and an é are 100 bytes in UTF-8 and are kept
    // whole. The literal with \x01 is split because a hex escape would otherwise swallow the b
    // that follows.
    const struct {
        std::string text;
        std::string clean;
    } cases[] = {
        {" \t \t  ", ""},
        {"  my game \t ", "  my game"},
        {"a\x01"
         "b\x1f"
         "c\r\n",
         "abc"},
        {ninetyNine + "yz", ninetyNine},
        {std::string(98, 'x') + "é!", std::string(98, 'x') + "é"}, // never splits a character
        {"Partie à Noël", "Partie à Noël"},
        {std::string(98, 'x') + "\t" + " ", std::string(98, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cleanDescription(c.text), c.clean);
    }
    // The line number is padded to two digits, and the description is cleaned on its way into the
    // line.
    EXPECT_EQ(slotLineText(1, "empty"), "01 empty");
    EXPECT_EQ(slotLineText(7, "a\tb  "), "07 ab");
}

// The marker counts in either case and on either player's line, but must stand alone: the f in
// "k4f4" names a square, and another letter such as s marks nothing.
TEST(SlotFile, MarkerFIsFoundAsAToken) {
    const struct {
        const char* position;
        bool black;
    } cases[] = {
        {"R1d1 K1c1\n k4b4", false},   {"R1d1 K1c1\n k4b4 f", true}, {"R1d1 K1c1 F\n k4b4", true},
        {"R1d1 K1c1\n k4b4 s", false}, {"R1d1 K1c1\n k4f4", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(positionMarksBlackToMove(c.position), c.black) << c.position;
}

TEST(SlotFile, BuiltInPuzzlesAndTheirPositionsAreValid) {
    const SlotTable puzzles = builtInPuzzleSlots();
    EXPECT_EQ(puzzles[0].description, "Checkmate with a rook -- great for learning rook movement.");
    EXPECT_EQ(puzzles[6].description, "Mate in 1");
    // validatePositionText returns the reason for a refusal, so an empty result means that the
    // position is valid.
    for (const GameSlot& slot : puzzles) EXPECT_FALSE(validatePositionText(slot.position));
    // The last two slots hold no puzzle of their own; they carry the empty description and the
    // standard position, which must be valid as well.
    EXPECT_EQ(puzzles[7].description, EmptySlotDescription);
    EXPECT_EQ(puzzles[8].position, KnightsInsidePosition);
}

} // namespace
} // namespace trivane

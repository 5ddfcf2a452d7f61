// The help illustrations: what a topic or a clicked piece selects, what is banded and drawn,
// what the view and the help window are told, and the topic texts.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "help/illustration.h"
#include "help/illustrationtable.h"
#include "display/boardpicture.h"
#include "display/sprites.h"
#include "illustration_fixture.h"

namespace trivane {
namespace {

using illustrationtest::hookRecord;
using illustrationtest::sq;

// The picture is shared by the whole suite, so its pixels carry over from one test to the next,
// and a test must render before it compares them. The selection does not carry over: SetUp selects
// number -1, which empties the slots, marks and bands.
class IllustrationTest : public illustrationtest::IllustrationSuite {
protected:
    // Counts banded squares, not flag values: any nonzero flag adds one.
    static int countFlags(const CDib& dib) {
        int count = 0;
        for (std::uint8_t flag : dib.highlightFlags) count += flag != 0;
        return count;
    }
    // Only the square tells whether a slot is in use; a kind left in an empty slot is not looked
    // at.
    static bool noSlotFilled() {
        for (const IllustrationSlot& slot : illustrationSlots)
            if (slot.square != EmptySlotSquare) return false;
        return true;
    }
    // SetUp makes the caption null, and a std::string must not be built from a null pointer, so
    // null reads as "".
    static std::string captionText() { return illustrationCaption ? illustrationCaption : ""; }
};

// Topic numbers are positions in the help list, counted from 0, and match the rows of
// topicOpenings below.
constexpr int HorizontalPlanesTopic = 4;
constexpr int QueenTopic = 15;
constexpr int PawnTopic = 14;

TEST_F(IllustrationTest, HorizontalPlanesBandExactlyLevelTwoAndDrawNoPiece) {
    const std::string text = SelectIllustration(HorizontalPlanesTopic, false, 0);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
    // text starts with these words.
    EXPECT_EQ(text.rfind("The chess board consists of 4 LEVELS", 0), 0u);
    // Squares are numbered level by level, 16 to a level, so square / 16 is the level counted from
    // 0. Squares 16 to 31 give 1, the second level; 15 gives 0 and 32 gives 2, so both neighbours
    // must stay unbanded.
    for (int square = 0; square < SquareCount; ++square)
        EXPECT_EQ(picture->highlightFlags[square] != 0, square / 16 == 1) << squareText(square);
    EXPECT_TRUE(noSlotFilled());

    // The drawing is the banded empty board and nothing on it.
    RenderIllustration();
    // The expected picture is built without the illustration code: a fresh picture, the same 16
    // squares banded, then the bare board painted. Comparing every byte would show a piece or
    // arrow drawn by mistake.
    auto board = MakeIllustrationPicture();
    for (int square = 16; square < 32; ++square) SetHighlight(*board, square, true);
    PaintBoard(*board);
    EXPECT_EQ(pixelsOf(*picture), pixelsOf(*board));
}

TEST_F(IllustrationTest, QueenStandsInSideModeAndBandsEachOfItsMarks) {
    SelectIllustration(QueenTopic, false, 0);
    // A slot's kind is the piece's base picture code plus an offset for its plane mode.
    const IllustrationSlot queen = illustrationSlots[SlotB];
    EXPECT_EQ(queen.kind, KindQueen + PictureSideMode);
    EXPECT_EQ(queen.square, sq("3c2"));
    EXPECT_FALSE(slotBBlack);
    for (int i = 0; i < IllustrationSlotCount; ++i)
        if (i != SlotB) {
            EXPECT_EQ(illustrationSlots[i].square, EmptySlotSquare);
        }

    // 33 entries, five of them listed twice: each marked square is simply banded.
    ASSERT_EQ(illustrationMarks.count, 33);
    // Only the first count entries are marks, so the set stops there. 33 entries less 5 repeats
    // leave 28 squares. With 28 flags set and each distinct mark flagged, no square outside the
    // marks can be banded.
    const std::set<Square> distinct(illustrationMarks.squares.begin(),
                                    illustrationMarks.squares.begin() + illustrationMarks.count);
    EXPECT_EQ(distinct.size(), 28u);
    EXPECT_EQ(countFlags(*picture), 28);
    for (Square square : distinct) EXPECT_TRUE(picture->highlightFlags[square]);
    EXPECT_FALSE(picture->highlightFlags[queen.square]);
}

// A clicked piece: its illustration for one paint, the help window's text if it is open.
struct ClickCase {
    char letter;         // display letter
    bool castlingHint;   // the pawn can castle
    const char* caption; // caption the view draws
    int textTopic;       // topic whose text the help window shows, -1 for an empty text
    bool black;          // colour of the subject piece
};

// Upper case letters are White's and lower case Black's, which the last column repeats. For rooks
// and queens the letter also carries the mode: R, S, T and Q, O, M stand for horizontal, frontal
// and side. Textless rows expect -1 as the topic as well as an empty text: the horizontal queen
// 'Q' has none, while the side-mode queen 'M' shows topic 15.
constexpr ClickCase clickCases[] = {
    {'B', false, "Bishop Example", 8, false},
    {'b', false, "Bishop Example", 8, true},
    {'k', false, "King Example", 7, true},
    {'N', false, "Knight Example", 9, false},
    {'P', false, "White Pawn Example", PawnTopic, false},
    {'P', true, "White Pawn Can Castle", -1, false},
    {'p', false, "Black Pawn Example", PawnTopic, true},
    {'p', true, "Black Pawn Can Castle", -1, true},
    {'Q', false, "Horizontal Mode Queen", -1, false},
    {'o', false, "Frontal Mode Queen", -1, true},
    {'M', false, "Side Mode Queen", QueenTopic, false},
    {'R', false, "Horizontal Mode Rook", 11, false},
    {'s', false, "Frontal Mode Rook", 12, true},
    {'T', false, "Side Mode Rook", 13, false},
};

TEST_F(IllustrationTest, ClickedPieceShowsItsIllustrationOnceAndTellsTheOpenHelpWindow) {
    for (const ClickCase& c : clickCases) {
        SCOPED_TRACE(std::string(1, c.letter) + (c.castlingHint ? " castling" : ""));
        // SetUp runs once for the whole table, so each row clears the record and the pending count
        // itself. Otherwise the second row would find two texts, and a pending 1 could be left
        // over from the row before.
        hookRecord = {};
        openFakeHelpWindow();
        illustrationPending = 0;
        // Mode -1 means that the piece has not just changed its plane; a real mode would choose
        // the plane-change illustrations instead.
        ShowPieceIllustration(c.letter, c.castlingHint, -1);
        EXPECT_EQ(captionText(), c.caption);
        EXPECT_EQ(illustrationPending, 1);
        EXPECT_EQ(slotBBlack, c.black);
        // Slot C takes the colour opposite to the clicked piece, so that a piece shown there is
        // one it could capture.
        EXPECT_EQ(slotCBlack, !c.black);
        ASSERT_EQ(hookRecord.texts.size(), 1u);
        EXPECT_EQ(hookRecord.texts[0], c.textTopic < 0 ? "" : topicText(c.textTopic));
        // The window's list follows the text it is given.
        ASSERT_EQ(hookRecord.topics.size(), 1u);
        EXPECT_EQ(hookRecord.topics[0], c.textTopic);
        EXPECT_EQ(hookRecord.invalidations, 1);
    }
}

// SetUp leaves helpWindowHook empty, which stands for a closed help window. ShowPieceIllustration
// must then manage without showText and invalidate, yet still set the caption, slots and pending
// paint.
TEST_F(IllustrationTest, CastlingPawnWithTheHelpWindowClosedOnlyChangesTheView) {
    ShowPieceIllustration('P', true, -1);
    EXPECT_EQ(captionText(), "White Pawn Can Castle");
    EXPECT_EQ(illustrationPending, 1);
    EXPECT_EQ(illustrationSlots[SlotB].square, sq("2b2"));
    EXPECT_EQ(illustrationSlots[SlotC].kind, KindKnight);
    EXPECT_TRUE(slotCBlack); // the knight it can capture is Black's
}

// A rook or queen that has just changed its plane.
struct PlaneChangeCase {
    char letter;         // display letter after the move
    int mode;            // the plane mode taken
    const char* caption; // caption the view draws
    int pieceKind;       // picture code of slot B
    const char* square;  // where slot B stands
    int arrowKind;       // the arrow of slot C
    const char* arrowAt; // where it stands
};

// Squares and arrow depend on the mode alone, so a rook and a queen share them: 'T' and 'm' both
// stand on 3a3 with the arrow on 3c3. Horizontal mode is the base picture and adds no offset to
// the kind.
constexpr PlaneChangeCase planeChangeCases[] = {
    {'T', ModeSide, "Switch to Side Mode", KindRook + PictureSideMode, "3a3", KindRowArrow, "3c3"},
    {'m', ModeSide, "Switch to Side Mode", KindQueen + PictureSideMode, "3a3", KindRowArrow, "3c3"},
    {'S', ModeFrontal, "Switch To Frontal Mode", KindRook + PictureFrontalMode, "2b4",
     KindBackArrow, "2c1"},
    {'O', ModeFrontal, "Switch To Frontal Mode", KindQueen + PictureFrontalMode, "2b4",
     KindBackArrow, "2c1"},
    {'r', ModeHorizontal, "Switch To Horizontal Mode", KindRook, "3c1", KindUpArrow, "2c1"},
    {'Q', ModeHorizontal, "Switch To Horizontal Mode", KindQueen, "3c1", KindUpArrow, "2c1"},
};

TEST_F(IllustrationTest, PlaneChangeShowsThePieceInItsNewModeForThreePaints) {
    // The help window is open here on purpose: the empty record checked after the loop would prove
    // nothing with no hook to call. The record is not cleared between rows, so that check covers
    // all of them.
    openFakeHelpWindow();
    for (const PlaneChangeCase& c : planeChangeCases) {
        SCOPED_TRACE(std::string(1, c.letter) + " mode " + std::to_string(c.mode));
        illustrationPending = 0;
        ShowPieceIllustration(c.letter, false, c.mode);
        EXPECT_EQ(captionText(), c.caption);
        EXPECT_EQ(illustrationPending, 3);
        EXPECT_EQ(illustrationSlots[SlotB].kind, c.pieceKind);
        EXPECT_EQ(illustrationSlots[SlotB].square, sq(c.square));
        EXPECT_EQ(illustrationSlots[SlotC].kind, c.arrowKind);
        EXPECT_EQ(illustrationSlots[SlotC].square, sq(c.arrowAt));
        // In ASCII the lower case letters follow the upper case ones, so 'm' and 'r' are Black
        // here and 'T', 'S', 'O' and 'Q' White.
        EXPECT_EQ(slotBBlack, c.letter >= 'a');
        // The whole plane but the piece's own square is banded.
        EXPECT_EQ(countFlags(*picture), 15);
        // A plane has 16 squares, and 16 - 1 = 15 are banded. This check shows that the one left
        // out is the piece's own.
        EXPECT_FALSE(picture->highlightFlags[sq(c.square)]);
    }
    // The help window's text stays as it was.
    EXPECT_TRUE(hookRecord.texts.empty());
    EXPECT_EQ(hookRecord.invalidations, 0);
}

TEST_F(IllustrationTest, NoLetterUnknownLetterOrModeChangeNothing) {
    // A valid click comes first so that there is a filled slot and a caption to lose. With the
    // empty state from SetUp, a call that wrongly cleared them would go unnoticed.
    ShowPieceIllustration('K', false, -1);
    const auto slotsBefore = illustrationSlots;
    const char* captionBefore = illustrationCaption;
    // The king's click left one paint pending; from 0, any paint asked for by the calls below
    // shows.
    illustrationPending = 0;
    openFakeHelpWindow();
    ShowPieceIllustration(0, false, -1);
    // A valid mode does not make up for a missing letter, nor, two lines on, a valid letter for a
    // mode that is none of the planes.
    ShowPieceIllustration(0, false, ModeSide);
    ShowPieceIllustration('X', false, -1);
    ShowPieceIllustration('R', false, ModeCount);
    EXPECT_EQ(illustrationPending, 0);
    EXPECT_EQ(illustrationCaption, captionBefore);
    EXPECT_EQ(illustrationSlots[SlotB].kind, slotsBefore[SlotB].kind);
    EXPECT_EQ(illustrationSlots[SlotB].square, slotsBefore[SlotB].square);
    EXPECT_TRUE(hookRecord.texts.empty());
}

TEST_F(IllustrationTest, WithoutTheViewsPictureAClickStillCountsItsPaints) {
    // With no picture there is nothing to band or draw on, but the caption and the pending count
    // belong to the click and must still be set.
    illustrationImage = nullptr;
    ShowPieceIllustration('T', false, ModeSide);
    EXPECT_EQ(illustrationPending, 3);
    ShowPieceIllustration('N', false, -1);
    // The count is replaced, not added to: the 3 paints still pending from the plane change become
    // 1, not 4.
    EXPECT_EQ(illustrationPending, 1);
    EXPECT_EQ(captionText(), "Knight Example");
}

TEST_F(IllustrationTest, IllustrationsWithoutTextOrNumberSelectTheEmptyText) {
    // These numbers lie beyond the topics, 0 to 20, so they have no help text of their own. The
    // result must still be an empty string and not null.
    for (int number : {30, 31, 33, 34, 50, 51, 52})
        EXPECT_STREQ(SelectIllustration(number, false, 0), "") << number;
    // Number 32 is the exception: for the letter 'p' it returns the pawn topic's text, number 14.
    EXPECT_STREQ(SelectIllustration(32, false, 'p'), topicText(PawnTopic));

    // An unknown number: no text, nothing drawn, nothing banded, the caption kept.
    SelectIllustration(7, false, 0);
    // Most of these sit right beside a number in use: -1 before topic 0, 21 after topic 20, 29 and
    // 35 around 30 to 34, 49 and 53 around 50 to 52. SetUp relies on -1 clearing everything in
    // this way.
    for (int number : {-1, 21, 29, 35, 49, 53, 255}) {
        SCOPED_TRACE(number);
        EXPECT_STREQ(SelectIllustration(number, false, 0), "");
        EXPECT_TRUE(noSlotFilled());
        EXPECT_EQ(illustrationMarks.count, 0);
        EXPECT_EQ(countFlags(*picture), 0);
        EXPECT_EQ(captionText(), "King Example");
    }
    // A topic without a caption keeps the one before.
    SelectIllustration(HorizontalPlanesTopic, false, 0);
    EXPECT_EQ(captionText(), "King Example");
}

TEST_F(IllustrationTest, BlackPawnSpecialMoveTopicShowsABlackPawnWithoutALetter) {
    // The letter is 0, so the colour must come from the number itself. The single mark, 2b4, is
    // one level straight below the pawn on 3b4.
    SelectIllustration(17, false, 0);
    EXPECT_TRUE(slotBBlack);
    EXPECT_EQ(illustrationSlots[SlotB].square, sq("3b4"));
    ASSERT_EQ(illustrationMarks.count, 1);
    EXPECT_EQ(illustrationMarks.squares[0], sq("2b4"));
}

// The openings every topic text starts with, in list order.
constexpr const char* topicOpenings[TopicCount] = {
    "Here is what you can do",
    "This game is essentially the same as chess, only it is played in three dimensions.\r\n",
    "All pieces move in three dimensions.  However, they move the same on a level as in "
    "regular chess with the following exceptions:\r\n1) The castling",
    "The normal chess two dimensional movement was extrapolated into three dimensions.\r\n",
    "The chess board consists of 4 LEVELS, or HORIZONTAL PLANES.",
    "A FRONTAL PLANE consists of the same row in all four levels.\r\nThis plane",
    "A SIDE PLANE consists of the same column in all four levels.\r\nThis plane",
    "The king can move to any adjacent square in the horizontal or frontal plane.\r\n",
    "The bishop can move diagonally",
    "The knight makes L (2 by 1) shaped moves",
    "The rook can move in a straight line, or it can move within the plane perpendicular to its "
    "last straight line move (please see Game Design for why).\r\n",
    "A rook in HORIZONTAL MODE",
    "A rook in FRONTAL MODE",
    "A rook in SIDE MODE",
    "A pawn moves forward one row, OR",
    "The queen can move like a rook or a bishop.",
    "Castling allows you to strengthen the defense of your king by strengthening the defense of "
    "your pawns.\r\n",
    "Normally White moves first and so has a slight advantage.\r\n",
    "This game was designed so that the pieces have the same relative strengths as in regular "
    "chess.\r\n",
    "This game is very similar to regular chess, but there are a few differences.\r\n",
    "Playing puzzles is a good way to learn the game.",
};

TEST_F(IllustrationTest, TopicTextsOpenAsListedAndBreakLinesWithCarriageReturnLineFeed) {
    for (int topic = 0; topic < TopicCount; ++topic) {
        SCOPED_TRACE(topicListTexts[topic]);
        const std::string text = SelectIllustration(topic, false, 0);
        EXPECT_EQ(text, topicText(topic));
        EXPECT_EQ(text.rfind(topicOpenings[topic], 0), 0u);
        for (std::size_t i = 0; i < text.size(); ++i) {
            // For a carriage return at the very end, text[i + 1] is the string's terminating null,
            // so the check fails without reading past the text.
            if (text[i] == '\r') {
                EXPECT_EQ(text[i + 1], '\n') << "at " << i;
            }
            if (text[i] == '\n') {
                EXPECT_EQ(text[i - 1], '\r') << "at " << i;
            }
        }
        EXPECT_NE(text.back(), '\n');
    }
    // The opening text names the menus as the window shows them, without doubled words.
    EXPECT_NE(std::strstr(openingHelpText, "select what you want in the above list"), nullptr);
    // The doubled backslash is a single one in the text, where it separates a menu from its
    // command.
    EXPECT_NE(std::strstr(openingHelpText, "select Game\\Play a Puzzle."), nullptr);
    EXPECT_NE(std::strstr(topicText(0), "'Game\\ Quick Restore Game', or"), nullptr);
}

TEST_F(IllustrationTest, PuzzleSolutionsNameTheCommandThatPlaysTheHumansMove) {
    const std::string text = topicText(20);
    EXPECT_NE(text.find("'Move\\ Computer Do Move'"), std::string::npos);
    EXPECT_EQ(text.find("Computer move now"), std::string::npos);
    // 36 is the length of the expected ending, so the two must be changed together.
    EXPECT_EQ(std::string(topicText(1)).substr(std::strlen(topicText(1)) - 36),
              "(please read King And Checkmate help");
}

} // namespace
} // namespace trivane

/*
 * Holds the illustration table and looks its rows up by number. Squares are written as short texts
 * such as "3b2", and consteval helpers turn these into square numbers, mark lists and slot arrays
 * while the program is built, so a mistyped square or an overlong list stops the build and nothing
 * is parsed at run time. Larger mark lists are joined from shared ones with operator+. The
 * finished rows are constant data, and findIllustration hands out pointers into them, which stay
 * valid for the whole run of the program.
 */
#include "help/illustrationtable.h"

#include <string_view>

#include "display/sprites.h"

namespace trivane {
namespace {

// A square written as level digit, column letter, row digit ("3b2"); a typo stops the build.
consteval Square at(std::string_view text) {
    // The length is tested first so that the three index reads stay inside the text. Reaching a
    // throw during constant evaluation is a compile error, which is how a bad square stops the
    // build.
    if (text.size() != 3 || text[0] < '1' || text[0] > '4' || text[1] < 'a' || text[1] > 'd' ||
        text[2] < '1' || text[2] > '4')
        throw "not a square";
    // Level counts 16, column 4 and row 1, giving 0 to 63. For example "3b2" is 2 * 16 + 1 * 4 + 1
    // = 37.
    return static_cast<Square>((text[0] - '1') * 16 + (text[1] - 'a') * 4 + (text[2] - '1'));
}

// A mark list written as squares separated by blanks.
consteval MarkList marks(std::string_view text) {
    MarkList list;
    // An empty text gives a list with count 0. Exactly one blank may stand between squares: a
    // second one produces an empty piece, which at() rejects.
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        // Tested before the write, so the 40th square still fits and a 41st stops the build
        // instead of running past the array.
        if (list.count == MarkListCapacity) throw "too many marks";
        list.squares[list.count++] = at(text.substr(0, end));
        // The last square has no blank after it, so end is npos. That case needs its own branch,
        // because npos + 1 wraps to 0 and would start the same text again without end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return list;
}

// One list followed by another.
consteval MarkList operator+(const MarkList& first, const MarkList& second) {
    // The largest sums here are a rook-like list of 18 and the bishop's 15, which makes 33 of the
    // 40 places.
    if (first.count + second.count > MarkListCapacity) throw "too many marks";
    MarkList list = first;
    // Appends without looking for duplicates. Squares that both lists name, such as 3b1 in
    // horizontalRookMarks and bishopMarks, therefore appear twice and count twice.
    for (int i = 0; i < second.count; ++i) list.squares[list.count++] = second.squares[i];
    return list;
}

// Takes an int because callers pass sums of a kind and mode bits. The cast is needed since a
// braced initializer does not accept narrowing an int parameter to a byte.
consteval IllustrationSlot slot(int kind, std::string_view square) {
    return {static_cast<std::uint8_t>(kind), at(square)};
}

// Relies on the default member values of IllustrationSlot, so it is the empty kind at the
// off-board square and not kind 0 at square 0.
constexpr IllustrationSlot none{};

using Slots = std::array<IllustrationSlot, IllustrationSlotCount>;

// A single piece in slot B, optionally an opposing piece in slot C.
consteval Slots piece(int kind, std::string_view square) {
    // The position in the list decides the slot: index 1 is SlotB, the subject piece, and the
    // other four are filled explicitly as empty.
    return {none, slot(kind, square), none, none, none};
}
consteval Slots pieces(int kind, std::string_view square, int otherKind,
                       std::string_view otherSquare) {
    return {none, slot(kind, square), slot(otherKind, otherSquare), none, none};
}

// The empty braces still run the slots' default member values, so all five slots are empty ones
// and not zeroed.
constexpr Slots noSlots{};
constexpr MarkList noMarks{};
// Lies outside the topic range, so topicText answers it with an empty text.
constexpr int noText = -1;

// Mode bits are added to the plain kind. The horizontal rook and queen rows, 11 and 30, use the
// bare KindRook and KindQueen, so only the other two modes need names here.
constexpr int FrontalRook = KindRook + PictureFrontalMode;
constexpr int SideRook = KindRook + PictureSideMode;
constexpr int FrontalQueen = KindQueen + PictureFrontalMode;
constexpr int SideQueen = KindQueen + PictureSideMode;

// Marks shared by several illustrations: the bishop at 3c2 and the rook modes at 3c2.
constexpr MarkList bishopMarks =
    marks("3d3 3d1 3b3 3b1 3a4 2b2 1a2 4d2 2d2 4b2 2c1 2c3 1c4 4c1 4c3");
// From 3c2 these are the 15 other squares of level 3 plus the three squares straight above and
// below (1c2, 2c2, 4c2), 18 in all.
constexpr MarkList horizontalRookMarks =
    marks("3a1 3a3 3a4 3b1 3b3 3b4 3d1 3d3 3d4 2c2 1c2 4c2 3c1 3c3 3c4 3b2 3a2 3d2");
// The 15 other squares of row 2 across the four levels, plus 3c1, 3c3 and 3c4, which leave that
// plane in a straight line.
constexpr MarkList frontalQueenMarks =
    marks("1a2 1b2 1d2 2a2 2b2 2d2 4a2 4b2 4d2 3c1 3c3 3c4 2c2 1c2 4c2 3b2 3a2 3d2");
// The 15 other squares of column c across the four levels, plus 3a2, 3b2 and 3d2, the sideways
// moves out of that plane.
constexpr MarkList sideQueenMarks =
    marks("2c1 2c3 2c4 1c1 1c3 1c4 4c1 4c3 4c4 3c1 3c3 3c4 3b2 3a2 3d2 2c2 1c2 4c2");

using enum SubjectPiece;

// Rows are found by their number and not by their position, so the gaps 21 to 29 and 35 to 49 need
// no filler rows. Each number must appear once, as a second row with the same number would not be
// reached. Rows 0 to 20 show the text of their own topic, while row 32 borrows the pawn text of
// topic 14. Captions are only marked for translation here and stay in their source wording.
constexpr IllustrationRow illustrationRows[] = {
    {0, nullptr, 0, noSlots, noMarks, AsListed},
    {1, nullptr, 1, noSlots, noMarks, AsListed},
    {2, nullptr, 2, noSlots, noMarks, AsListed},
    {3, nullptr, 3, noSlots, noMarks, AsListed},
    {4, nullptr, 4, noSlots,
     marks("2a1 2a2 2a3 2a4 2b1 2b2 2b3 2b4 2c1 2c2 2c3 2c4 2d1 2d2 2d3 2d4"), AsListed},
    {5, nullptr, 5, noSlots,
     marks("1a2 1b2 1c2 1d2 2a2 2b2 2c2 2d2 3a2 3b2 3c2 3d2 4a2 4b2 4c2 4d2"), AsListed},
    {6, nullptr, 6, noSlots,
     marks("1b1 1b2 1b3 1b4 2b1 2b2 2b3 2b4 3b1 3b2 3b3 3b4 4b1 4b2 4b3 4b4"), AsListed},
    {7, QT_TRANSLATE_NOOP("Help", "King Example"), 7, piece(KindKing, "3b2"),
     marks("3b1 3b3 3a1 3a2 3a3 3c1 3c2 3c3 2a2 2b2 2c2 4a2 4b2 4c2"), AsListed},
    {8, QT_TRANSLATE_NOOP("Help", "Bishop Example"), 8, piece(KindBishop, "3c2"), bishopMarks,
     AsListed},
    {9, QT_TRANSLATE_NOOP("Help", "Knight Example"), 9, piece(KindKnight, "3b2"),
     marks("3d3 3d1 3c4 3a4 2b4 2d2 4b4 4d2 2d4 4d4"), AsListed},
    {10, nullptr, 10, piece(KindRook, "3c2"), noMarks, AsListed},
    {11,
     QT_TRANSLATE_NOOP("Help", "Horizontal Mode Rook"),
     11,
     {slot(KindRowBar, "3b2"), slot(KindRook, "3c2"), slot(KindDepthArrow, "3a2"),
      slot(KindDepthArrow, "3b2"), slot(KindDepthArrow, "3d2")},
     horizontalRookMarks,
     AsListed},
    {12,
     QT_TRANSLATE_NOOP("Help", "Frontal Mode Rook"),
     12,
     {slot(KindRowBar, "3b1"), slot(FrontalRook, "3c1"), slot(KindLevelArrow, "3a1"),
      slot(KindLevelArrow, "3b1"), slot(KindLevelArrow, "3d1")},
     marks("1a1 1b1 1d1 2a1 2b1 2d1 4a1 4b1 4d1 3c2 3c3 3c4 2c1 1c1 4c1 3b1 3a1 3d1"),
     AsListed},
    {13,
     QT_TRANSLATE_NOOP("Help", "Side Mode Rook"),
     13,
     {slot(KindDepthBar, "3d2"), slot(SideRook, "3d2"), slot(KindLevelArrow, "3d1"),
      slot(KindLevelArrow, "3d3"), slot(KindLevelArrow, "3d4")},
     marks("2d1 2d3 2d4 1d1 1d3 1d4 4d1 4d3 4d4 3c2 3b2 3a2 3d1 3d3 3d4 2d2 1d2 4d2"),
     AsListed},
    {14, QT_TRANSLATE_NOOP("Help", "White Pawn Example"), 14,
     pieces(KindPawn, "1b2", KindKnight, "2a1"), marks("1b3 2a1 2b1"), AsListed},
    {15, QT_TRANSLATE_NOOP("Help", "Side Mode Queen"), 15, piece(SideQueen, "3c2"),
     sideQueenMarks + bishopMarks, AsListed},
    {16, nullptr, 16, piece(KindPawn, "2c2"), marks("1b2 1c2 1d2"), AsListed},
    {17, nullptr, 17, piece(KindPawn, "3b4"), marks("2b4"), AlwaysBlack},
    {18, nullptr, 18, noSlots, noMarks, AsListed},
    {19, nullptr, 19, noSlots, noMarks, AsListed},
    {20, nullptr, 20, noSlots, noMarks, AsListed},

    {30, QT_TRANSLATE_NOOP("Help", "Horizontal Mode Queen"), noText, piece(KindQueen, "3c2"),
     horizontalRookMarks + bishopMarks, AsListed},
    {31, QT_TRANSLATE_NOOP("Help", "Frontal Mode Queen"), noText, piece(FrontalQueen, "3c2"),
     frontalQueenMarks + bishopMarks, AsListed},
    {32, QT_TRANSLATE_NOOP("Help", "Black Pawn Example"), 14,
     pieces(KindPawn, "3c2", KindKnight, "2d3"), marks("3c1 2c3 2d3"), AsListed},
    {33, QT_TRANSLATE_NOOP("Help", "White Pawn Can Castle"), noText,
     pieces(KindPawn, "2b2", KindKnight, "2c3"), marks("2b3 2c3 3b1 1a2 1b2 1c2"), AsListed},
    {34, QT_TRANSLATE_NOOP("Help", "Black Pawn Can Castle"), noText,
     pieces(KindPawn, "3c3", KindQueen, "3b2"), marks("3b2 3c2 2c4 4b3 4c3 4d3"), AsListed},

    // Slot B holds only the mode bits here; the rook or queen is added when selected.
    {50,
     QT_TRANSLATE_NOOP("Help", "Switch To Horizontal Mode"),
     noText,
     {none, slot(ModeHorizontal, "3c1"), slot(KindUpArrow, "2c1"), none, none},
     marks("3a1 3a2 3a3 3a4 3b1 3b2 3b3 3b4 3c2 3c3 3c4 3d1 3d2 3d3 3d4"),
     RookOrQueen},
    {51,
     QT_TRANSLATE_NOOP("Help", "Switch To Frontal Mode"),
     noText,
     {none, slot(PictureFrontalMode, "2b4"), slot(KindBackArrow, "2c1"), none, none},
     marks("1a4 1b4 1c4 1d4 2a4 2c4 2d4 3a4 3b4 3c4 3d4 4a4 4b4 4c4 4d4"),
     RookOrQueen},
    {52,
     QT_TRANSLATE_NOOP("Help", "Switch to Side Mode"),
     noText,
     {none, slot(PictureSideMode, "3a3"), slot(KindRowArrow, "3c3"), none, none},
     marks("1a1 1a2 1a3 1a4 2a1 2a2 2a3 2a4 3a1 3a2 3a4 4a1 4a2 4a3 4a4"),
     RookOrQueen},
};

} // namespace

// A linear search. The caller must test for nullptr before using the row, since numbers such as -1
// or 25 have none.
const IllustrationRow* findIllustration(int number) {
    // The loop variable has to be a reference: the address returned is that of the table's row,
    // whereas a copy would be gone once the function returns.
    for (const IllustrationRow& row : illustrationRows)
        if (row.number == number) return &row;
    return nullptr;
}

} // namespace trivane

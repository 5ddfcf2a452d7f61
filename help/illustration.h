// The movement illustrations: the picture the help window and the view's lower right area show
// for a help topic or a clicked piece, with its caption.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "board/types.h"

namespace trivane {

class CDib;

// The view's illustration picture (500 × 1000); the view sets it when it creates its pictures.
extern CDib* illustrationImage;
// Caption drawn over the illustration, or nullptr.
extern const char* illustrationCaption;
// Paints of the view's lower right area that still show the illustration instead of the
// captured pieces.
extern int illustrationPending;

// Shows the illustration of a clicked piece: letter is its display letter, hint the castling
// hint, mode the plane a rook or queen has just taken (negative for none). User-interface
// thread.
void ShowPieceIllustration(char letter, bool hint, int mode);

// The five illustration slots A to E.
inline constexpr int IllustrationSlotCount = 5;
inline constexpr int SlotA = 0; // a bar or guide
inline constexpr int SlotB = 1; // the subject piece
inline constexpr int SlotC = 2; // an opposing piece or an arrow
inline constexpr int SlotD = 3; // an arrow
inline constexpr int SlotE = 4; // an arrow

// What an empty slot holds.
inline constexpr std::uint8_t EmptySlotKind = 14;
inline constexpr Square EmptySlotSquare = OffBoardShown;

// One sprite of an illustration: a picture code without the Black bit, at a square.
struct IllustrationSlot {
    std::uint8_t kind = EmptySlotKind; // sprite kind, mode bits allowed
    Square square = EmptySlotSquare;   // 65 for an empty slot
};

// Most squares one mark list holds (33 are used; a square may be listed twice).
inline constexpr int MarkListCapacity = 40;

// The squares an illustration highlights with bands, in table order, duplicates kept.
struct MarkList {
    int count = 0;                                  // entries used
    std::array<Square, MarkListCapacity> squares{}; // the squares
};

// The illustration chosen last: slots, colours and marks. They persist until the next
// SelectIllustration.
extern std::array<IllustrationSlot, IllustrationSlotCount> illustrationSlots;
// Colour of the piece in slot B (the subject piece).
extern bool slotBBlack;
// Colour of the piece in slot C (an opposing piece).
extern bool slotCBlack;
// The squares of the current illustration to highlight.
extern MarkList illustrationMarks;

// The first illustration numbers after the topics: the view's queens and pawns, then the
// plane changes of rooks and queens.
inline constexpr int FirstPieceIllustration = 30;
inline constexpr int FirstPlaneChangeIllustration = 50;

// A number without an illustration: the empty text and the empty board.
inline constexpr int NoIllustration = -1;

// Chooses illustration `number` (0..20 the topics, 30..34 and 50..52 the view's): sets the
// slots, their colours, the marks (also as highlight flags of illustrationImage when it is set)
// and, where the illustration has one, illustrationCaption. isRook picks the rook or the queen
// for 50..52; a lower-case letter makes the subject piece Black. Returns the text to show, an
// empty text where the illustration has none or the number is unknown.
const char* SelectIllustration(int number, bool isRook, char letter);

// Draws the current illustration into a board-sized picture: the empty board with the marked
// squares banded, then the slots A to E. User-interface thread; it takes no lock, since it only
// reads the square map it shares with the board picture.
void RenderIllustration(CDib& picture);

// True unless the display letter is one of the queen's (Q, O, M in either case): chooses the
// rook or the queen of the plane-change illustrations.
bool isRookLetter(char letter);

// Draws the current illustration into illustrationImage; nothing while it is not set.
void RenderIllustration();

// A board-sized picture for drawing illustrations into; builds the shared square map when no
// picture holds one yet.
std::unique_ptr<CDib> MakeIllustrationPicture();

// How ShowPieceIllustration reaches the help window while it is open: both set, or both null.
struct HelpWindowHook {
    // puts a text into the topic text field and selects its topic in the list (-1: none)
    void (*showText)(int topic, const char* text) = nullptr;
    void (*invalidate)() = nullptr; // repaints the window
};

// The help window's hook; set while it is open, cleared when it closes.
extern HelpWindowHook helpWindowHook;

} // namespace trivane

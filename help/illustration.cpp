/*
 * Chooses and paints the board pictures that explain a piece or a plane change. SelectIllustration
 * fills the shared slots, colours, marks and caption from a table row, and RenderIllustration
 * paints what they hold into a picture, so the selection has to come first. ShowPieceIllustration
 * runs both for a clicked piece or a plane change and sets how many paints of the view show the
 * result. The shared state is used here without a lock.
 */
#include "help/illustration.h"

#include <algorithm>
#include <cctype>

#include "help/illustrationtable.h"
#include "display/boardpicture.h"
#include "display/dib.h"
#include "display/sprites.h"
#include "display/squaregeometry.h"

namespace trivane {

CDib* illustrationImage = nullptr;
const char* illustrationCaption = nullptr;
int illustrationPending = 0;

std::array<IllustrationSlot, IllustrationSlotCount> illustrationSlots{};
bool slotBBlack = false;
bool slotCBlack = true;
MarkList illustrationMarks{};
HelpWindowHook helpWindowHook{};

namespace {

// Paints of the view that show a piece's illustration: one after a click, three after a plane
// change.
constexpr int PaintsAfterClick = 1;
constexpr int PaintsAfterPlaneChange = 3;

// Letters at or above this character code are lower case: Black's display letters.
constexpr char FirstLowerCase = 'a';

// The illustration the view shows for a clicked piece, by display letter: without and with
// the castling hint.
struct PieceIllustration {
    char letter;  // display letter
    int plain;    // illustration number
    int castling; // illustration number when the pawn can castle
};
// Only the pawns have a separate castling picture: with the hint 'P' goes from 14 to 33 and 'p'
// from 32 to 34.
constexpr PieceIllustration pieceIllustrations[] = {
    {'B', 8, 8},   {'b', 8, 8},   {'K', 7, 7},   {'k', 7, 7},   {'N', 9, 9},
    {'n', 9, 9},   {'P', 14, 33}, {'p', 32, 34}, {'Q', 30, 30}, {'q', 30, 30},
    {'O', 31, 31}, {'o', 31, 31}, {'M', 15, 15}, {'m', 15, 15}, {'R', 11, 11},
    {'r', 11, 11}, {'S', 12, 12}, {'s', 12, 12}, {'T', 13, 13}, {'t', 13, 13},
};

// The illustration for a clicked piece, or -1 for a letter without one.
int pieceIllustration(char letter, bool hint) {
    for (const PieceIllustration& entry : pieceIllustrations)
        if (entry.letter == letter) return hint ? entry.castling : entry.plain;
    return -1;
}

// Copies the current marks into a picture's highlight flags.
void applyMarks(CDib& picture) {
    std::fill(std::begin(picture.highlightFlags), std::end(picture.highlightFlags), 0);
    for (int i = 0; i < illustrationMarks.count; ++i)
        picture.highlightFlags[illustrationMarks.squares[i]] = 1;
}

} // namespace

// Slots, colours and marks are reset first, so an unknown number leaves no pieces or marks and
// returns an empty text. The caption is not reset and stays that of an earlier illustration when
// the row has none.
const char* SelectIllustration(int number, bool isRook, char letter) {
    illustrationSlots.fill(IllustrationSlot{});
    slotBBlack = letter >= FirstLowerCase;
    slotCBlack = !slotBBlack;
    illustrationMarks = MarkList{};

    const char* text = "";
    if (const IllustrationRow* row = findIllustration(number)) {
        illustrationSlots = row->spriteSlots;
        // The kind in such a row is an offset to which KindRook or KindQueen is added, so that one
        // row serves both pieces.
        if (row->subject == SubjectPiece::RookOrQueen)
            illustrationSlots[SlotB].kind = static_cast<std::uint8_t>(
                illustrationSlots[SlotB].kind + (isRook ? KindRook : KindQueen));
        if (row->subject == SubjectPiece::AlwaysBlack) slotBBlack = true;
        if (row->caption) illustrationCaption = row->caption;
        illustrationMarks = row->marks;
        if (row->textTopic >= 0) text = topicText(row->textTopic);
    }
    if (illustrationImage) applyMarks(*illustrationImage);
    return text;
}

void RenderIllustration(CDib& picture) {
    if (!picture.pixels || !picture.squareMap) return;
    applyMarks(picture);
    PaintBoard(picture);
    // The sprites go on after the board, which would otherwise paint over them.
    for (int i = 0; i < IllustrationSlotCount; ++i) {
        const IllustrationSlot& slot = illustrationSlots[i];
        if (slot.square == EmptySlotSquare) continue;
        const bool black = (i == SlotB && slotBBlack) || (i == SlotC && slotCBlack);
        int flowX = 0;
        int flowY = 0;
        DrawSprite(picture, slot.square, slot.kind, black, false, flowX, flowY);
    }
}

void RenderIllustration() {
    if (illustrationImage) RenderIllustration(*illustrationImage);
}

bool isRookLetter(char letter) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Any letter that is not a queen's counts as a rook's, so the answer is meaningful only for
    // rooks and queens.
    return upper != 'Q' && upper != 'O' && upper != 'M';
}

std::unique_ptr<CDib> MakeIllustrationPicture() {
    const bool mapBuilt = SquareMapExists();
    auto picture = std::make_unique<CDib>(BoardImageWidth, BoardImageHeight, 24);
    // An existing map is kept; one is built only when there was none before this picture was made.
    if (!mapBuilt) BuildSquareMap(*picture);
    return picture;
}

void ShowPieceIllustration(char letter, bool hint, int mode) {
    if (letter == 0) return;
    if (mode == ModeHorizontal || mode == ModeFrontal || mode == ModeSide) {
        // The plane-change illustrations must be numbered in the order of the mode values, because
        // the mode is added to the first number.
        SelectIllustration(FirstPlaneChangeIllustration + mode, isRookLetter(letter), letter);
        RenderIllustration();
        illustrationPending = PaintsAfterPlaneChange;
        return;
    }
    // A negative mode stands for a click on a piece; other values that are no plane mode show
    // nothing.
    if (mode >= 0) return;

    const int number = pieceIllustration(letter, hint);
    if (number < 0) return;
    const char* text = SelectIllustration(number, false, letter);
    const bool helpOpen = helpWindowHook.showText && helpWindowHook.invalidate;
    const IllustrationRow* row = findIllustration(number);
    if (helpOpen) helpWindowHook.showText(row ? row->textTopic : NoIllustration, text);
    RenderIllustration();
    illustrationPending = PaintsAfterClick;
    // Comes last, so that the help window repaints with the new picture already rendered.
    if (helpOpen) helpWindowHook.invalidate();
}

} // namespace trivane

// The board picture: the empty board with highlighted squares, the pieces, the last move, the
// selection with its targets, picking what lies under a picture point, and the
// captured-pieces panel.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "board/types.h"
#include "display/sprites.h"

namespace trivane {

class CDib;
struct BoardScene;

// Fills scene.targetList and scene.targetCount with the destinations of the piece on a square.
using TargetCollector = void (*)(BoardScene& scene, int square);

// Entries of the captured list: 32 pieces and the end mark.
inline constexpr int CapturedListSize = 33;

// What the board picture shows: copies of the position's picture codes, the selection and the
// move being entered. The application fills it from the game's display snapshot.
struct BoardScene {
    std::array<std::uint8_t, SquareCount> pictureBoard;      // picture code per square, 255 empty
    std::array<std::uint8_t, CapturedListSize> capturedList; // captured pieces, ended by 255
    std::uint8_t targetList[SquareCount];                    // destinations of the selected piece
    int targetCount = 0;                                     // entries used in targetList
    Square selectedSquare = OffBoardShown;                   // square last picked
    Square enteredFrom = OffBoardShown;                      // from-square of the move shown
    Square enteredTo = OffBoardShown;                        // to-square of the move shown
    std::uint8_t entryStage = 0;                             // 0 while no move entry is under way
    Square checkingSquare = OffBoardShown;                   // piece giving check, drawn striped
    Square pinningSquare = OffBoardShown;                    // pinner of the selection, striped
    TargetCollector collectTargets = nullptr;                // the rules' list of destinations

    BoardScene() {
        pictureBoard.fill(NoPicture);
        capturedList.fill(NoPicture);
    }
};

// Most entries the captured panel draws.
inline constexpr int CapturedDrawLimit = 32;

// The scene of the program's board picture.
extern BoardScene boardScene;

// Held around every drawing into the pictures (a whole redraw, a selection, a pick) and every
// copy of them to the screen, so that the game thread and the user interface never overlap.
extern std::mutex pictureMutex;

// Sets or clears a square's highlight flag in the picture.
void SetHighlight(CDib& picture, int square, bool on);

// Clears all highlight flags of the picture and empties the target list.
void ClearHighlights(CDib& picture, BoardScene& scene);

// Draws the empty board from the square map, highlighted squares banded in white. It copies
// the pixels from the empty board painted once per square map, and only those drawn over since
// the picture's last PaintBoard (sprites and bands note theirs); whoever writes pixels in another
// way calls picture.MarkAllDrawn() first.
void PaintBoard(CDib& picture);

// Draws every piece, back rows first; the square whose sprite met the pick marker, else 65.
Square DrawAllPieces(CDib& picture, const BoardScene& scene);

// A piece as shown on a square: its picture code without the Black bit (255 empty), and the bit.
struct PiecePicture {
    std::uint8_t code; // picture code without the Black bit, 255 for an empty square
    bool black;        // the piece is Black
};
PiecePicture PieceAt(const BoardScene& scene, int square);

// Phase 1 flags the from-square of the move shown; phase 0 draws the moved piece striped.
void MarkLastMove(CDib& picture, const BoardScene& scene, int phase);

// Draws the checking piece and the pinning piece of the scene striped (where there is one).
void StripeThreats(CDib& picture, const BoardScene& scene);

// Shows the selected square's piece striped and, with showTargets, its destinations banded; the
// checking and pinning pieces stay striped.
void ShowSelection(CDib& picture, BoardScene& scene, bool showTargets);

// Sets selectedSquare for a picture point: the piece whose picture covers it, else the square
// under it (65 off the board). True when a move entry is under way or a square was found.
bool PickSquare(CDib& picture, BoardScene& scene, int x, int y);

// True when the square is one of the selected piece's destinations.
bool IsTarget(const BoardScene& scene, int square);

// Redraws the captured-pieces panel: White's losses from the bottom, Black's from the middle.
void DrawCapturedPanel(CDib& panel, const BoardScene& scene);

// Rebuilds both pictures after a change of the position: ClearHighlights, MarkLastMove(1),
// PaintBoard, DrawAllPieces, MarkLastMove(0), StripeThreats, DrawCapturedPanel. The selection
// is gone, and with it the pinning piece.
void RedrawBoardPictures(CDib& board, CDib& panel, BoardScene& scene);

} // namespace trivane

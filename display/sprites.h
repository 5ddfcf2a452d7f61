// Piece sprites: the picture codes that name what is drawn, the run-length sprite data, and
// DrawSprite, which blits a sprite into a picture at a square or at a flowing row position.
#pragma once

#include <cstdint>

#include "board/types.h"
#include "display/dib.h"

namespace trivane {

class CDib;

// Sprite kinds beside the pieces' (board/types.h holds the picture codes and the pieces' kinds).
inline constexpr int KindSideMarker = 4;
inline constexpr int KindFrontalMarker = 5;
inline constexpr int KindRowArrow = 8;
inline constexpr int KindBackArrow = 9;
inline constexpr int KindUpArrow = 10;
inline constexpr int KindRowBar = 11;
inline constexpr int KindDepthArrow = 12;
inline constexpr int KindLevelArrow = 13;
inline constexpr int KindDepthBar = 14;
inline constexpr int SpriteKindCount = 15;

// Sizes of the fixed blocks the sprites are stored in.
inline constexpr int SpriteBlockBytes = 8000;
inline constexpr int TallSpriteBlockBytes = 9000; // kind 13

// Flow placement instead of a square: any value with bit 7 set.
inline constexpr int FlowPlacement = 255;

// A 4-byte value no sprite colour produces, written at a picture point to find what covers it.
inline constexpr std::uint32_t PickMarker = 0xF00F;

// Which of two bars the tall level arrow (kind 13) stands beside: 0 after kind 11, 1 after 14.
extern std::uint8_t guideToggle;

// The stored block of a sprite (for kinds with one sprite, black is ignored); nullptr for
// kinds outside 0..14.
const std::uint8_t* SpriteData(int kind, bool black);

// Size of the block a sprite kind is stored in.
int SpriteBlockSize(int kind);

// Width and height of a sprite, with the extra 256 (kind 11) and 512 (kind 13) added.
struct SpriteSize {
    int width;  // pixels
    int height; // pixels
};
SpriteSize SpriteSizeOf(int kind, const std::uint8_t* data);

// A square colour index that differs from the square's own, for stripes on a highlighted piece.
std::uint8_t ContrastColour(int square);

// How BlitSprite paints the opaque pixels and the row ends of a sprite.
struct BlitStyle {
    bool outline = true;         // paint a pixel beside each row's first and last opaque pixel
    PaletteColour outlineColour; // colour of those pixels
    bool tint = false;           // paint opaque pixels in tintColour instead of their grey
    PaletteColour tintColour;    // the kind's tint
    bool highlight = false;      // paint sprite rows 8..15, 24..31, ... in stripeColour
    PaletteColour stripeColour;  // colour of the stripes
};

// Blits run-length rows (bottom row first) with their bottom-left pixel at (left, bottom); rows
// and pixels outside the picture are skipped. True when an opaque pixel met the pick marker.
bool BlitSprite(CDib& picture, const std::uint8_t* rows, int width, int height, int left,
                int bottom, const BlitStyle& style);

// Draws a sprite: code is a picture code without its Black bit. At a square (where < 64) the
// sprite stands on the square's anchor; otherwise at the flow position, which it advances,
// starting a new line a quarter of the picture higher when the right edge is reached.
// Rows and pixels outside the picture are skipped. True when an opaque pixel of this sprite
// (not of its mode marker) met the pick marker.
bool DrawSprite(CDib& picture, int where, int code, bool black, bool highlight, int& flowX,
                int& flowY);

} // namespace trivane

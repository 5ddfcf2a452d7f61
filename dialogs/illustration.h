// The movement illustrations: the picture the help window and the view's lower right area show
// for a help topic or a clicked piece, with its caption.
#pragma once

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

} // namespace trivane

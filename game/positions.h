// The built-in puzzle positions (description and position text).
#pragma once

#include "game/frontend.h" // BuiltInPuzzle

namespace trivane {

// Pairs each puzzle's description with its position text. QT_TRANSLATE_NOOP only marks a
// description for translation and leaves the English text in the table. Each position text has the
// upper-case pieces before the line break and the lower-case ones after it. More entries than
// BuiltInPuzzleCount would not compile, while fewer would leave empty ones at the end.
inline constexpr BuiltInPuzzle builtInPuzzles[BuiltInPuzzleCount] = {
    {QT_TRANSLATE_NOOP("Game", "Checkmate with a rook -- great for learning rook movement."),
     "R1d1 K1c1\n k4b4"},
    {QT_TRANSLATE_NOOP("Game", "Checkmate with a queen -- easy, but good queen practice."),
     "Q1b1 K1c1\n k4c4"},
    {QT_TRANSLATE_NOOP("Game", "Promote pawn to queen, good practice."), "P2c1 K1c1\n k4c4"},
    {QT_TRANSLATE_NOOP("Game", "Checkmate with two bishops -- good bishop practice."),
     "B1d2 B1a2 K1c1\n k4b4"},
    {QT_TRANSLATE_NOOP("Game", "Checkmate with bishop and knight -- good practice."),
     "B1d2 N1c2 K1c1\n k4b4"},
    {QT_TRANSLATE_NOOP("Game", "Checkmate in two with two knights."), "N2d1 N2b4 K2b3\n k1c4"},
    {QT_TRANSLATE_NOOP("Game", "Mate in 1"),
     "B2c2 B1a2 N2a2 N2d2 Q1b1 R1a1 _R1d4 K1c1 P1b2 P2b2 P3b4 P2d3 P2a1 P2b1 P2c1 P2d1\n"
     " b4b1 b4c1 n4a2 n4b3 |q4d4 r4a4 _r4d1 k4b4 p3a1 p3d3 p3a3 p3c4 p2d4 "},
};

} // namespace trivane

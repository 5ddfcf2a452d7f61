// Position notation: reading and writing the two-line position text, the standard positions,
// and filling in the pieces a text leaves out as captured pieces.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/pieces.h"

namespace trivane {

// The two standard initial positions.
inline constexpr const char* KnightsInsidePosition =
    "B1d2 B1a2 N1c2 N1b2 Q1b1 R1a1 R1d1 K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
    " b4d3 b4a3 n4c3 n4b3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4";
inline constexpr const char* BishopsInsidePosition =
    "N1d2 N1a2 B1c2 B1b2 Q1b1 R1a1 R1d1 K1c1 P2a2 P2b2 P2c2 P2d2 P2a1 P2b1 P2c1 P2d1\n"
    " n4d3 n4a3 b4c3 b4b3 q4c4 r4a4 r4d4 k4b4 p3a3 p3b3 p3c3 p3d3 p3a4 p3b4 p3c4 p3d4";

// A text for the next game's set-up; read instead of a standard position when not empty.
inline constexpr int PendingPositionCapacity = 300;

// An error text shows at most this many characters of what it quotes.
inline constexpr std::size_t QuotedTextLimit = 32;

// A text in double quotes for an error text, with bytes that cannot be shown written as \xNN and
// a text longer than QuotedTextLimit cut short with "...".
std::string quotedForError(std::string_view text);

// Checks a text from outside before it is read: an error text naming the bad token or piece, or
// none. `sideToMoveIfUnmarked` moves first when the text has no `f` (the who-moves-first
// setting). Reads no game state, so any thread may call it while a game runs.
std::optional<std::string> validatePositionText(const std::string& text,
                                                int sideToMoveIfUnmarked = White);

} // namespace trivane

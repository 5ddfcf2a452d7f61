// Position notation: reading and writing the two-line position text, the standard positions,
// and filling in the pieces a text leaves out as captured pieces.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/pieces.h"
#include "game/frontend.h" // the standard positions, validatePositionText

namespace trivane {

// A text for the next game's set-up; read instead of a standard position when not empty.
inline constexpr int PendingPositionCapacity = 300;

// An error text shows at most this many characters of what it quotes.
inline constexpr std::size_t QuotedTextLimit = 32;

// A text in double quotes for an error text, with bytes that cannot be shown written as \xNN and
// a text longer than QuotedTextLimit cut short with "...".
std::string quotedForError(std::string_view text);

} // namespace trivane

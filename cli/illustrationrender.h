// trivane-cli render --illustration N: a help illustration as the help window draws it.
#pragma once

#include <string>

#include "cli/command.h"

namespace trivane::cli {

// Draws illustration numberText (0..20, 30..34, 50..52) into a board-sized picture and writes
// it as the PNG of -o; --letter L draws it for a piece of that display letter (its colour, and
// rook or queen for 50..52). Returns the exit code.
int renderIllustration(CommandArgs& args, const std::string& numberText);

} // namespace trivane::cli

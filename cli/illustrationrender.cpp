/*
 * Draws one help illustration into a picture in memory and saves it as a PNG. The arguments are
 * checked first, then the illustration is selected, rendered, encoded and written. The render call
 * is given only the picture, so the selection has to come before it. Bad arguments return before
 * anything is drawn, and a failed encoding returns before the output file is touched.
 */
#include "cli/illustrationrender.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include "cli/outputfiles.h"
#include "cli/pngfile.h"
#include "help/illustration.h"
#include "help/illustrationtable.h"
#include "display/dib.h"

namespace trivane::cli {
namespace {

// The highest illustration number.
constexpr long LastIllustration = FirstPlaneChangeIllustration + ModeCount - 1;

} // namespace

int renderIllustration(CommandArgs& args, const std::string& numberText) {
    std::string output, letterText;
    const bool hasOutput = takeOption(args, "-o", output);
    const bool hasLetter = takeOption(args, "--letter", letterText);
    if (!args.rest.empty())
        return badInput("render --illustration does not take " + args.rest.front());
    if (!hasOutput) return badInput("render needs -o FILE.png");

    long number = -1;
    // The range is tested before the cast to int. A number in a gap, such as 25, passes the range
    // test and is refused by findIllustration.
    if (!parseInteger(numberText, number) || number < 0 || number > LastIllustration ||
        !findIllustration(static_cast<int>(number)))
        return badInput("no illustration " + numberText + " (0..20, 30..34, 50..52)");
    char letter = 0;
    if (hasLetter) {
        // isalpha is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast.
        if (letterText.size() != 1 || !std::isalpha(static_cast<unsigned char>(letterText[0])))
            return badInput("--letter needs one piece letter, not " + letterText);
        letter = letterText[0];
    }

    // The help window passes no letter; a piece's letter gives its colour, and rook or queen.
    SelectIllustration(static_cast<int>(number), letter != 0 && isRookLetter(letter), letter);
    const auto picture = MakeIllustrationPicture();
    RenderIllustration(*picture);

    auto bytes = pngBytes(*picture);
    if (!bytes) {
        std::fprintf(stderr, "trivane-cli: cannot encode %s\n", output.c_str());
        return ExitFailure;
    }
    if (auto failed = writeAllOrNone({{output, std::move(*bytes)}})) {
        std::fprintf(stderr, "trivane-cli: %s\n", failed->c_str());
        return ExitFailure;
    }
    return ExitOk;
}

} // namespace trivane::cli

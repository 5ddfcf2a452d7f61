// trivane-cli targets SQUARE: the piece on a square, its targets with their statuses in
// generation order, and the end code of its legal destinations.
#include <cstdio>

#include "board/geometry.h"
#include "board/position.h"
#include "cli/command.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/snapshot.h"

namespace trivane::cli {
namespace {

int runTargets(CommandArgs& args) {
    if (args.rest.size() != 1) return badInput("targets needs one square, such as 2b2");
    const std::string& text = args.rest.front();
    const int square = text.size() == 3 ? parseSquareText(text.c_str()) : -1;
    if (square < 0) return badInput("not a square: " + text);
    if (auto error = setUpFromArgs(args)) return badInput(*error);
    frontEndGame().buildLegalTargets();
    const PieceRecord* piece = frontEndGame().pieceOn(square);
    if (piece == nullptr) return badInput("no piece on " + text);

    std::printf("%s\n", pieceText(*piece));
    for (int k = 0; piece->targets[k] != EndOfList; ++k) {
        std::printf("%s", squareText(piece->targets[k]));
        std::printf(" %d\n", static_cast<std::uint8_t>(piece->statuses[k]));
    }
    int k = 0;
    while (k < TargetCapacity - 1 && piece->legalTargets[k] < LegalCodeFirst) ++k;
    std::printf("end %d\n", piece->legalTargets[k]);
    return ExitOk;
}

const CommandRegistration registration(
    {"targets", "SQUARE [-p FILE]  a piece's targets and statuses, then its end code", runTargets});

} // namespace
} // namespace trivane::cli

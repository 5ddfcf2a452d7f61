// trivane-cli render: the board picture of a position as the program shows it, after a move
// or with a piece selected, written as a PNG file; optionally the captured-pieces panel too.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "board/geometry.h"
#include "cli/command.h"
#include "cli/illustrationrender.h"
#include "cli/outputfiles.h"
#include "cli/pngfile.h"
#include "display/boardpicture.h"
#include "display/dib.h"
#include "display/squaregeometry.h"
#include "game/flags.h"
#include "game/frontend.h"
#include "game/game.h"
#include "game/snapshot.h"

namespace trivane::cli {
namespace {

// Turns command-line options into one or two images in a single pass. The options are checked
// first, then the position is set up, and the game's picture data is copied into the shared
// boardScene under the display lock. Drawing works from that scene and comes back to the game's
// rules through the collectTargets callback. Both images are encoded in memory before the first
// file is written, so bad options or a failed encoding leave no output behind.
static_assert(CapturedListCapacity <= CapturedListSize, "the picture holds every captured piece");

// The rules' destinations of the piece on a square, as the board picture's target list.
void collectFromRules(BoardScene& scene, int square) {
    frontEndGame().collectPieceTargets(square, true, false, nullptr);
    // The cap limits the copy below to 64 entries, whatever count the game reports. Both the count
    // and the list live in the game object, so they are copied out right after the call that fills
    // them.
    scene.targetCount = std::min<int>(frontEndGame().targetCount, SquareCount);
    std::copy(frontEndGame().targetList, frontEndGame().targetList + scene.targetCount,
              scene.targetList);
}

// Reads "FROM-TO" such as 2b2-2b3.
bool parseMoveText(const std::string& text, int& from, int& to) {
    // The length test makes the fixed offsets valid: in 2b2-2b3, characters 0 to 2 are the start,
    // 3 is the dash and 4 to 6 are the destination. The outputs may already be overwritten when
    // the result is false.
    if (text.size() != 7 || text[3] != '-') return false;
    from = parseSquareText(text.substr(0, 3).c_str());
    to = parseSquareText(text.substr(4, 3).c_str());
    return from >= 0 && to >= 0;
}

int runRender(CommandArgs& args) {
    // An illustration takes its own route with the remaining arguments, so none of the checks
    // below apply to it.
    if (std::string number; takeOption(args, "--illustration", number))
        return renderIllustration(args, number);
    std::string output, selectText, lastText, capturedOutput;
    // An option given last has no value; it would otherwise read as an unknown argument.
    for (const char* name : {"-o", "--select", "--last", "--captured"})
        if (!args.rest.empty() && args.rest.back() == name)
            return badInput(std::string(name) + " needs a value");
    const bool hasOutput = takeOption(args, "-o", output);
    const bool hasSelect = takeOption(args, "--select", selectText);
    const bool hasLast = takeOption(args, "--last", lastText);
    const bool hasCaptured = takeOption(args, "--captured", capturedOutput);
    if (!args.rest.empty()) return badInput("render does not take " + args.rest.front());
    if (!hasOutput) return badInput("render needs -o FILE.png");
    // The null entry stands for an absent --captured and is skipped by the loop.
    for (const std::string* path : {&output, hasCaptured ? &capturedOutput : nullptr})
        if (path && !hasPngSuffix(*path))
            return badInput("render writes PNG files only, not " + *path);
    // Compares the normalised spelling without consulting the disk, so a/../b.png and b.png count
    // as the same file even before either exists.
    if (hasCaptured && std::filesystem::path(output).lexically_normal() ==
                           std::filesystem::path(capturedOutput).lexically_normal())
        return badInput("-o and --captured name the same file " + output);

    int selected = -1;
    if (hasSelect) {
        // -1 marks a refused square, so text of any other length fails the same test as an
        // unreadable name.
        selected = selectText.size() == 3 ? parseSquareText(selectText.c_str()) : -1;
        if (selected < 0) return badInput("not a square: " + selectText);
    }
    int from = -1;
    int to = -1;
    if (hasLast && !parseMoveText(lastText, from, to))
        return badInput("--last needs a move such as 2b2-2b3, not " + lastText);
    if (auto error = setUpFromArgs(args)) return badInput(*error);

    CDib board(BoardImageWidth, BoardImageHeight, 24);
    CDib panel(CapturedImageWidth, CapturedImageHeight, 24);
    BuildSquareMap(board);

    BoardScene& scene = boardScene;
    {
        // One lock covers all three copies, so board, captured list and checking square belong to
        // the same moment. It is released before drawing starts.
        std::lock_guard lock(frontEndGame().displayMutex);
        std::copy(frontEndGame().pictureBoard.begin(), frontEndGame().pictureBoard.end(),
                  scene.pictureBoard.begin());
        std::copy(frontEndGame().capturedList.begin(), frontEndGame().capturedList.end(),
                  scene.capturedList.begin());
        scene.checkingSquare = frontEndGame().shownCheckingSquare;
    }
    scene.collectTargets = collectFromRules;
    if (hasLast) {
        scene.enteredFrom = static_cast<Square>(from);
        scene.enteredTo = static_cast<Square>(to);
    }

    // The redraw after a played move.
    RedrawBoardPictures(board, panel, scene);

    // A click on a piece: the piece striped and its destinations banded, and what pins it.
    if (hasSelect) {
        scene.selectedSquare = static_cast<Square>(selected);
        {
            std::lock_guard lock(frontEndGame().displayMutex);
            // The index is in range because a negative square was refused above.
            scene.pinningSquare = frontEndGame().pinningSquares[selected];
        }
        // Draws on top of the finished board, so it has to follow the full redraw.
        ShowSelection(board, scene, true);
    }

    // A failed encoding becomes an empty string, which the loop below reports before any file is
    // written.
    std::vector<OutputFile> files = {{output, pngBytes(board).value_or("")}};
    if (hasCaptured) files.push_back({capturedOutput, pngBytes(panel).value_or("")});
    for (const OutputFile& file : files) {
        if (!file.bytes.empty()) continue;
        std::fprintf(stderr, "trivane-cli: cannot encode %s\n", file.path.c_str());
        return ExitFailure;
    }
    if (auto failed = writeAllOrNone(files)) return badInput(*failed);
    return ExitOk;
}

const CommandRegistration registration(
    {"render",
     "-o FILE.png [-p FILE] [--select SQUARE] [--last FROM-TO] [--captured FILE.png]  the board "
     "picture as a PNG, with a selection or the last move, and the captured-pieces panel; "
     "--illustration N [--letter L] -o FILE.png draws help illustration N",
     runRender});

} // namespace
} // namespace trivane::cli

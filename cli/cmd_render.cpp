// trivane-cli render: the board picture of a position as the program shows it, after a move
// or with a piece selected, written as a PNG file; optionally the captured-pieces panel too.
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

#include "board/geometry.h"
#include "cli/command.h"
#include "display/boardpicture.h"
#include "display/dib.h"
#include "display/squaregeometry.h"
#include "game/flags.h"
#include "game/snapshot.h"

namespace trivane::cli {
namespace {

static_assert(CapturedListCapacity <= CapturedListSize, "the picture holds every captured piece");

// The rules' destinations of the piece on a square, as the board picture's target list.
void collectFromRules(BoardScene& scene, int square) {
    collectPieceTargets(square, true, false, nullptr);
    scene.targetCount = std::min<int>(targetCount, SquareCount);
    std::copy(targetList, targetList + scene.targetCount, scene.targetList);
}

// Writes a picture the right way up; false when the file cannot be written.
bool writePng(const CDib& picture, const std::string& path) {
    const QImage wrapped(picture.pixels, picture.width, picture.height, picture.RowBytes(),
                         QImage::Format_BGR888);
    return wrapped.mirrored().save(QString::fromStdString(path), "PNG");
}

// Reads "FROM-TO" such as 2b2-2b3.
bool parseMoveText(const std::string& text, int& from, int& to) {
    if (text.size() != 7 || text[3] != '-') return false;
    from = parseSquareText(text.substr(0, 3).c_str());
    to = parseSquareText(text.substr(4, 3).c_str());
    return from >= 0 && to >= 0;
}

int runRender(CommandArgs& args) {
    std::string output, selectText, lastText, capturedOutput;
    const bool hasOutput = takeOption(args, "-o", output);
    const bool hasSelect = takeOption(args, "--select", selectText);
    const bool hasLast = takeOption(args, "--last", lastText);
    const bool hasCaptured = takeOption(args, "--captured", capturedOutput);
    if (!args.rest.empty()) return badInput("render does not take " + args.rest.front());
    if (!hasOutput) return badInput("render needs -o FILE.png");

    int selected = -1;
    if (hasSelect) {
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
        std::lock_guard lock(displayMutex);
        std::copy(pictureBoard.begin(), pictureBoard.end(), scene.pictureBoard.begin());
        std::copy(capturedList.begin(), capturedList.end(), scene.capturedList.begin());
    }
    scene.collectTargets = collectFromRules;
    if (hasLast) {
        scene.enteredFrom = static_cast<Square>(from);
        scene.enteredTo = static_cast<Square>(to);
    }

    // The redraw after a played move.
    RedrawBoardPictures(board, panel, scene);

    // A click on a piece: the piece striped and its destinations banded.
    if (hasSelect) {
        scene.selectedSquare = static_cast<Square>(selected);
        ShowSelection(board, scene, true);
    }

    if (!writePng(board, output)) {
        std::fprintf(stderr, "trivane-cli: cannot write %s\n", output.c_str());
        return ExitFailure;
    }
    if (hasCaptured && !writePng(panel, capturedOutput)) {
        std::fprintf(stderr, "trivane-cli: cannot write %s\n", capturedOutput.c_str());
        return ExitFailure;
    }
    return ExitOk;
}

const CommandRegistration registration(
    {"render",
     "-o FILE.png [-p FILE] [--select SQUARE] [--last FROM-TO] [--captured FILE.png]  the board "
     "picture as a PNG, with a selection or the last move, and the captured-pieces panel",
     runRender});

} // namespace
} // namespace trivane::cli

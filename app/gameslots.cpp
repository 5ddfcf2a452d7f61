#include "app/gameslots.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include "app/datafiles.h"
#include "game/frontend.h"

namespace trivane {

SlotTable gameSlots = initialSlots(SlotFileKind::Game);
SlotTable puzzleSlots = builtInPuzzleSlots();

namespace {

// A trivane.gam refused at start-up whose copy as trivane.gam.bad could not be made yet: no
// write may replace it before the copy is made.
bool refusedFileNotKept = false;

// The texts of this file, filed by lupdate under the context they are translated in.
struct GameSlots {
    Q_DECLARE_TR_FUNCTIONS(GameSlots)
};

QString problemLines(const SlotFileReport& report) {
    QStringList lines;
    for (const std::string& problem : report.problems) lines << QString::fromStdString(problem);
    return lines.join('\n');
}

// The position the game shows now; empty before the first game has been set up.
std::string currentPosition() {
    return shownPositionText();
}

} // namespace

void loadBuiltInPuzzles() {
    puzzleSlots = builtInPuzzleSlots();
}

void resetSlotTables() {
    gameSlots = initialSlots(SlotFileKind::Game);
    loadBuiltInPuzzles();
    refusedFileNotKept = false;
}

std::optional<QString> writeGameFile() {
    const std::string position = currentPosition();
    if (!position.empty()) gameSlots[ExitSlot].position = position;
    fixSlotDescriptions(gameSlots);

    const QString path = dataFilePath(GameFileName);
    if (refusedFileNotKept) {
        if (auto reason = keepRefusedFile(path))
            return GameSlots::tr(
                       "The game was not saved: %1 holds games that could not be read, and %2")
                .arg(path, *reason);
        refusedFileNotKept = false;
    }
    const std::string text = formatSlotFile(gameSlots, SlotFileKind::Game);
    if (auto reason = writeWholeFile(path, QByteArray::fromStdString(text)))
        return GameSlots::tr("The game was not saved: %1").arg(*reason);
    return std::nullopt;
}

std::optional<QString> saveToSlot(int slot, const std::optional<std::string>& description) {
    if (slot < 0 || slot >= SlotCount)
        return GameSlots::tr("The game was not saved: no slot %1").arg(slot);
    // 1. The description as given, without control characters and trailing blanks.
    if (description) gameSlots[slot].description = cleanDescription(*description);
    // 2. Slots 0 and 1 keep their fixed descriptions.
    fixSlotDescriptions(gameSlots);
    // 3. The slot takes the position on the board.
    const std::string position = currentPosition();
    if (!position.empty()) gameSlots[slot].position = position;
    // 4. The whole file is written again.
    return writeGameFile();
}

GameFileLoad readGameFile() {
    GameFileLoad load;
    const QString path = dataFilePath(GameFileName);
    const FileKind kind = fileKindOf(QFile::encodeName(path).toStdString());
    if (kind == FileKind::Missing) return load;
    load.found = true;
    if (kind != FileKind::Regular) {
        // Nothing to read or keep; every save says that it cannot replace it.
        QString reason;
        readWholeFile(path, SlotFileByteLimit, reason);
        load.report = {true, {reason.toStdString() + "; nothing was read"}};
        load.message =
            GameSlots::tr("The saved games could not be read: %1. The games are not saved "
                          "until it is a file.")
                .arg(reason);
        return load;
    }

    QString reason;
    const auto bytes = readWholeFile(path, SlotFileByteLimit, reason);
    if (bytes)
        load.report = parseSlotFile(std::string_view(bytes->constData(), bytes->size()),
                                    SlotFileKind::Game, path.toStdString(), gameSlots);
    else
        load.report = {true, {reason.toStdString() + "; nothing was read"}};
    if (!load.report.anythingRefused()) return load;

    load.message = GameSlots::tr("Some of the saved games could not be read:\n%1\n")
                       .arg(problemLines(load.report));
    if (auto keepReason = keepRefusedFile(path)) {
        refusedFileNotKept = true;
        load.message +=
            GameSlots::tr("The file could not be kept (%1); the games are not saved until it "
                          "can be.")
                .arg(*keepReason);
    } else {
        load.message += GameSlots::tr("The file was kept as %1.").arg(path + RefusedFileSuffix);
    }
    return load;
}

PuzzleSetLoad loadPuzzleSet(const QString& path) {
    PuzzleSetLoad load;
    QString reason;
    const auto bytes = readWholeFile(path, SlotFileByteLimit, reason);
    if (!bytes) {
        load.message = GameSlots::tr("The puzzles were not changed: %1").arg(reason);
        return load;
    }
    SlotTable puzzles = initialSlots(SlotFileKind::Puzzle);
    const SlotFileReport report = parseSlotFile(std::string_view(bytes->constData(), bytes->size()),
                                                SlotFileKind::Puzzle, path.toStdString(), puzzles);
    if (report.refusedWhole) {
        load.message = GameSlots::tr("The puzzles were not changed:\n%1").arg(problemLines(report));
        return load;
    }
    puzzleSlots = puzzles;
    load.loaded = true;
    if (!report.problems.empty())
        load.message =
            GameSlots::tr("Some puzzles could not be read:\n%1").arg(problemLines(report));
    return load;
}

std::optional<std::string> startFromSlot(const SlotTable& table, int index, bool isPuzzle) {
    if (index < 0 || index >= SlotCount) return "no such slot";
    const std::string& position = table[index].position;
    const int firstMover = gameSettings().firstMover;
    // 2. Checked before anything changes, so that a refused position leaves the game running.
    if (auto error = setPendingPosition(position, firstMover)) return error;
    // The running game reads the game modes before every half-move: it ends before they change.
    stopGame();
    // 1. No demonstration; a puzzle game when the slot is a puzzle's. 3. The human plays the
    // side that moves first, so that the computer never opens a puzzle.
    setGameKind(isPuzzle ? GameKind::Puzzle : GameKind::Normal,
                positionMarksBlackToMove(position) || firstMover == Black);
    // 4. A new game sets up from the pending text.
    startGame();
    return std::nullopt;
}

} // namespace trivane

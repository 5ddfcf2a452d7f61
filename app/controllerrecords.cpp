// The game record commands: Save Game Record… writes the whole game as text, Open Game
// Record… replays one through the rules and goes on from its last move with its move list.
#include <QCoreApplication>
#include <QFileDialog>

#include <mutex>
#include <string>

#include "app/atomicfile.h"
#include "app/datafiles.h"
#include "app/gamecontroller.h"
#include "app/mainframe.h"
#include "game/frontend.h"

namespace trivane {
namespace {

// Far more than the longest game the move limit allows; a larger file is not a record.
constexpr std::size_t RecordByteLimit = 256 * 1024;
// The translators have it under the unqualified context.
QString recordFilter() {
    return QCoreApplication::translate("CTrivaneView", "Game records (*.txt);;All files (*)");
}

// The game as the board shows it: its set-up position, the shown half-moves, the players and
// the settings it plays with. It reads only the display snapshot, so any time will do.
GameRecord shownGameRecord() {
    GameRecord record;
    const GameSettings settings = gameSettings();
    const EntryState state = entryState();
    record.whiteHuman = state.whiteHuman;
    record.blackHuman = state.blackHuman;
    record.level = settings.level;
    record.specialPawnLimit = settings.specialPawnLimit;
    const DisplaySnapshot snapshot = displaySnapshot();
    record.firstMover = snapshot.firstSide;
    record.position = snapshot.startPositionText;
    for (const ShownMove& shown : snapshot.moves) record.moves.push_back({shown.from, shown.to});
    record.result = resultOfStatusText(currentStatusText());
    return record;
}

// The settings a record's game plays with.
void applyRecordSettings(const GameRecord& record) {
    GameSettings settings = gameSettings();
    settings.white = record.whiteHuman ? Player::Human : Player::Computer;
    settings.black = record.blackHuman ? Player::Human : Player::Computer;
    settings.level = record.level;
    settings.specialPawnLimit = record.specialPawnLimit;
    settings.firstMover = record.firstMover;
    setGameSettings(settings);
}

// Starts the game of a record from its position, with its moves played by the set-up.
std::optional<std::string> startRecordedGame(const GameRecord& record) {
    applyRecordSettings(record);
    if (auto refusal = setPendingPosition(record.position, record.firstMover)) return refusal;
    setPendingRecordMoves(record.moves);
    setGameKind(GameKind::Normal);
    startGame();
    return std::nullopt;
}

} // namespace

std::optional<QString> GameController::saveGameRecordTo(const QString& path) {
    if (auto error = writeFileAtomically(path.toStdString(), writeGameRecord(shownGameRecord())))
        return QCoreApplication::translate("trivane::CTrivaneView",
                                           "The game record could not be saved: %1")
            .arg(QString::fromStdString(error->reason));
    noteGameKept();
    return std::nullopt;
}

std::optional<QString> GameController::openGameRecordFrom(const QString& path) {
    std::string text;
    if (auto error = readRegularFile(path.toStdString(), RecordByteLimit, text))
        return QCoreApplication::translate("trivane::CTrivaneView",
                                           "The game record could not be opened: %1")
            .arg(QString::fromStdString(error->reason));
    GameRecord record;
    // Its form first, while the game in progress still runs.
    if (auto error = readGameRecord(text, record))
        return QCoreApplication::translate("trivane::CTrivaneView",
                                           "The game record could not be opened: %1")
            .arg(QString::fromStdString(error->text()));
    if (!confirmDiscard()) return std::nullopt;

    // The replay plays on the one position: the game thread ends first. A record the rules
    // refuse gives the game in progress back, moves and all.
    const GameRecord inProgress = shownGameRecord();
    stopGame();
    ReplayOutcome outcome;
    std::optional<QString> failure;
    if (auto error = loadGameRecord(text, record, &outcome)) {
        failure = QCoreApplication::translate("trivane::CTrivaneView",
                                              "The game record could not be opened: %1")
                      .arg(QString::fromStdString(error->text()));
        record = inProgress;
    }
    if (auto refusal = startRecordedGame(record))
        failure = QCoreApplication::translate("trivane::CTrivaneView",
                                              "The game record could not be opened: %1")
                      .arg(QString::fromStdString(*refusal));
    followStartedGame();
    return failure;
}

void GameController::OnSaveGameRecord() {
    const QString path = QFileDialog::getSaveFileName(
        frame_, QCoreApplication::translate("trivane::CTrivaneView", "Save Game Record"),
        dataDirectory(), recordFilter());
    if (path.isEmpty() || shutDown_) return;
    const std::optional<QString> failure = saveGameRecordTo(path);
    showMessage(failure ? *failure
                        : QCoreApplication::translate("trivane::CTrivaneView",
                                                      "Saved the game record in %1")
                              .arg(path));
}

void GameController::OnOpenGameRecord() {
    const QString path = QFileDialog::getOpenFileName(
        frame_, QCoreApplication::translate("trivane::CTrivaneView", "Open Game Record"),
        dataDirectory(), recordFilter());
    if (path.isEmpty() || shutDown_) return;
    if (const std::optional<QString> failure = openGameRecordFrom(path)) showMessage(*failure);
}

} // namespace trivane

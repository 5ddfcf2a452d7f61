// The saved games and the puzzles: the two slot tables, saving to a slot, the file trivane.gam
// written at every save and read at start-up, puzzle sets from .puz files, and starting a game
// from a slot.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <string>

#include "app/slotformat.h"

namespace trivane {

// The saved games: slot 0 the game at exit, slot 1 the quick save, 2 to 8 described games.
extern SlotTable gameSlots;

// The puzzles; the dialog lists entries 0 to 6.
extern SlotTable puzzleSlots;

// What the message area shows after a successful write (translated in the GameSlots context).
inline constexpr const char* SavedGameMessage = QT_TRANSLATE_NOOP("GameSlots", "Saved the game");

// Writes the seven built-in puzzles into puzzleSlots (entries 7 and 8 "empty").
void loadBuiltInPuzzles();

// Puts both tables back to their program-start contents and forgets a refused trivane.gam.
void resetSlotTables();

// Sets slot 0 to the current position and writes the whole table to trivane.gam in the data
// directory. The reason, for the message area, when it could not be written.
std::optional<QString> writeGameFile();

// Stores the current position (and the cleaned description, when given) in `slot` and writes
// trivane.gam; slots 0 and 1 keep their fixed descriptions. The reason when the write failed
// (the slot in memory has changed all the same).
std::optional<QString> saveToSlot(int slot, const std::optional<std::string>& description);

// What reading trivane.gam at start-up gave.
struct GameFileLoad {
    bool found = false;    // the file existed
    SlotFileReport report; // what was refused
    QString message;       // for a message box; empty when everything was read
};

// Reads trivane.gam of the data directory into gameSlots; a missing file leaves them as they
// are. A file of which anything was refused is kept as trivane.gam.bad before the next write.
GameFileLoad readGameFile();

// What loading a puzzle set gave.
struct PuzzleSetLoad {
    bool loaded = false; // puzzleSlots now hold the file's puzzles
    QString message;     // why the file (or some of its puzzles) was refused; empty when none
};

// Fills puzzleSlots from a puzzle file; entries it lacks or refuses read "empty" with the
// standard position. A file that cannot be read or lacks its header leaves puzzleSlots as
// they were.
PuzzleSetLoad loadPuzzleSet(const QString& path);

// Starts a new game from entry `index` of `table` (a puzzle when `isPuzzle`: the human plays
// the side that moves first). User-interface thread. The reason when the position is refused;
// then the running game goes on.
std::optional<std::string> startFromSlot(const SlotTable& table, int index, bool isPuzzle);

} // namespace trivane

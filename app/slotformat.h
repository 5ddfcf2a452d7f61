// The slot tables of the saved games and the puzzles, and the text form of their files
// ("Orbalon game file", "Orbalon puzzle file"): writing, and reading untrusted bytes back.
// Standard library only, so that the fuzz targets can read files without Qt.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/frontend.h"

namespace trivane {

// A description keeps at most 99 characters (UTF-8 code points), a position text 199.
inline constexpr int DescriptionLimit = 99;
inline constexpr int SlotPositionLimit = 199;

// Slots per table, and the lines the dialogs list.
inline constexpr int SlotCount = 9;
inline constexpr int ListedSlotCount = 7;

// The fixed slots of the saved games.
inline constexpr int ExitSlot = 0;
inline constexpr int QuickSaveSlot = 1;
inline constexpr int FirstDescribedSlot = 2;

// The slot descriptions the program gives.
inline constexpr const char* EmptySlotDescription = QT_TRANSLATE_NOOP("GameSlots", "empty");
inline constexpr const char* ExitSlotDescription =
    QT_TRANSLATE_NOOP("GameSlots", "game when exited program");
inline constexpr const char* QuickSaveDescription =
    QT_TRANSLATE_NOOP("GameSlots", "saved game without description");

// The header lines of the two files.
inline constexpr const char* GameFileHeader = "Orbalon game file";
inline constexpr const char* PuzzleFileHeader = "Orbalon puzzle file";

// The record prefixes of a slot in a file.
inline constexpr std::string_view DescriptionPrefix = "Description : ";
inline constexpr std::string_view PositionPrefix = "Position : ";

// Larger files are refused whole: nine slots take about 3 kB.
inline constexpr std::size_t SlotFileByteLimit = 65536;

// One saved game or puzzle: a description and a position text.
struct GameSlot {
    std::string description;
    std::string position;
    bool operator==(const GameSlot&) const = default;
};

// Nine slots: the saved games or the puzzles.
using SlotTable = std::array<GameSlot, SlotCount>;

// Which file a table is read from or written to.
enum class SlotFileKind { Game, Puzzle };

// The header line of a file kind.
const char* slotFileHeader(SlotFileKind kind);

// Every slot "empty" with the standard position; for the games also the fixed descriptions of
// slots 0 and 1.
SlotTable initialSlots(SlotFileKind kind);

// Gives slots 0 and 1 of the saved games their fixed descriptions.
void fixSlotDescriptions(SlotTable& table);

// The seven built-in puzzles in entries 0 to 6, entries 7 and 8 "empty".
SlotTable builtInPuzzleSlots();

// A description as stored: cut to 99 characters, characters below code 32 removed, trailing
// blanks removed. A multi-byte character is never split.
std::string cleanDescription(std::string_view text);

// Line `line` (1..7) of the slot dialogs: "%02d %s" of the number and the clean description.
std::string slotLineText(int line, std::string_view description);

// True when the position text carries the marker `f` (Black moves first).
bool positionMarksBlackToMove(std::string_view position);

// The whole file: the header line, then per slot the description record and the two-line
// position record, every line ended by a line feed.
std::string formatSlotFile(const SlotTable& table, SlotFileKind kind);

// What reading a file gave.
struct SlotFileReport {
    bool refusedWhole = false;         // nothing was taken from the file
    std::vector<std::string> problems; // one line each: file, line, what is wrong
    // True when anything was refused or ignored.
    bool anythingRefused() const { return refusedWhole || !problems.empty(); }
};

// Reads a file's bytes into `table`. A missing header (a byte-order mark before it and blanks
// after it are allowed) or an oversized file refuses the file whole and leaves `table` as they
// were; a bad slot alone keeps its content in `table` while the others load. A game file holds
// nine slots and ends with a line feed (the slot of a last line without one is refused); a
// puzzle file up to nine, and the entries it lacks are left as they are. `fileName` names the
// file in the problems.
SlotFileReport parseSlotFile(std::string_view bytes, SlotFileKind kind, const std::string& fileName,
                             SlotTable& table);

} // namespace trivane

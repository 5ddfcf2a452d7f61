#include "app/slotformat.h"

#include <cstdio>
#include <optional>

#include "game/frontend.h"

namespace trivane {

namespace {

constexpr int LinesPerSlot = 3;
constexpr char ControlLimit = 32; // characters below this code are control characters

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The file's lines: each ends at a line feed; a carriage return before it is dropped, so a
// file copied from another system reads the same. The end of the text ends the last line.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The header line as read: a byte-order mark before it and blanks after it are not part of it.
std::string_view headerText(std::string_view line) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(ByteOrderMark)) line.remove_prefix(ByteOrderMark.size());
    const std::size_t end = line.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string problemAt(const std::string& fileName, std::size_t line, const std::string& what) {
    return fileName + ", line " + std::to_string(line) + ": " + what;
}

// A puzzle is named by the number the puzzle list shows ("06" for entry 5).
std::string slotName(SlotFileKind kind, int index) {
    if (kind == SlotFileKind::Game) return "slot " + std::to_string(index);
    char number[16];
    std::snprintf(number, sizeof number, "%02d", index + 1);
    return std::string("puzzle ") + number;
}

bool hasControlCharacter(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < ControlLimit) return true;
    return false;
}

// Reads the three lines of one slot starting at `lines[first]`; the reason when it refuses.
std::optional<std::string> readSlot(const std::vector<std::string_view>& lines, std::size_t first,
                                    GameSlot& slot, std::size_t& badLine) {
    badLine = first + 1;
    const std::string_view description = lines[first];
    if (!description.starts_with(DescriptionPrefix))
        return "\"" + std::string(DescriptionPrefix) + "\" expected";
    badLine = first + 2;
    if (first + 1 >= lines.size()) return "the position record is missing";
    const std::string_view white = lines[first + 1];
    if (!white.starts_with(PositionPrefix))
        return "\"" + std::string(PositionPrefix) + "\" expected";
    if (first + 2 >= lines.size()) return "Black's line of the position is missing";
    const std::string_view whiteTokens = white.substr(PositionPrefix.size());
    const std::string_view black = lines[first + 2];
    if (hasControlCharacter(whiteTokens) || hasControlCharacter(black))
        return "control character in the position";
    std::string position(whiteTokens);
    position += '\n';
    position += black;
    if (position.size() > static_cast<std::size_t>(SlotPositionLimit))
        return "position longer than " + std::to_string(SlotPositionLimit) + " characters";
    if (auto error = validatePositionText(position)) return "position refused: " + *error;
    slot.description = cleanDescription(description.substr(DescriptionPrefix.size()));
    slot.position = std::move(position);
    return std::nullopt;
}

} // namespace

const char* slotFileHeader(SlotFileKind kind) {
    return kind == SlotFileKind::Game ? GameFileHeader : PuzzleFileHeader;
}

SlotTable initialSlots(SlotFileKind kind) {
    SlotTable table;
    for (GameSlot& slot : table) slot = {EmptySlotDescription, KnightsInsidePosition};
    if (kind == SlotFileKind::Game) fixSlotDescriptions(table);
    return table;
}

void fixSlotDescriptions(SlotTable& table) {
    table[ExitSlot].description = ExitSlotDescription;
    table[QuickSaveSlot].description = QuickSaveDescription;
}

SlotTable builtInPuzzleSlots() {
    SlotTable table = initialSlots(SlotFileKind::Puzzle);
    for (int k = 0; k < BuiltInPuzzleCount; ++k)
        table[k] = {builtInPuzzleList()[k].description, builtInPuzzleList()[k].position};
    return table;
}

std::string cleanDescription(std::string_view text) {
    // Cut first, counting code points, so that the cut never splits a character.
    std::size_t end = 0;
    int characters = 0;
    while (end < text.size()) {
        if (!isContinuationByte(text[end]) && ++characters > DescriptionLimit) break;
        ++end;
    }
    std::string clean;
    for (char c : text.substr(0, end))
        if (static_cast<unsigned char>(c) >= ControlLimit) clean += c;
    while (!clean.empty() && clean.back() == ' ') clean.pop_back();
    return clean;
}

std::string slotLineText(int line, std::string_view description) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d ", line);
    return number + cleanDescription(description);
}

bool positionMarksBlackToMove(std::string_view position) {
    std::size_t at = 0;
    while (at < position.size()) {
        const std::size_t start = position.find_first_not_of(" \n\r", at);
        if (start == std::string_view::npos) break;
        std::size_t end = position.find_first_of(" \n\r", start);
        if (end == std::string_view::npos) end = position.size();
        const std::string_view token = position.substr(start, end - start);
        if (token == "f" || token == "F") return true;
        at = end;
    }
    return false;
}

std::string formatSlotFile(const SlotTable& table, SlotFileKind kind) {
    std::string text = slotFileHeader(kind);
    text += '\n';
    for (const GameSlot& slot : table) {
        text += DescriptionPrefix;
        text += slot.description;
        text += '\n';
        text += PositionPrefix;
        text += slot.position;
        text += '\n';
    }
    return text;
}

SlotFileReport parseSlotFile(std::string_view bytes, SlotFileKind kind, const std::string& fileName,
                             SlotTable& table) {
    SlotFileReport report;
    const auto refuseWhole = [&](std::size_t line, const std::string& what) {
        report.refusedWhole = true;
        report.problems.push_back(problemAt(fileName, line, what + "; nothing was read"));
        return report;
    };
    if (bytes.size() > SlotFileByteLimit)
        return refuseWhole(1, "the file is larger than " + std::to_string(SlotFileByteLimit) +
                                  " bytes");
    const std::vector<std::string_view> lines = splitLines(bytes);
    const char* header = slotFileHeader(kind);
    if (lines.empty() || headerText(lines[0]) != header)
        return refuseWhole(1, std::string("the header line \"") + header + "\" is missing");

    // The program ends its game file with a line feed: a last line without one was cut short,
    // and may lack pieces or the marker f. Puzzle files are often written by hand.
    std::size_t cutLine = lines.size();
    if (kind == SlotFileKind::Game && bytes.back() != '\n') cutLine = lines.size() - 1;

    // Blank lines after the last slot are not a fault.
    std::size_t lineCount = lines.size();
    while (lineCount > 1 && isBlankLine(lines[lineCount - 1])) --lineCount;

    SlotTable read = table;
    std::size_t first = 1;
    for (int index = 0; index < SlotCount; ++index, first += LinesPerSlot) {
        if (first >= lineCount) {
            // A puzzle file may end early; the game file always holds nine slots.
            if (kind == SlotFileKind::Game)
                report.problems.push_back(problemAt(
                    fileName, first + 1, slotName(kind, index) + " is missing: the file ends"));
            continue;
        }
        GameSlot slot;
        std::size_t badLine = 0;
        std::optional<std::string> error = readSlot(lines, first, slot, badLine);
        if (!error && cutLine >= first && cutLine < first + LinesPerSlot) {
            badLine = cutLine + 1;
            error = "the line ends without a line feed: the file was cut";
        }
        if (error)
            report.problems.push_back(
                problemAt(fileName, badLine, slotName(kind, index) + ": " + *error));
        else
            read[index] = std::move(slot);
    }
    if (first < lineCount)
        report.problems.push_back(
            problemAt(fileName, first + 1, "text after the ninth slot was not read"));
    if (kind == SlotFileKind::Game) fixSlotDescriptions(read);
    table = std::move(read);
    return report;
}

} // namespace trivane

#include "game/gamesettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace trivane {
namespace {

// The engine reads a text only up to the 127 characters a settings text used to hold.
constexpr std::size_t ReadTextLength = 127;

// A decimal number at the start of a text ("%d"); `fallback` when there is none. One too
// large for "%d" is read as its limit, never as what an overflow would make of it.
long readNumber(const std::string& text, long fallback) {
    char bounded[ReadTextLength + 1];
    std::snprintf(bounded, sizeof bounded, "%s", text.c_str());
    char* end = nullptr;
    const long value = std::strtol(bounded, &end, 10);
    if (end == bounded) return fallback;
    return std::clamp<long>(value, INT_MIN, INT_MAX);
}

bool isHumanAt(const std::string& players, int position) {
    if (static_cast<int>(std::min(players.size(), ReadTextLength)) <= position) return false;
    return players[position] == 'h' || players[position] == 'H';
}

// The side a who-moves-first text names: Black when it starts with "Black", else White.
int sideNamed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos || first >= ReadTextLength) return White;
    return std::toupper(static_cast<unsigned char>(text[first])) == 'B' ? Black : White;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A text for comparing what a person wrote: blanks collapsed, trimmed, in lower case.
std::string normalized(std::string_view text) {
    std::string result;
    for (char c : trimmed(text)) {
        if (c == ' ' || c == '\t') {
            if (result.back() != ' ') result += ' ';
        } else {
            result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return result;
}

// A whole number written in decimal digits only (leading zeros allowed), or none.
std::optional<long long> wholeNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The entry that `value` names: the same words in any case and spacing, or the start of
// exactly one entry.
template <std::size_t N>
std::optional<std::string> namedEntry(std::string_view value,
                                      const std::array<const char*, N>& entries) {
    const std::string wanted = normalized(value);
    if (wanted.empty()) return std::nullopt;
    std::optional<std::string> found;
    int starts = 0;
    for (const char* entry : entries) {
        const std::string words = normalized(entry);
        if (words == wanted) return entry;
        if (words.starts_with(wanted)) {
            ++starts;
            found = entry;
        }
    }
    return starts == 1 ? found : std::nullopt;
}

} // namespace

GameSettingsTexts settingsTexts(const GameSettings& settings) {
    GameSettingsTexts texts;
    const int levels = static_cast<int>(levelEntries.size());
    texts.level = settings.level >= 1 && settings.level <= levels
                      ? levelEntries[static_cast<std::size_t>(settings.level - 1)]
                      : std::to_string(settings.level) + " ";
    const bool whiteHuman = settings.white == Player::Human;
    const bool blackHuman = settings.black == Player::Human;
    texts.players = playersEntries[whiteHuman ? (blackHuman ? 2 : 0) : (blackHuman ? 1 : 3)];
    texts.firstMover = firstMoverEntries[settings.firstMover == Black ? 1 : 0];
    texts.timeLimit = std::to_string(settings.timeLimitSeconds);
    texts.initialPosition =
        initialPositionEntries[settings.initialPosition == StartPosition::BishopsInside ? 1 : 0];
    texts.specialPawn = std::to_string(settings.specialPawnLimit);
    for (const char* entry : specialPawnEntries)
        if (std::strtol(entry, nullptr, 10) == settings.specialPawnLimit) texts.specialPawn = entry;
    texts.cores = settings.threads == OneCoreThreads    ? coresEntries[0]
                  : settings.threads == AllCoresThreads ? coresEntries[1]
                                                        : std::to_string(settings.threads);
    return texts;
}

GameSettings readSettingsTexts(const GameSettingsTexts& texts, const GameSettings& before) {
    GameSettings settings;
    settings.white =
        isHumanAt(texts.players, WhitePlayerPosition) ? Player::Human : Player::Computer;
    settings.black =
        isHumanAt(texts.players, BlackPlayerPosition) ? Player::Human : Player::Computer;
    settings.firstMover = sideNamed(texts.firstMover);
    settings.initialPosition =
        texts.initialPosition.substr(0, ReadTextLength) == BishopsInsideSetting
            ? StartPosition::BishopsInside
            : StartPosition::KnightsInside;
    // The list offers 0, 1, 2, 3 and 9; 9 never limits, as Black has at most 8 pawns.
    const long limit = readNumber(texts.specialPawn, 1);
    settings.specialPawnLimit =
        limit >= 0 && limit <= 9 ? static_cast<int>(limit) : before.specialPawnLimit;
    // A negative or unreadable time limit means none.
    const long seconds = readNumber(texts.timeLimit, 0);
    settings.timeLimitSeconds = seconds > 0 ? static_cast<int>(seconds) : 0;
    settings.level = static_cast<int>(std::clamp<long>(readNumber(texts.level, 1), 1, 255));
    if (texts.cores.substr(0, ReadTextLength) == coresEntries[1])
        settings.threads = AllCoresThreads;
    else
        settings.threads = static_cast<int>(
            std::clamp<long>(readNumber(texts.cores, OneCoreThreads), 0, MaxThreadsSetting));
    return settings;
}

std::optional<std::string> levelEntry(std::string_view value) {
    const std::optional<long long> level = wholeNumber(value);
    if (!level || *level < 1 || *level > static_cast<long long>(levelEntries.size()))
        return std::nullopt;
    return levelEntries[static_cast<std::size_t>(*level - 1)];
}

std::optional<std::string> playersEntry(std::string_view value) {
    return namedEntry(value, playersEntries);
}

std::optional<std::string> firstMoverEntry(std::string_view value) {
    return namedEntry(value, firstMoverEntries);
}

std::optional<std::string> timeLimitEntry(std::string_view value) {
    const std::optional<long long> seconds = wholeNumber(value);
    if (!seconds || *seconds < TimeLimitMinimum || *seconds > TimeLimitMaximum) return std::nullopt;
    return std::to_string(*seconds);
}

// The entry of the limit a value starts with ("1", "2 (approximately ...)"), or that it names.
std::optional<std::string> specialPawnEntry(std::string_view value) {
    // The spellings that an older trivane.ini holds, before they were mended.
    if (trimmed(value) == "9 (unlimitted special moves for Black)") return specialPawnEntries[0];
    if (trimmed(value) == "1 (normal, for a approximately balanced game)")
        return specialPawnEntries[3];
    if (auto entry = namedEntry(value, specialPawnEntries)) return entry;
    const std::string_view text = trimmed(value);
    const std::size_t digits = text.find_first_not_of("0123456789");
    const std::optional<long long> limit = wholeNumber(text.substr(0, digits));
    if (!limit || (digits != std::string_view::npos && text[digits] != ' ' && text[digits] != '('))
        return std::nullopt;
    for (const char* entry : specialPawnEntries)
        if (std::strtol(entry, nullptr, 10) == *limit) return entry;
    return std::nullopt;
}

std::optional<std::string> initialPositionEntry(std::string_view value) {
    return namedEntry(value, initialPositionEntries);
}

// An entry by its words, or a number of searches (0 all cores, 1 one core) in range.
std::optional<std::string> coresEntry(std::string_view value) {
    if (auto entry = namedEntry(value, coresEntries)) return entry;
    const std::optional<long long> threads = wholeNumber(value);
    if (!threads || *threads < 0 || *threads > MaxThreadsSetting) return std::nullopt;
    if (*threads == OneCoreThreads) return coresEntries[0];
    if (*threads == AllCoresThreads) return coresEntries[1];
    return std::to_string(*threads);
}

} // namespace trivane

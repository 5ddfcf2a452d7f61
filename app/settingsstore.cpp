#include "app/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/atomicfile.h"
#include "app/datafiles.h"
#include "dialogs/optionlists.h"

namespace trivane {

namespace {

// The keys of trivane.ini, named after the settings.
constexpr const char* LevelKey = "level";
constexpr const char* PlayersKey = "players";
constexpr const char* FirstMoverKey = "firstMover";
constexpr const char* TimeLimitKey = "timeLimit";
constexpr const char* SpecialPawnKey = "specialPawn";
constexpr const char* InitialPositionKey = "initialPosition";
constexpr const char* CoresKey = "computerCores";

// A value longer than this is cut where a message shows it.
constexpr qsizetype ShownValueLength = 40;
// The message at start-up lists at most this many problems.
constexpr qsizetype ListedProblems = 10;

// The texts of this file, filed by lupdate under the context they are translated in.
struct SettingsStore {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)
};

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool sameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A value as the INI format stores it: in double quotes when it has blanks at its ends or one
// of ;,= and with backslash escapes; the quotes and escapes are taken away. A value with a
// comma outside quotes is taken as written (QSettings would make it a list).
std::string unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (quoted) value = value.substr(1, value.size() - 2);
    // A text that starts with '@' is written with a second one.
    if (value.starts_with("@@")) value.remove_prefix(1);
    std::string text;
    for (std::size_t k = 0; k < value.size(); ++k) {
        const char c = value[k];
        if (c != '\\' || k + 1 == value.size()) {
            text += c;
            continue;
        }
        switch (const char next = value[++k]) {
        case 't':
            text += '\t';
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case '"':
        case '\\':
            text += next;
            break;
        default:
            text += '\\';
            text += next;
        }
    }
    return text;
}

// The key-value lines of the settings group, in file order, and what was not understood.
struct IniContent {
    std::vector<std::pair<std::string, std::string>> options; // key, value
    std::vector<int> notSettings;                             // numbers of lines not understood
};

IniContent parseIni(std::string_view bytes) {
    IniContent content;
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    bool inOptions = false;
    int number = 0;
    while (!bytes.empty()) {
        ++number;
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            inOptions = sameKey(trimmed(line.substr(1, line.size() - 2)), SettingsGroup);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            content.notSettings.push_back(number);
            continue;
        }
        // Other groups belong to no setting of the game.
        if (inOptions)
            content.options.emplace_back(trimmed(line.substr(0, equals)),
                                         unquoted(trimmed(line.substr(equals + 1))));
    }
    return content;
}

// A value as a message shows it: control characters as '?', a long one cut.
QString shown(const std::string& value) {
    std::string printable = value;
    for (char& c : printable)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    QString text = QString::fromUtf8(printable);
    if (text.size() > ShownValueLength) text = text.left(ShownValueLength) + QChar(0x2026);
    return text;
}

// One setting of the file: its key, how a value is read, what a wrong one is told, the default.
struct SettingRule {
    const char* key;
    std::string GameSettingsTexts::*text;
    std::optional<std::string> (*read)(std::string_view);
    const char* expected;
};

const SettingRule settingRules[] = {
    {LevelKey, &GameSettingsTexts::level, levelEntry,
     QT_TRANSLATE_NOOP("SettingsStore", "the play level is a number from 1 to 11")},
    {PlayersKey, &GameSettingsTexts::players, playersEntry,
     QT_TRANSLATE_NOOP("SettingsStore", "the players are one of the four choices of the options")},
    {FirstMoverKey, &GameSettingsTexts::firstMover, firstMoverEntry,
     QT_TRANSLATE_NOOP("SettingsStore", "White or Black moves first")},
    {TimeLimitKey, &GameSettingsTexts::timeLimit, timeLimitEntry,
     QT_TRANSLATE_NOOP("SettingsStore",
                       "the time limit is a whole number of seconds from 0 to 3600")},
    {SpecialPawnKey, &GameSettingsTexts::specialPawn, specialPawnEntry,
     QT_TRANSLATE_NOOP("SettingsStore", "the special pawn movement limit is 0, 1, 2, 3 or 9")},
    {InitialPositionKey, &GameSettingsTexts::initialPosition, initialPositionEntry,
     QT_TRANSLATE_NOOP("SettingsStore",
                       "the initial position is Knights inside or Bishops inside")},
    {CoresKey, &GameSettingsTexts::cores, coresEntry,
     QT_TRANSLATE_NOOP("SettingsStore", "the computer uses one core or all cores")},
};

GameSettingsTexts defaultSettings() {
    return settingsTexts(GameSettings{});
}

// A value as the INI format of QSettings writes it (see unquoted).
std::string iniValue(std::string_view text) {
    std::string value = text.starts_with('@') ? "@" : "";
    bool quotes = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    for (char c : text) {
        if (c == ';' || c == ',' || c == '=') quotes = true;
        if (c == '"' || c == '\\') value += '\\';
        if (c == '\t')
            value += "\\t";
        else if (c == '\n')
            value += "\\n";
        else if (c == '\r')
            value += "\\r";
        else
            value += c;
    }
    return quotes ? '"' + value + '"' : value;
}

} // namespace

GameSettingsTexts readSettingsFile(const QString& iniPath, QStringList* problems) {
    QStringList told;
    GameSettingsTexts settings = defaultSettings();
    if (!QFileInfo(iniPath).exists()) return settings;
    QString reason;
    const std::optional<QByteArray> bytes = readWholeFile(iniPath, SettingsFileByteLimit, reason);
    if (!bytes) {
        if (problems)
            *problems << SettingsStore::tr("%1; the default options are used").arg(reason);
        return settings;
    }
    const IniContent content = parseIni(std::string_view(bytes->constData(), bytes->size()));
    if (content.notSettings.size() == 1)
        told << SettingsStore::tr("line %1 is not a setting and was ignored")
                    .arg(content.notSettings.front());
    else if (!content.notSettings.empty())
        told << SettingsStore::tr(
                    "%n lines are not settings and were ignored (the first is line %1)", nullptr,
                    static_cast<int>(content.notSettings.size()))
                    .arg(content.notSettings.front());
    for (const auto& [key, value] : content.options) {
        const auto rule = std::find_if(std::begin(settingRules), std::end(settingRules),
                                       [&](const SettingRule& r) { return sameKey(key, r.key); });
        if (rule == std::end(settingRules)) {
            told << SettingsStore::tr("%1 is not an option of Trivane and was ignored")
                        .arg(shown(key));
            continue;
        }
        // A key given twice: the last one counts, as QSettings reads it.
        if (std::optional<std::string> entry = rule->read(value)) {
            settings.*rule->text = *entry;
        } else {
            const std::string fallback = defaultSettings().*rule->text;
            settings.*rule->text = fallback;
            told << SettingsStore::tr("%1=%2: %3; %4 is used instead")
                        .arg(QString::fromLatin1(rule->key), shown(value),
                             SettingsStore::tr(rule->expected),
                             QString::fromUtf8(std::string(trimmed(fallback))));
        }
    }
    if (problems) *problems << told;
    return settings;
}

namespace {

// The groups of an INI text other than the settings group: each group's header line and the
// lines under it, as written, in file order. Lines before any header belong to no group.
struct IniGroup {
    std::string name;               // as written between the brackets, trimmed
    std::vector<std::string> lines; // the lines after the header, without line ends
};

std::vector<IniGroup> iniGroups(std::string_view bytes) {
    std::vector<IniGroup> groups;
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string_view bare = trimmed(line);
        if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']')
            groups.push_back({std::string(trimmed(bare.substr(1, bare.size() - 2))), {}});
        else if (!groups.empty() && !bare.empty())
            groups.back().lines.emplace_back(line);
    }
    return groups;
}

// The groups of the file at `iniPath` besides the settings group; none when it cannot be read.
std::vector<IniGroup> otherGroupsOf(const QString& iniPath) {
    if (!QFileInfo::exists(iniPath)) return {};
    QString reason;
    const std::optional<QByteArray> bytes = readWholeFile(iniPath, SettingsFileByteLimit, reason);
    if (!bytes) return {};
    std::vector<IniGroup> groups = iniGroups(std::string_view(bytes->constData(), bytes->size()));
    std::erase_if(groups, [](const IniGroup& group) { return sameKey(group.name, SettingsGroup); });
    return groups;
}

// The settings group followed by the other groups, each after a blank line as QSettings
// separates them.
QByteArray withGroups(QByteArray settings, const std::vector<IniGroup>& groups) {
    for (const IniGroup& group : groups) {
        settings += "\n[" + QByteArray::fromStdString(group.name) + "]\n";
        for (const std::string& line : group.lines)
            settings += QByteArray::fromStdString(line) + '\n';
    }
    return settings;
}

// The key of an INI line `key=value`, trimmed; empty for another line.
std::string_view lineKey(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view{} : trimmed(line.substr(0, equals));
}

} // namespace

QString readWindowSetting(const QString& iniPath, const char* group, const char* key) {
    for (const IniGroup& found : otherGroupsOf(iniPath)) {
        if (!sameKey(found.name, group)) continue;
        for (const std::string& line : found.lines)
            if (sameKey(lineKey(line), key))
                return QString::fromStdString(unquoted(trimmed(line.substr(line.find('=') + 1))));
    }
    return {};
}

std::optional<QString> storeWindowSetting(const QString& iniPath, const char* group,
                                          const char* key, const QString& value) {
    std::vector<IniGroup> groups = otherGroupsOf(iniPath);
    auto place = std::find_if(groups.begin(), groups.end(),
                              [group](const IniGroup& g) { return sameKey(g.name, group); });
    if (place == groups.end()) place = groups.insert(groups.end(), IniGroup{group, {}});
    const std::string line = key + ('=' + iniValue(value.toStdString()));
    auto old = std::find_if(place->lines.begin(), place->lines.end(),
                            [key](const std::string& l) { return sameKey(lineKey(l), key); });
    if (old != place->lines.end())
        *old = line;
    else
        place->lines.push_back(line);
    // The game settings are written as the game has them, so the file stays whole.
    if (auto reason =
            writeWholeFile(iniPath, withGroups(formatSettingsFile(gameSettingsTexts()), groups)))
        return SettingsStore::tr("The choice was not saved: %1").arg(*reason);
    return std::nullopt;
}

QString loadSettings(const QString& iniPath) {
    QStringList problems;
    setGameSettingsTexts(readSettingsFile(iniPath, &problems));
    if (problems.isEmpty()) return {};
    const qsizetype more = problems.size() - ListedProblems;
    if (more > 0) {
        problems.resize(ListedProblems);
        problems << SettingsStore::tr("and %n more", nullptr, static_cast<int>(more));
    }
    for (QString& problem : problems) problem.prepend(QStringLiteral("\u2022 "));
    // A FIFO, device or directory in the file's place is never replaced: no promise then.
    if (fileKindOf(iniPath.toStdString()) != FileKind::Regular)
        return SettingsStore::tr("Trivane could not use everything in %1:\n%2")
            .arg(iniPath, problems.join('\n'));
    return SettingsStore::tr(
               "Trivane could not use everything in %1:\n%2\nThe file is replaced when you "
               "next choose OK in an options dialog.")
        .arg(iniPath, problems.join('\n'));
}

QByteArray formatSettingsFile(const GameSettingsTexts& settings) {
    // The keys in the order QSettings sorts them.
    const std::pair<const char*, const std::string*> values[] = {
        {CoresKey, &settings.cores},
        {FirstMoverKey, &settings.firstMover},
        {InitialPositionKey, &settings.initialPosition},
        {LevelKey, &settings.level},
        {PlayersKey, &settings.players},
        {SpecialPawnKey, &settings.specialPawn},
        {TimeLimitKey, &settings.timeLimit}};
    std::string text = std::string("[") + SettingsGroup + "]\n";
    for (const auto& [key, value] : values) text += key + ('=' + iniValue(*value)) + '\n';
    return QByteArray::fromStdString(text);
}

std::optional<QString> saveSettings(const QString& iniPath) {
    // Through a temporary file renamed into place, so that a crash leaves the old one; the
    // file is replaced whole, also when what it held could not be read.
    const QByteArray bytes =
        withGroups(formatSettingsFile(gameSettingsTexts()), otherGroupsOf(iniPath));
    if (auto reason = writeWholeFile(iniPath, bytes))
        return SettingsStore::tr("The options were not saved: %1").arg(*reason);
    return std::nullopt;
}

} // namespace trivane

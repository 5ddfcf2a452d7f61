#include "app/settingsstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <string>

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

GameSettingsTexts defaultSettings() {
    return {DefaultLevelSetting,     DefaultPlayersSetting,         DefaultFirstMoverSetting,
            DefaultTimeLimitSetting, DefaultInitialPositionSetting, DefaultSpecialPawnSetting};
}

// The stored value when it is one of `entries`, else `fallback`.
template <std::size_t N>
std::string entryOrDefault(const QSettings& file, const char* key,
                           const std::array<const char*, N>& entries, const char* fallback) {
    const std::string value = file.value(key).toString().toStdString();
    for (const char* entry : entries)
        if (value == entry) return value;
    return fallback;
}

// Whole seconds in the spin control's range, written without sign or leading zeros.
std::string timeLimitOrDefault(const QSettings& file) {
    const QString value = file.value(TimeLimitKey).toString();
    bool digits = !value.isEmpty();
    for (QChar c : value) digits = digits && c >= '0' && c <= '9';
    bool converted = false;
    const int seconds = value.toInt(&converted);
    if (!digits || !converted || seconds < TimeLimitMinimum || seconds > TimeLimitMaximum)
        return DefaultTimeLimitSetting;
    return std::to_string(seconds);
}

// The largest trivane.ini whose other keys a save keeps; a larger one is replaced whole.
constexpr qint64 SettingsCopyByteLimit = 1024 * 1024;

QString translate(const char* text) {
    return QCoreApplication::translate("SettingsStore", text);
}

// The keys and values a save writes.
SettingsValues settingValues(const GameSettingsTexts& texts) {
    return {{LevelKey, QString::fromStdString(texts.level)},
            {PlayersKey, QString::fromStdString(texts.players)},
            {FirstMoverKey, QString::fromStdString(texts.firstMover)},
            {TimeLimitKey, QString::fromStdString(texts.timeLimit)},
            {SpecialPawnKey, QString::fromStdString(texts.specialPawn)},
            {InitialPositionKey, QString::fromStdString(texts.initialPosition)}};
}

// Copies trivane.ini to `copyPath` in `scratch`, so that a save keeps the keys it does not
// write; a missing or unreadable file leaves no copy. Why it cannot be saved at all: the name
// is no regular file, or the scratch folder is unusable.
std::optional<QString> copySettingsFile(const QString& iniPath, const QTemporaryDir& scratch,
                                        const QString& copyPath) {
    if (!scratch.isValid()) return translate("no scratch folder: %1").arg(scratch.errorString());
    const FileKind kind = fileKindOf(QFile::encodeName(iniPath).toStdString());
    QString reason;
    if (kind == FileKind::Missing) return std::nullopt;
    const auto bytes = readWholeFile(iniPath, SettingsCopyByteLimit, reason);
    if (kind != FileKind::Regular) return reason;
    if (!bytes) return std::nullopt;
    if (auto failure = writeWholeFile(copyPath, *bytes)) return *failure;
    return std::nullopt;
}

} // namespace

bool settingsFileReadable(const QString& iniPath) {
    return fileKindOf(QFile::encodeName(iniPath).toStdString()) == FileKind::Regular;
}

GameSettingsTexts readSettingsFile(const QString& iniPath) {
    // settingsFileRefusal says why a file that is no regular file is not read.
    if (!settingsFileReadable(iniPath)) return defaultSettings();
    QSettings file(iniPath, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return defaultSettings();
    file.beginGroup(SettingsGroup);
    GameSettingsTexts settings;
    settings.level = entryOrDefault(file, LevelKey, levelEntries, DefaultLevelSetting);
    settings.players = entryOrDefault(file, PlayersKey, playersEntries, DefaultPlayersSetting);
    settings.firstMover =
        entryOrDefault(file, FirstMoverKey, firstMoverEntries, DefaultFirstMoverSetting);
    settings.timeLimit = timeLimitOrDefault(file);
    settings.initialPosition = entryOrDefault(file, InitialPositionKey, initialPositionEntries,
                                              DefaultInitialPositionSetting);
    settings.specialPawn =
        entryOrDefault(file, SpecialPawnKey, specialPawnEntries, DefaultSpecialPawnSetting);
    return settings;
}

void loadSettings(const QString& iniPath) {
    setGameSettings(readSettingsFile(iniPath));
}

std::optional<QString> settingsFileRefusal(const QString& iniPath) {
    const FileKind kind = fileKindOf(QFile::encodeName(iniPath).toStdString());
    if (kind == FileKind::Missing || kind == FileKind::Regular) return std::nullopt;
    QString reason;
    readWholeFile(iniPath, 0, reason);
    return translate("The options were not read: %1; the defaults are used.").arg(reason);
}

std::optional<QString> writeSettingsValues(const QString& iniPath, const char* group,
                                           const SettingsValues& values) {
    // QSettings writes through a buffered QSaveFile, which Qt 6.4 renames into place even after
    // a failed write: it edits a copy in a scratch folder, which then replaces the file.
    QTemporaryDir scratch;
    const QString copyPath = scratch.filePath(SettingsFileName);
    if (auto problem = copySettingsFile(iniPath, scratch, copyPath)) return problem;
    {
        QSettings file(copyPath, QSettings::IniFormat);
        file.beginGroup(group);
        for (const auto& [key, value] : values) file.setValue(key, value);
        file.endGroup();
    }
    // The copy's own write may have failed as unseen as the real one would have: what it holds
    // must read back as the values.
    QSettings check(copyPath, QSettings::IniFormat);
    check.beginGroup(group);
    for (const auto& [key, value] : values)
        if (check.value(key).toString() != value.toString())
            return translate("could not prepare the new file in %1").arg(scratch.path());
    QString reason;
    const auto bytes = readWholeFile(copyPath, SettingsCopyByteLimit, reason);
    if (!bytes) return reason;
    return writeWholeFile(iniPath, *bytes);
}

std::optional<QString> saveSettings(const QString& iniPath) {
    if (auto failure = writeSettingsValues(iniPath, SettingsGroup, settingValues(gameSettings())))
        return translate("The options were not saved: %1").arg(*failure);
    return std::nullopt;
}

} // namespace trivane

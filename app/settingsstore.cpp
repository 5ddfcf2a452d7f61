#include "app/settingsstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <string>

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

} // namespace

GameSettingsTexts readSettingsFile(const QString& iniPath) {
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

std::optional<QString> saveSettings(const QString& iniPath) {
    const GameSettingsTexts settings = gameSettings();
    // A copy killed between creating QSettings' lock file and writing its owner into it left
    // it empty, and QSettings would wait half a minute for it to age; the data directory's lock
    // keeps every other copy out, so it is removed.
    const QFileInfo settingsLock(iniPath + QStringLiteral(".lock"));
    if (settingsLock.isFile() && settingsLock.size() == 0) QFile::remove(settingsLock.filePath());
    // QSettings replaces the file through a temporary file, so a crash leaves the old one.
    QSettings file(iniPath, QSettings::IniFormat);
    file.beginGroup(SettingsGroup);
    file.setValue(LevelKey, QString::fromStdString(settings.level));
    file.setValue(PlayersKey, QString::fromStdString(settings.players));
    file.setValue(FirstMoverKey, QString::fromStdString(settings.firstMover));
    file.setValue(TimeLimitKey, QString::fromStdString(settings.timeLimit));
    file.setValue(SpecialPawnKey, QString::fromStdString(settings.specialPawn));
    file.setValue(InitialPositionKey, QString::fromStdString(settings.initialPosition));
    file.endGroup();
    file.sync();
    if (file.status() != QSettings::NoError)
        return QCoreApplication::translate("SettingsStore", "The options were not saved: could "
                                                            "not write %1")
            .arg(iniPath);
    return std::nullopt;
}

} // namespace trivane

// The game settings between runs: trivane.ini, read at start-up and written when the options
// change. The texts go in and out through the front end's settings lock only.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "game/frontend.h"

namespace trivane {

// The group of trivane.ini that holds the game settings.
inline constexpr const char* SettingsGroup = "options";

// Larger settings files are not read: the program writes about 250 bytes.
inline constexpr qint64 SettingsFileByteLimit = 65536;

// The settings stored in `iniPath`. A missing or unreadable file gives the defaults. A value is
// taken as a person would write it (a level "5", "black", a time limit "0012"), and stored as
// the entry of its list that it names; a value that names none, or a time limit out of range,
// gives its setting's default. What could not be used is added to `problems`, one line each,
// naming the key, the value and what is used instead.
GameSettingsTexts readSettingsFile(const QString& iniPath, QStringList* problems = nullptr);

// Reads `iniPath` and makes its settings the game's (setGameSettings); the message for the
// player when something in the file could not be used, else empty.
QString loadSettings(const QString& iniPath);

// The bytes of trivane.ini for `settings`, as QSettings writes its INI format.
QByteArray formatSettingsFile(const GameSettingsTexts& settings);

// Writes the game's settings (gameSettings) to `iniPath`, keeping the file's other groups (the
// window's own choices); the reason, naming the file, when it could not be written.
std::optional<QString> saveSettings(const QString& iniPath);

// A choice of the window kept in `group` of `iniPath` (not the settings group); empty when
// there is none.
QString readWindowSetting(const QString& iniPath, const char* group, const char* key);

// Keeps a choice of the window in `group` of `iniPath`, with the game's settings and the other
// groups as they are; the reason, naming the file, when it could not be written.
std::optional<QString> storeWindowSetting(const QString& iniPath, const char* group,
                                          const char* key, const QString& value);

} // namespace trivane

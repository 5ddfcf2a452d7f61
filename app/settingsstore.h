// The game settings between runs: trivane.ini, read at start-up and written when the options
// change. The texts go in and out through the front end's settings lock only.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

#include "game/frontend.h"

namespace trivane {

// The group of trivane.ini that holds the game settings.
inline constexpr const char* SettingsGroup = "options";

// The settings stored in `iniPath`. A missing or unreadable file gives the defaults, and a value
// that matches no entry of its list (or a time limit out of range) its setting's default.
GameSettingsTexts readSettingsFile(const QString& iniPath);

// Reads `iniPath` and makes its settings the game's (setGameSettings).
void loadSettings(const QString& iniPath);

// Keys of a trivane.ini group and the values to give them.
using SettingsValues = std::vector<std::pair<const char*, QVariant>>;

// True when `iniPath` may be handed to QSettings for reading: a regular file (through
// symlinks); QSettings would wait for ever on a FIFO.
bool settingsFileReadable(const QString& iniPath);

// Sets `values` in `group` of `iniPath`, keeping its other keys and groups: QSettings edits a
// scratch copy, which is checked and then replaces the file. The reason, naming the file,
// when it could not (the old file then stays as it was).
std::optional<QString> writeSettingsValues(const QString& iniPath, const char* group,
                                           const SettingsValues& values);

// Why `iniPath` was not read, for the start-up message: it is a FIFO, device or directory.
std::optional<QString> settingsFileRefusal(const QString& iniPath);

// Writes the game's settings (gameSettings) to `iniPath`, keeping its other keys; the reason,
// naming the file, when it could not be written (the old file then stays as it was).
std::optional<QString> saveSettings(const QString& iniPath);

} // namespace trivane

// Where the program's files live, the lock that keeps a second copy of the program off a data
// directory, and the reading and atomic writing of whole files.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/atomicfile.h"

namespace trivane {

// The file names in the data directory.
inline constexpr const char* GameFileName = "trivane.gam";
inline constexpr const char* PuzzleFileName = "trivane.puz";
inline constexpr const char* SettingsFileName = "trivane.ini";
inline constexpr const char* LockFileName = "trivane.lock";
// What a refused trivane.gam is kept as, beside it.
inline constexpr const char* RefusedFileSuffix = ".bad";

// The data directory (with a trailing '/') and the settings file of a run.
struct DataLocations {
    QString dataDirectory;
    QString settingsFile;
};

// The places of the files: `dataDirOption` (--data-dir) when given, else the program directory
// when it is writable and not an installed layout (one with ../share/trivane beside it): a
// portable copy; else the user's data and configuration locations.
// Creates the directories it names.
DataLocations locateDataFiles(const QString& programDirectory, const QString& dataDirOption);

// The folders that hold the puzzle file installed with the program: the trivane folders of the
// data locations (~/.local/share, /usr/share and the others of XDG_DATA_DIRS) that hold one, then
// `programDirectory`/../share/trivane when it exists; each once, without a trailing '/'.
QStringList installedPuzzleFolders(const QString& programDirectory);

// Makes `directory` the data directory of the saved games and puzzle files (a trailing '/' is
// added when missing).
void setDataDirectory(const QString& directory);

// The data directory, with a trailing '/'; empty means the current directory.
QString dataDirectory();

// The path of a file in the data directory.
QString dataFilePath(const QString& name);

// Reads a whole regular file (through symlinks) of at most `byteLimit` bytes; the reason when it
// cannot, naming the file. A FIFO or device is refused without being waited on.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 byteLimit, QString& reason);

// Replaces a file with `bytes` through a temporary file renamed into place and synced, so that
// a crash leaves the old or the new file and a failed write leaves the old one; the reason
// when it fails ("the disk is full (P kept as it was)"), naming the file. Only a regular file
// (or a symlink to one, which stays) is replaced.
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

// Copies a refused regular file to the same name with ".bad" appended, replacing an older copy,
// with the mode of a new file; the reason when it fails or the file is no regular file.
std::optional<QString> keepRefusedFile(const QString& path);

// The reason of a file error in the player's language.
QString describeFileError(const FileError& error);

// The lock of a data directory: held while the program runs, taken over when the copy that
// left it is gone.
class DataDirectoryLock {
public:
    // A lock on `directory`, not yet taken.
    explicit DataDirectoryLock(const QString& directory);
    // Takes the lock; the message for the player when another copy holds it or it cannot be
    // created.
    std::optional<QString> acquire();
    // True while this object holds the lock.
    bool isLocked() const;

private:
    QString directory_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace trivane

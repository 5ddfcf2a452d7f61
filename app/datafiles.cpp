#include "app/datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace trivane {

namespace {

// The folder below the user's data and configuration locations.
constexpr const char* UserFolder = "trivane";

QString dataDirectoryPath;

QString withSlash(const QString& directory) {
    if (directory.isEmpty() || directory.endsWith('/')) return directory;
    return directory + '/';
}

// The texts of this file, filed by lupdate under the context they are translated in.
struct DataFiles {
    Q_DECLARE_TR_FUNCTIONS(DataFiles)
};

// Where an installed program keeps its shared files (the puzzle set): ../share/trivane.
QString sharedFolderBeside(const QString& programDirectory) {
    return QDir::cleanPath(programDirectory + QStringLiteral("/../share/") + UserFolder);
}

// True when the program stands in an installed layout. Such a program directory may be
// writable (an install into ~/.local, or run as root) and is still no portable copy.
bool isInstalledLayout(const QString& programDirectory) {
    return !programDirectory.isEmpty() && QFileInfo(sharedFolderBeside(programDirectory)).isDir();
}

} // namespace

DataLocations locateDataFiles(const QString& programDirectory, const QString& dataDirOption) {
    DataLocations places;
    if (!dataDirOption.isEmpty()) {
        places.dataDirectory = withSlash(QDir(dataDirOption).absolutePath());
        places.settingsFile = places.dataDirectory + SettingsFileName;
    } else if (QFileInfo(programDirectory).isWritable() && !isInstalledLayout(programDirectory)) {
        places.dataDirectory = withSlash(QDir(programDirectory).absolutePath());
        places.settingsFile = places.dataDirectory + SettingsFileName;
    } else {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        places.dataDirectory = withSlash(data + '/' + UserFolder);
        places.settingsFile = withSlash(config + '/' + UserFolder) + SettingsFileName;
    }
    QDir().mkpath(places.dataDirectory);
    QDir().mkpath(QFileInfo(places.settingsFile).absolutePath());
    return places;
}

QStringList installedPuzzleFolders(const QString& programDirectory) {
    QStringList folders;
    // The user's folder below the generic locations, as locateDataFiles names it.
    const QString below = QStringLiteral("%1/%2").arg(UserFolder, PuzzleFileName);
    for (const QString& file :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, below))
        folders << QFileInfo(file).absolutePath();
    if (isInstalledLayout(programDirectory)) folders << sharedFolderBeside(programDirectory);
    folders.removeDuplicates();
    return folders;
}

void setDataDirectory(const QString& directory) {
    dataDirectoryPath = withSlash(directory);
}

QString dataDirectory() {
    return dataDirectoryPath;
}

QString dataFilePath(const QString& name) {
    return dataDirectoryPath + name;
}

std::optional<QByteArray> readWholeFile(const QString& path, qint64 byteLimit, QString& reason) {
    std::string bytes;
    if (auto error = readRegularFile(QFile::encodeName(path).toStdString(),
                                     static_cast<std::size_t>(byteLimit), bytes)) {
        reason = describeFileError(*error);
        return std::nullopt;
    }
    return QByteArray::fromStdString(bytes);
}

std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes) {
    // Not QSaveFile: its buffered writes fail only at commit, and Qt 6.4 renames even then.
    if (auto error = writeFileAtomically(QFile::encodeName(path).toStdString(),
                                         std::string_view(bytes.constData(), bytes.size())))
        return describeFileError(*error);
    return std::nullopt;
}

std::optional<QString> keepRefusedFile(const QString& path) {
    // The copy gets the mode of a new file: the original may be a device's 0666 or private.
    if (auto error = copyRegularFile(QFile::encodeName(path).toStdString(),
                                     QFile::encodeName(path + RefusedFileSuffix).toStdString()))
        return describeFileError(*error);
    return std::nullopt;
}

QString describeFileError(const FileError& error) {
    if (!*error.form) return QString::fromStdString(error.reason);
    const QString form = QCoreApplication::translate(FileTextContext, error.form);
    const QString file = QFile::decodeName(QByteArray::fromStdString(error.file));
    if (!form.contains(QLatin1String("%2"))) return form.arg(file);
    return form.arg(file, QCoreApplication::translate(FileTextContext, error.detail.c_str()));
}

DataDirectoryLock::DataDirectoryLock(const QString& directory)
    : directory_(withSlash(directory)),
      lock_(std::make_unique<QLockFile>(directory_ + LockFileName)) {
    // Only a lock whose program is gone is stale: a long game must keep its lock.
    lock_->setStaleLockTime(0);
}

namespace {

// Why no lock file can be made in `directory`, and what the player can do about it; empty when
// a file can be written there after all.
QString lockFailureReason(const QString& directory) {
    const QString path = QDir::cleanPath(directory);
    const QFileInfo info(path);
    const QString elsewhere =
        DataFiles::tr("or start Trivane with --data-dir and a directory you may write in.");
    if (!info.exists())
        return DataFiles::tr("it does not exist and could not be created. Create it, %1")
            .arg(elsewhere);
    if (!info.isDir())
        return DataFiles::tr("it is not a directory. Rename or remove the file %1, %2")
            .arg(path, elsewhere);
    const QFileInfo lockFile(directory + LockFileName);
    if (lockFile.exists() && !lockFile.isFile())
        return DataFiles::tr("%1 is in the place of its lock file. Rename or remove it, %2")
            .arg(lockFile.filePath(), elsewhere);
    // A probe file meets what the lock file met.
    QByteArray probe = QFile::encodeName(directory + QStringLiteral(".trivane-probe-XXXXXX"));
    int error = 0;
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0) {
        error = errno;
    } else {
        if (::write(descriptor, "x", 1) != 1 || ::fsync(descriptor) != 0) error = errno;
        ::close(descriptor);
        ::unlink(probe.constData());
    }
    switch (error) {
    case 0:
        return {};
    case EROFS:
        return DataFiles::tr(
            "it is on a read-only file system. Start Trivane with --data-dir and a "
            "directory you may write in.");
    case EACCES:
    case EPERM:
        return DataFiles::tr(
                   "you may not write in it. Give yourself write permission on it (chmod u+w "
                   "%1), %2")
            .arg(path, elsewhere);
    case ENOSPC:
    case EDQUOT:
        return DataFiles::tr("its disk is full. Free some space on it and start Trivane again, %1")
            .arg(elsewhere);
    default:
        return DataFiles::tr(
                   "a file cannot be written in it (%1). Start Trivane with --data-dir and "
                   "another directory.")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace

std::optional<QString> DataDirectoryLock::acquire() {
    if (lock_->isLocked() || lock_->tryLock(0)) return std::nullopt;
    // QLockFile takes anything in the lock file's place for the lock of another copy.
    const QFileInfo lockFile(directory_ + LockFileName);
    if (lock_->error() == QLockFile::LockFailedError && (!lockFile.exists() || lockFile.isFile()))
        return DataFiles::tr("Trivane is already running on the data directory %1.")
            .arg(directory_);
    const QString reason = lockFailureReason(directory_);
    if (reason.isEmpty())
        return DataFiles::tr("Trivane cannot lock its data directory %1.").arg(directory_);
    return DataFiles::tr("Trivane cannot lock its data directory %1: %2").arg(directory_, reason);
}

bool DataDirectoryLock::isLocked() const {
    return lock_->isLocked();
}

} // namespace trivane

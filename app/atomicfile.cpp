#include "app/atomicfile.h"

#include "game/frontend.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace trivane {

namespace {

// Symlink hops followed before a name counts as a loop, as the kernel's own limit.
constexpr int SymlinkHopLimit = 40;
// Attempts at a free temporary name before giving up.
constexpr int TemporaryNameAttempts = 100;
// The size of one read or write of a copy.
constexpr std::size_t CopyChunkBytes = 64 * 1024;

FileKind kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Directory;
    if (S_ISFIFO(mode)) return FileKind::Fifo;
    if (S_ISCHR(mode)) return FileKind::CharacterDevice;
    if (S_ISBLK(mode)) return FileKind::BlockDevice;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    return FileKind::Other;
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name a write through `path` must replace: the end of its chain of symlinks, which need
// not exist yet. Empty with `error` set when the chain loops or cannot be read.
std::string finalName(const std::string& path, int& error) {
    std::string name = path;
    for (int hop = 0; hop < SymlinkHopLimit; ++hop) {
        struct stat status;
        if (lstat(name.c_str(), &status) != 0) {
            if (errno == ENOENT) return name;
            error = errno;
            return {};
        }
        if (!S_ISLNK(status.st_mode)) return name;
        char target[PATH_MAX];
        const ssize_t length = readlink(name.c_str(), target, sizeof target - 1);
        if (length < 0) {
            error = errno;
            return {};
        }
        const std::string link(target, static_cast<std::size_t>(length));
        name = link.starts_with('/') ? link : directoryOf(name) + '/' + link;
    }
    error = ELOOP;
    return {};
}

// A reason from its marked form, with %1 standing for `file` and %2 for `detail`.
FileError makeError(int errorNumber, const char* form, const std::string& file,
                    const std::string& detail = {}) {
    FileError error{errorNumber, {}, form, file, detail};
    for (const char* c = form; *c; ++c) {
        if (c[0] == '%' && (c[1] == '1' || c[1] == '2')) {
            error.reason += *++c == '1' ? file : detail;
            continue;
        }
        error.reason += *c;
    }
    return error;
}

// The reason for a failed write of `path`: the cause, and what became of the old file.
FileError writeFailure(int errorNumber, const std::string& path, bool existed) {
    return makeError(errorNumber,
                     existed ? QT_TRANSLATE_NOOP("Files", "%2 (%1 kept as it was)")
                             : QT_TRANSLATE_NOOP("Files", "%2 (%1 was not written)"),
                     path, errorCause(errorNumber));
}

FileError readFailure(int errorNumber, const std::string& path) {
    return makeError(errorNumber, QT_TRANSLATE_NOOP("Files", "could not read %1: %2"), path,
                     errorCause(errorNumber));
}

// The reason for refusing a name that is no regular file, saying what it is.
FileError notAFile(const std::string& path, FileKind kind) {
    switch (kind) {
    case FileKind::Directory:
        return makeError(0, QT_TRANSLATE_NOOP("Files", "%1 is a directory, not a file"), path);
    case FileKind::Fifo:
        return makeError(0, QT_TRANSLATE_NOOP("Files", "%1 is a FIFO, not a file"), path);
    case FileKind::CharacterDevice:
        return makeError(0, QT_TRANSLATE_NOOP("Files", "%1 is a character device, not a file"),
                         path);
    case FileKind::BlockDevice:
        return makeError(0, QT_TRANSLATE_NOOP("Files", "%1 is a block device, not a file"), path);
    case FileKind::Socket:
        return makeError(0, QT_TRANSLATE_NOOP("Files", "%1 is a socket, not a file"), path);
    default:
        break;
    }
    return makeError(0, QT_TRANSLATE_NOOP("Files", "%1 is not a regular file"), path);
}

// Writes all of `bytes` to `fd`, through short writes and interruptions; errno on failure.
int writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Creates a new temporary file beside `target` with `mode` less the umask; the descriptor, or
// -1 with errno set.
int createTemporary(const std::string& target, mode_t mode, std::string& name) {
    static std::atomic<unsigned> counter{0};
    const std::string stem = directoryOf(target) + "/." + baseNameOf(target) + '.';
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const unsigned long tag = static_cast<unsigned long>(getpid()) * 1000003UL ^
                                  static_cast<unsigned long>(now.tv_nsec) ^ (counter++ << 20);
        name = stem + std::to_string(tag % 1000000000UL) + ".tmp";
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Opens `path` for reading only when it is a regular file, without waiting on a FIFO or
// device; the descriptor and its status, or -1 with `error` set.
int openRegular(const std::string& path, struct stat& status, std::optional<FileError>& error) {
    const FileKind kind = fileKindOf(path);
    if (kind == FileKind::Missing) {
        const int cause = stat(path.c_str(), &status) != 0 ? errno : ENOENT;
        error = readFailure(cause, path);
        return -1;
    }
    if (kind != FileKind::Regular) {
        error = notAFile(path, kind);
        return -1;
    }
    // O_NONBLOCK: should the name turn into a FIFO between the look and the open, the open
    // still returns at once, and the check below refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = readFailure(errno, path);
        return -1;
    }
    const bool looked = fstat(fd, &status) == 0;
    if (!looked || !S_ISREG(status.st_mode)) {
        ::close(fd);
        error = notAFile(path, looked ? kindOfMode(status.st_mode) : FileKind::Other);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Reads up to `size` bytes, through interruptions; the count, or -1 with errno set.
ssize_t readSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

// Fills a temporary file: errno of the failure, or 0.
using Filler = std::function<int(int fd)>;

// The shared body of the writers: `fill` writes the content into the temporary file.
// `keepMode` takes the permission bits of an existing file over `mode`.
std::optional<FileError> replaceFile(const std::string& path, const Filler& fill, mode_t mode,
                                     bool keepMode) {
    int error = 0;
    const std::string target = finalName(path, error);
    // Where nothing is known of an old file, "not written" is what can be said for sure.
    if (target.empty()) return writeFailure(error, path, false);

    struct stat old;
    const bool existed = stat(target.c_str(), &old) == 0;
    if (!existed && errno != ENOENT && errno != ENOTDIR) return writeFailure(errno, path, false);
    if (existed && !S_ISREG(old.st_mode)) return notAFile(path, kindOfMode(old.st_mode));

    std::string temporary;
    const int fd = createTemporary(target, mode, temporary);
    if (fd < 0) return writeFailure(errno, path, existed);

    error = fill(fd);
    if (error == 0 && keepMode && existed && fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    if (error == 0 && fsync(fd) != 0) error = errno;
    // A network file system may report a failed write only at close.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return writeFailure(error, path, existed);
    }

    // The new name survives a power loss only once the directory is on disk too. The file is
    // replaced by now, so a directory that cannot be synced is no failure of the write.
    const int directory =
        ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (directory >= 0) {
        fsync(directory);
        ::close(directory);
    }
    return std::nullopt;
}

} // namespace

FileKind fileKindOf(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return FileKind::Missing;
    return kindOfMode(status.st_mode);
}

std::string errorCause(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
        return QT_TRANSLATE_NOOP("Files", "the disk is full");
    case EDQUOT:
        return QT_TRANSLATE_NOOP("Files", "the disk quota is used up");
    case EFBIG:
        return QT_TRANSLATE_NOOP("Files", "the file would exceed the size limit");
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("Files", "permission denied");
    case EROFS:
        return QT_TRANSLATE_NOOP("Files", "the disk is read-only");
    case EIO:
        return QT_TRANSLATE_NOOP("Files", "the disk reported an input/output error");
    case ENOENT:
        return QT_TRANSLATE_NOOP("Files", "no such file or directory");
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("Files", "a part of the path is not a directory");
    case EISDIR:
        return QT_TRANSLATE_NOOP("Files", "it is a directory");
    case ELOOP:
        return QT_TRANSLATE_NOOP("Files", "the symbolic links form a loop");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("Files", "the name is too long");
    case EMFILE:
    case ENFILE:
        return QT_TRANSLATE_NOOP("Files", "too many files are open");
    case ENOMEM:
        return QT_TRANSLATE_NOOP("Files", "out of memory");
    default:
        break;
    }
    std::string text = std::strerror(errorNumber);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] + 32);
    return text;
}

std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view bytes) {
    const auto fill = [bytes](int fd) { return writeAll(fd, bytes.data(), bytes.size()); };
    return replaceFile(path, fill, 0666, true);
}

std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view bytes,
                                             mode_t mode) {
    const auto fill = [bytes](int fd) { return writeAll(fd, bytes.data(), bytes.size()); };
    return replaceFile(path, fill, mode, false);
}

std::optional<FileError> readRegularFile(const std::string& path, std::size_t byteLimit,
                                         std::string& bytes) {
    bytes.clear();
    std::optional<FileError> error;
    struct stat status;
    const int fd = openRegular(path, status, error);
    if (fd < 0) return error;
    // One byte more than the limit tells an oversized file from one of the limit's size.
    byteLimit = std::min(byteLimit, bytes.max_size() - 1);
    char buffer[CopyChunkBytes];
    for (;;) {
        const std::size_t room = byteLimit + 1 - bytes.size();
        const ssize_t got = readSome(fd, buffer, room < sizeof buffer ? room : sizeof buffer);
        if (got < 0) {
            error = readFailure(errno, path);
            break;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > byteLimit) {
            error = makeError(0, QT_TRANSLATE_NOOP("Files", "%1 is larger than %2 bytes"), path,
                              std::to_string(byteLimit));
            break;
        }
    }
    ::close(fd);
    if (error) bytes.clear();
    return error;
}

std::optional<FileError> copyRegularFile(const std::string& source, const std::string& target,
                                         mode_t mode) {
    std::optional<FileError> error;
    struct stat status;
    const int from = openRegular(source, status, error);
    if (from < 0) return error;
    int readError = 0;
    const auto fill = [from, &readError](int fd) {
        char buffer[CopyChunkBytes];
        for (;;) {
            const ssize_t got = readSome(from, buffer, sizeof buffer);
            if (got < 0) return readError = errno;
            if (got == 0) return 0;
            if (const int failed = writeAll(fd, buffer, static_cast<std::size_t>(got)))
                return failed;
        }
    };
    // What the source denies its group and others, the copy denies them too.
    error = replaceFile(target, fill, mode & (status.st_mode | 0700), false);
    ::close(from);
    if (error && readError != 0) error = readFailure(readError, source);
    return error;
}

} // namespace trivane

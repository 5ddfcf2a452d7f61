// Reading and replacing whole files without Qt: only regular files are read or replaced, a FIFO
// or device is never opened in a way that blocks, and a replacement either lands whole with its
// name synced to disk or leaves the old file untouched.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace trivane {

// Why a file could not be read or written: the errno value (0 when the reason is not a system
// error) and a one-line English reason naming the file.
struct FileError {
    int errorNumber = 0;
    std::string reason;
    // The parts of `reason`, for a front end that says it in another language: its form, a
    // QT_TRANSLATE_NOOP text of the context FileTextContext with %1 for `file` and %2 for
    // `detail`; the detail is a marked cause ("the disk is full"), a number or empty.
    const char* form = "";
    std::string file;
    std::string detail;
};

// The translation context of the marked texts of FileError.
inline constexpr const char* FileTextContext = "Files";

// What a name is after following symlinks, found without opening it (never blocks).
enum class FileKind {
    Missing,
    Regular,
    Directory,
    Fifo,
    CharacterDevice,
    BlockDevice,
    Socket,
    Other
};

// The kind of `path`; Missing also for a dangling symlink or a name that cannot be looked at.
FileKind fileKindOf(const std::string& path);

// The plain English cause of an errno value ("the disk is full", "permission denied", ...): a
// marked text of FileTextContext, or the system's own text for a rare error.
std::string errorCause(int errorNumber);

// Replaces the file at `path` with `bytes`: a temporary file in the same directory, every write
// checked, fsync, rename over the target (through a symlink: the link's target is replaced and
// the link stays), then fsync of the directory. On any failure the old file is left exactly as
// it was and the temporary is removed. Refuses a target that exists and is not a regular file.
// A replaced file keeps its permission bits; a new one gets 0666 less the umask.
std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view bytes);

// As writeFileAtomically, but the file always gets `mode` less the umask, whatever an older
// file at `path` had.
std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view bytes,
                                             mode_t mode);

// Reads the whole regular file at `path` (through symlinks) into `bytes` when it holds at most
// `byteLimit` bytes. A FIFO, device, directory or socket is refused without being waited on.
std::optional<FileError> readRegularFile(const std::string& path, std::size_t byteLimit,
                                         std::string& bytes);

// Copies the regular file `source` to `target` through writeFileAtomically; the copy gets `mode`
// less the umask and less what the source denies its group and others. A source that is not a
// regular file is refused and nothing is written.
std::optional<FileError> copyRegularFile(const std::string& source, const std::string& target,
                                         mode_t mode = 0644);

} // namespace trivane

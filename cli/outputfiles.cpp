#include "cli/outputfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace trivane::cli {
namespace {

// Writes all bytes to fd, retrying short writes and interruptions.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes bytes into a new temporary file beside path and syncs it; its name, or nullopt.
std::optional<std::string> writeBeside(const std::string& path, const std::string& bytes) {
    std::string name = path + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return std::nullopt;
    const bool written = writeAll(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(name.c_str());
        return std::nullopt;
    }
    return name;
}

// Syncs the directory that holds path, so that a rename into it survives a crash.
void syncDirectoryOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::filesystem::path dir = parent.empty() ? std::filesystem::path(".") : parent;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<std::string> writeAllOrNone(const std::vector<OutputFile>& files) {
    std::vector<std::string> temporaries;
    const auto removeTemporaries = [&] {
        for (const std::string& name : temporaries) ::unlink(name.c_str());
    };
    for (const OutputFile& file : files) {
        auto name = writeBeside(file.path, file.bytes);
        if (!name) {
            removeTemporaries();
            return file.path;
        }
        temporaries.push_back(*name);
    }
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (::rename(temporaries[k].c_str(), files[k].path.c_str()) != 0) {
            for (std::size_t j = k; j < temporaries.size(); ++j) ::unlink(temporaries[j].c_str());
            return files[k].path;
        }
        syncDirectoryOf(files[k].path);
    }
    return std::nullopt;
}

} // namespace trivane::cli

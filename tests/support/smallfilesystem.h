// A 64 KiB tmpfs that a test fills to make a real full disk; only root can mount one, so the
// test skips itself with the reason otherwise.
#pragma once

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace trivane::testing {

class SmallFileSystem {
public:
    // Mounts the file system on a new directory below /tmp; `skipReason` says why it could not.
    SmallFileSystem() {
        char name[] = "/tmp/trivane-full-XXXXXX";
        if (!mkdtemp(name)) {
            skipReason_ = std::string("no directory for the file system: ") + std::strerror(errno);
            return;
        }
        path_ = name;
        if (geteuid() != 0) {
            skipReason_ = "a full disk needs a small tmpfs, which only root can mount";
            return;
        }
        if (mount("tmpfs", name, "tmpfs", 0, "size=64k") != 0) {
            skipReason_ = std::string("could not mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallFileSystem() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
        if (!path_.empty()) rmdir(path_.c_str());
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty when mounted; else why the test cannot have a full disk.
    const std::string& skipReason() const { return skipReason_; }
    // The mount point, without a trailing '/'.
    const std::string& path() const { return path_; }

    // Writes a filler file until the file system has no room left.
    void fill() const {
        const int fd = ::open((path_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const char block[512] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        while (::write(fd, block, 1) > 0) {
        }
        ::close(fd);
    }

private:
    std::string path_;
    std::string skipReason_;
    bool mounted_ = false;
};

} // namespace trivane::testing

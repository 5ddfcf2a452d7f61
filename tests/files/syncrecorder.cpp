// Preloaded into a writer to record, in order, the renames and syncs it makes: each call
// appends "rename", "fsync file" or "fsync directory" (fdatasync likewise) as a line to the
// file that TRIVANE_SYNC_RECORD names. Every call that puts a file under a new name (rename,
// renameat, renameat2, linkat) counts as a rename.
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void record(const char* line) {
    const char* file = std::getenv("TRIVANE_SYNC_RECORD");
    if (!file) return;
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::write(fd, line, std::strlen(line)) < 0) {
    }
    ::close(fd);
}

void recordSync(const char* call, int fd) {
    struct stat status;
    const bool directory = fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    char line[64] = {};
    std::strcat(line, call);
    std::strcat(line, directory ? " directory\n" : " file\n");
    record(line);
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd) {
    recordSync("fsync", fd);
    return next<int (*)(int)>("fsync")(fd);
}

extern "C" int fdatasync(int fd) {
    recordSync("fdatasync", fd);
    return next<int (*)(int)>("fdatasync")(fd);
}

extern "C" int rename(const char* from, const char* to) {
    const int result = next<int (*)(const char*, const char*)>("rename")(from, to);
    if (result == 0) record("rename\n");
    return result;
}

extern "C" int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    const int result = next<int (*)(int, const char*, int, const char*)>("renameat")(
        fromDirectory, from, toDirectory, to);
    if (result == 0) record("rename\n");
    return result;
}

extern "C" int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to,
                         unsigned flags) {
    const int result = next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromDirectory, from, toDirectory, to, flags);
    if (result == 0) record("rename\n");
    return result;
}

extern "C" int linkat(int fromDirectory, const char* from, int toDirectory, const char* to,
                      int flags) {
    const int result = next<int (*)(int, const char*, int, const char*, int)>("linkat")(
        fromDirectory, from, toDirectory, to, flags);
    if (result == 0) record("rename\n");
    return result;
}

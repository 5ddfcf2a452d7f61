// Replacing and reading whole files: a failed write never touches the old file, only regular
// files are read or replaced (through symlinks, which stay), a FIFO never makes a reader wait,
// and the directory is synced after the rename.
#include "app/atomicfile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/childprocess.h"
#include "support/smallfilesystem.h"

// These tests run the file writing, reading and copying calls on real files in throwaway
// directories and inspect the outcome through small helpers built on plain system calls. The calls
// under test return an optional error, so ASSERT_FALSE on a result means that it succeeded, and
// the reason text is compared word for word. Steps that could hang or that change a limit of the
// process run in a child, which hands its result back as text. The last test starts a separate
// writer program with a recording library preloaded and compares the log of its syncs and renames.
extern char** environ;

namespace trivane::testing {
namespace {

// A fresh directory below /tmp, removed with what it holds.
class Folder {
public:
    Folder() {
        char name[] = "/tmp/trivane-atomic-XXXXXX";
        // mkdtemp fills in the X's in place, so the name must be a writable array. If it fails,
        // the path stays empty and the destructor removes nothing.
        path_ = mkdtemp(name) ? name : "";
    }
    ~Folder() {
        if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
    }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }
    const std::string& path() const { return path_; }

private:
    // Pass a Folder by reference, as makeOddNames does: the destructor of a copy would remove the
    // directory while the original still uses it.
    std::string path_;
};

std::string contentOf(const std::string& path) {
    std::string bytes;
    // O_NONBLOCK keeps the open from waiting if the name turns out to be a FIFO without a writer.
    // A failed open gives a marker text, so a missing file can't pass for an empty one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return "<unreadable>";
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return bytes;
}

// The ASSERT macros return from the function they stand in, so this one must be void, and a
// failure here ends putFile but not the test that called it.
void putFile(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
    // open narrows the mode by the umask and ignores it for a file that already exists; chmod sets
    // it exactly. With a umask of 027, for instance, 0755 would otherwise become 0750.
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// The names in a directory, without "." and "..".
std::vector<std::string> namesIn(const std::string& directory) {
    std::vector<std::string> names;
    DIR* listing = opendir(directory.c_str());
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(listing);
    // readdir promises no order, and the tests compare with lists in alphabetical order.
    std::sort(names.begin(), names.end());
    return names;
}

mode_t permissionsOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

mode_t currentUmask() {
    // The umask can only be read by setting it, so it is put back at once. Files that another
    // thread creates in between would get the wrong mode.
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

// Makes a name of each kind that is no regular file, in `folder`: the name, and its kind.
struct OddName {
    std::string name;
    FileKind kind;
    const char* said; // what the refusal says after the path
};
// A name is listed only if it could be made, so the list matches what is in the folder. Making a
// device node usually needs privileges: without them the list has four names, with them six.
std::vector<OddName> makeOddNames(const Folder& folder) {
    std::vector<OddName> names;
    if (mkfifo((folder / "fifo").c_str(), 0644) == 0)
        names.push_back({"fifo", FileKind::Fifo, " is a FIFO, not a file"});
    // The link is expected to be reported as the kind of its target, not as a link.
    if (symlink("fifo", (folder / "link-to-fifo").c_str()) == 0)
        names.push_back({"link-to-fifo", FileKind::Fifo, " is a FIFO, not a file"});
    if (mkdir((folder / "directory").c_str(), 0755) == 0)
        names.push_back({"directory", FileKind::Directory, " is a directory, not a file"});
    // A null device of the test's own: a faulty writer must not replace the system's.
    if (mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        names.push_back({"null", FileKind::CharacterDevice, " is a character device, not a file"});
        if (symlink("null", (folder / "link-to-null").c_str()) == 0)
            names.push_back(
                {"link-to-null", FileKind::CharacterDevice, " is a character device, not a file"});
    }
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder / "socket";
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    if (bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        names.push_back({"socket", FileKind::Socket, " is a socket, not a file"});
    // Closing the socket leaves its name in the folder, which is what the tests need.
    close(sock);
    return names;
}

TEST(AtomicFile, ReplacesTheWholeFileKeepingItsModeAndLeavesNoTemporary) {
    Folder folder;
    const std::string path = folder / "game";
    ASSERT_FALSE(writeFileAtomically(path, "first\n"));
    EXPECT_EQ(contentOf(path), "first\n");
    // A new file gets 0666 less the umask, so 0644 with a umask of 022.
    EXPECT_EQ(permissionsOf(path), 0666 & ~currentUmask());

    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_FALSE(writeFileAtomically(path, "second, longer\n"));
    EXPECT_EQ(contentOf(path), "second, longer\n");
    EXPECT_EQ(permissionsOf(path), 0600u);
    // Empty content must still replace the file, not count as nothing to do.
    ASSERT_FALSE(writeFileAtomically(path, ""));
    EXPECT_EQ(contentOf(path), "");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"game"});
}

TEST(AtomicFile, AFullDiskLeavesTheOldFileAsItWasAndSaysWhy) {
    const std::string old = "the saved games\n";
    // Sixteen times the limit of 4096 bytes set below, so the write can't fit.
    const std::string larger(64 * 1024, 'x');

    // A file size limit in a child: the write fails with EFBIG part of the way.
    {
        Folder folder;
        const std::string path = folder / "trivane.gam";
        putFile(path, old);
        // The size limit holds for a whole process, so it is set in a child and the other tests
        // keep writing freely.
        const ChildResult child = runInChild([&] {
            limitFileSize(4096);
            const auto error = writeFileAtomically(path, larger);
            return error ? std::to_string(error->errorNumber) + ' ' + error->reason : "written";
        });
        ASSERT_TRUE(child.exited);
        EXPECT_EQ(child.output, std::to_string(EFBIG) + " the file would exceed the size limit (" +
                                    path + " kept as it was)");
        EXPECT_EQ(contentOf(path), old);
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"trivane.gam"});
    }

    // A real full disk.
    SmallFileSystem disk;
    // The skip comes only here, so the size limit part above is checked even where no small file
    // system can be had.
    if (!disk.skipReason().empty()) GTEST_SKIP() << disk.skipReason();
    const std::string path = disk.path() + "/trivane.gam";
    // The old file must be written before the disk is filled, as there would be no room for it
    // afterwards.
    putFile(path, old);
    disk.fill();
    const auto error = writeFileAtomically(path, larger);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorNumber, ENOSPC);
    EXPECT_EQ(error->reason, "the disk is full (" + path + " kept as it was)");
    EXPECT_EQ(contentOf(path), old);
    EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"filler", "trivane.gam"}));

    // A file that did not exist yet is said to be not written.
    const auto fresh = writeFileAtomically(disk.path() + "/new", larger);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->reason, "the disk is full (" + disk.path() + "/new was not written)");
}

TEST(AtomicFile, RefusesToReplaceOrReadWhatIsNotARegularFile) {
    Folder folder;
    const std::vector<OddName> names = makeOddNames(folder);
    ASSERT_GE(names.size(), 4u);
    for (const OddName& odd : names) {
        SCOPED_TRACE(odd.name);
        const std::string path = folder / odd.name;
        struct stat before {};
        // lstat looks at a link itself, so a link replaced by a file would show up as a changed
        // inode or mode.
        ASSERT_EQ(lstat(path.c_str(), &before), 0);
        EXPECT_EQ(fileKindOf(path), odd.kind);

        // The refusal names the path as it was given, even when that is a link.
        const std::string said = path + odd.said;
        const auto written = writeFileAtomically(path, "text\n");
        ASSERT_TRUE(written);
        EXPECT_EQ(written->reason, said);

        // The FIFO has no writer: a reader that opened it blocking would wait for ever.
        const ChildResult child = runInChild([&] {
            std::string bytes;
            const auto read = readRegularFile(path, 1000, bytes);
            return read ? read->reason : "read " + bytes;
        });
        ASSERT_TRUE(child.exited) << "the read hung or crashed: signal " << child.signal;
        EXPECT_EQ(child.output, said);

        struct stat after {};
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
    // Nothing new appeared beside them.
    EXPECT_EQ(namesIn(folder.path()).size(), names.size());
}

TEST(AtomicFile, WritesThroughSymlinksWhichStaySymlinks) {
    Folder folder;
    ASSERT_EQ(mkdir((folder / "real").c_str(), 0755), 0);
    // The mode 0640 differs from the 0644 a new file would get with a umask of 022, so the check
    // below shows that it is taken from the link's target.
    putFile(folder / "real/target", "old\n", 0640);
    // A relative link to a link to the file, and a dangling link whose file does not exist yet.
    ASSERT_EQ(symlink("real/target", (folder / "hop").c_str()), 0);
    // The chain runs from game by an absolute path to hop, and from there to real/target, which is
    // resolved from the folder that holds hop and not from the working directory.
    ASSERT_EQ(symlink((folder / "hop").c_str(), (folder / "game").c_str()), 0);
    ASSERT_EQ(symlink("real/later", (folder / "dangling").c_str()), 0);

    ASSERT_FALSE(writeFileAtomically(folder / "game", "new\n"));
    EXPECT_EQ(contentOf(folder / "real/target"), "new\n");
    EXPECT_EQ(permissionsOf(folder / "real/target"), 0640u);
    ASSERT_FALSE(writeFileAtomically(folder / "dangling", "made\n"));
    EXPECT_EQ(contentOf(folder / "real/later"), "made\n");

    for (const char* link : {"game", "hop", "dangling"}) {
        SCOPED_TRACE(link);
        struct stat status {};
        ASSERT_EQ(lstat((folder / link).c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode));
    }
    std::string bytes;
    ASSERT_FALSE(readRegularFile(folder / "game", 100, bytes));
    EXPECT_EQ(bytes, "new\n");
    // The directory that really holds the files is searched for a left-over temporary.
    EXPECT_EQ(namesIn(folder / "real"), (std::vector<std::string>{"later", "target"}));

    // A link to itself never resolves, so the write must end with an error.
    ASSERT_EQ(symlink("loop", (folder / "loop").c_str()), 0);
    const auto looped = writeFileAtomically(folder / "loop", "x");
    ASSERT_TRUE(looped);
    EXPECT_EQ(looped->errorNumber, ELOOP);
}

TEST(AtomicFile, ReadsAtMostTheLimit) {
    Folder folder;
    putFile(folder / "ten", "0123456789");
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9. The "%2"
    // in the absent name must appear in the message as it stands.
    const struct {
        const char* name;
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {"ten", 10, "read 0123456789"},
        {"ten", 9, folder / "ten" + " is larger than 9 bytes"},
        {"absent %2", 9, "could not read " + folder / "absent %2" + ": no such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The old text shows that a read replaces the string, since appending would give "read
        // stale0123456789", and that an error leaves it empty.
        std::string bytes = "stale";
        const auto error = readRegularFile(folder / c.name, c.limit, bytes);
        EXPECT_EQ(error ? error->reason : "read " + bytes, c.expected);
        if (error) {
            EXPECT_EQ(bytes, "");
        }
    }
}

TEST(AtomicFile, CopiesOnlyRegularFilesAndGivesTheCopyAnOrdinaryMode) {
    Folder folder;
    std::string large;
    // Numbered lines make every part of the text different, so a block lost, repeated or out of
    // place in the copy would be noticed.
    for (int line = 0; large.size() < 300 * 1024; ++line) large += std::to_string(line) + '\n';
    putFile(folder / "source", large, 0755);
    putFile(folder / "source.bad", "an older copy", 0600);
    ASSERT_FALSE(copyRegularFile(folder / "source", folder / "source.bad"));
    EXPECT_EQ(contentOf(folder / "source.bad"), large);
    // The copy loses the execute bits of the 0755 source, and the 0600 of the older copy is not
    // kept either.
    EXPECT_EQ(permissionsOf(folder / "source.bad"), 0644 & ~currentUmask());
    // A private file stays private.
    ASSERT_EQ(chmod((folder / "source").c_str(), 0600), 0);
    ASSERT_FALSE(copyRegularFile(folder / "source", folder / "source.bad"));
    EXPECT_EQ(permissionsOf(folder / "source.bad"), 0600 & ~currentUmask());

    for (const OddName& odd : makeOddNames(folder)) {
        SCOPED_TRACE(odd.name);
        const std::string copy = folder / (odd.name + ".bad");
        const auto error = copyRegularFile(folder / odd.name, copy);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->reason, folder / odd.name + odd.said);
        // A refused copy must not leave even an empty file under the new name.
        EXPECT_EQ(fileKindOf(copy), FileKind::Missing);
    }
}

// Syncing the file before the rename keeps a crash from leaving the name on unwritten content;
// syncing the directory makes the rename itself last. A new process is needed because LD_PRELOAD
// only works when a program starts.
TEST(AtomicFile, SyncsTheFileThenRenamesThenSyncsTheDirectory) {
    Folder folder;
    const std::string record = folder / "record";
    const std::string path = folder / "game";
    putFile(path, "old\n");
    std::vector<std::string> environment = {"TRIVANE_SYNC_RECORD=" + record,
                                            std::string("LD_PRELOAD=") + SYNC_RECORDER,
                                            // The sanitizer runtimes want to come first.
                                            "ASAN_OPTIONS=verify_asan_link_order=0"};
    // The inherited values of the two variables set above are left out, as with duplicates it
    // would be unclear which one counts.
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("LD_PRELOAD=") &&
            !std::string_view(*variable).starts_with("ASAN_OPTIONS="))
            environment.push_back(*variable);
    // These pointers lead into the strings of environment, which must not grow or change from here
    // on.
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = ATOMICFILE_WRITER;
    std::string content = "new\n";
    std::string target = path;
    char* argv[] = {program.data(), target.data(), content.data(), nullptr};

    pid_t child = 0;
    // posix_spawn returns the error number itself, not -1.
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contentOf(path), "new\n");
    // The whole log is compared, so an extra sync or rename fails the test, and so does fdatasync,
    // which is logged under its own name.
    EXPECT_EQ(contentOf(record), "fsync file\nrename\nfsync directory\n");
}

} // namespace
} // namespace trivane::testing

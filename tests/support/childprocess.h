// Runs a piece of a test in a forked child, so that a limit it sets (a file size limit) stays in
// the child and a hang ends as a failure instead of stopping the test program.
#pragma once

#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trivane::testing {

// How a child ended and what it reported.
struct ChildResult {
    bool exited = false; // ended through _exit, not through a signal
    int signal = 0;      // the signal that ended it, when not exited
    std::string output;  // the text the body returned
};

// Runs `body` in a forked child that SIGALRM ends after `hangSeconds` (a guard against a hang,
// far beyond what the body needs); the child's return text comes back through a pipe.
inline ChildResult runInChild(const std::function<std::string()>& body, unsigned hangSeconds = 30) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        signal(SIGALRM, SIG_DFL);
        alarm(hangSeconds);
        const std::string text = body();
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t written = write(pipeEnds[1], text.data() + done, text.size() - done);
            if (written <= 0) break;
            done += static_cast<std::size_t>(written);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    ChildResult result;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    result.exited = WIFEXITED(status);
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

// Limits the size of files this process writes to `bytes`, with SIGXFSZ ignored so that a
// write beyond it fails with EFBIG: a full disk without a small file system. For a child.
inline void limitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace trivane::testing

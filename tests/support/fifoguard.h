// A guard for a test that hands a FIFO to code that must never wait on it: should a reader
// still hold the FIFO open after the guard's patience, the guard opens it for writing and
// closes it again, which gives the reader end-of-file. A regression then fails the test
// (fired() is true) instead of stopping it for ever.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace trivane::testing {

class FifoHangGuard {
public:
    // Watches the FIFO at `path`; a reader that stays longer than `patience` is released.
    explicit FifoHangGuard(std::string path,
                           std::chrono::milliseconds patience = std::chrono::seconds(30))
        : path_(std::move(path)), patience_(patience), watcher_([this] { watch(); }) {}
    ~FifoHangGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        watcher_.join();
    }
    FifoHangGuard(const FifoHangGuard&) = delete;
    FifoHangGuard& operator=(const FifoHangGuard&) = delete;

    // True when a reader was found waiting on the FIFO.
    bool fired() const { return fired_; }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, patience_, [this] { return done_; })) {
            // Opening for writing without blocking succeeds only while a reader has it open.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                fired_ = true;
                ::close(fd);
            }
        }
    }

    std::string path_;
    std::chrono::milliseconds patience_;
    std::atomic<bool> fired_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread watcher_;
};

} // namespace trivane::testing

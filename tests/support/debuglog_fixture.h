// A debug log of a test's own, in a directory that no other test process shares.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "board/log.h"
#include "dialogs/debuglog.h"

namespace trivane::testing {

// Points the debug log at a fresh directory for the test's lifetime; the test runner may run
// tests of one program in parallel processes.
class ScopedDebugLog {
public:
    ScopedDebugLog() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        directory_ = std::filesystem::path(::testing::TempDir()) /
                     ("trivane-log-" + std::to_string(::getpid()) + "-" + test->test_suite_name() +
                      "-" + test->name());
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        setDebugLogDirectory(directory_.string() + "/");
        installDebugLog();
    }
    ~ScopedDebugLog() {
        setLogHook(nullptr, nullptr);
        setDebugLogDirectory("");
        std::filesystem::remove_all(directory_);
    }
    ScopedDebugLog(const ScopedDebugLog&) = delete;
    ScopedDebugLog& operator=(const ScopedDebugLog&) = delete;

    // Everything written to the log so far.
    std::string text() const {
        std::ifstream in(directory_ / "debug.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Empties the log.
    void clear() const { std::filesystem::remove(directory_ / "debug.txt"); }
    // The directory the log is written to.
    const std::filesystem::path& directory() const { return directory_; }

private:
    std::filesystem::path directory_;
};

} // namespace trivane::testing

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "dialogs/debuglog.h"

namespace trivane {
namespace {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class DebugLog : public ::testing::Test {
protected:
    void SetUp() override {
        directory = std::filesystem::temp_directory_path() /
                    ("trivane-log-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        setDebugLogDirectory(directory.string() + "/");
    }
    void TearDown() override {
        setDebugLogDirectory("");
        std::filesystem::remove_all(directory);
    }
    std::filesystem::path directory;
};

TEST_F(DebugLog, CreatesThenAppendsInOrder) {
    debugPrintf("%s %ld \n", "illegal mode", 7L);
    EXPECT_EQ(readAll(directory / "debug.txt"), "illegal mode 7 \n");
    debugPrintf("%s %ld \n", "can't find diagonal rook", 8L);
    EXPECT_EQ(readAll(directory / "debug.txt"), "illegal mode 7 \ncan't find diagonal rook 8 \n");
}

TEST_F(DebugLog, CutsAnOverLongText) {
    const std::string longText(1000, 'x');
    debugPrintf("%s", longText.c_str());
    EXPECT_EQ(readAll(directory / "debug.txt"), std::string(299, 'x'));
}

TEST_F(DebugLog, UnopenableLogWritesNothingAndGoesOn) {
    setDebugLogDirectory((directory / "missing" / "").string());
    debugPrintf("%s", "lost");
    EXPECT_FALSE(std::filesystem::exists(directory / "missing"));
    setDebugLogDirectory(directory.string() + "/");
    debugPrintf("%s", "kept");
    EXPECT_EQ(readAll(directory / "debug.txt"), "kept");
}

} // namespace
} // namespace trivane

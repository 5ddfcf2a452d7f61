/*
 * Checks where debugPrintf's formatted text goes: appended to a file in the directory last set,
 * handed to another hook, or dropped when there is none. The fixture gives each test its own
 * ScopedDebugLog, and the tests read the file back through its text() after the calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/log.h"
#include "dialogs/debuglog.h"
#include "support/debuglog_fixture.h"

namespace trivane {
namespace {

class DebugLog : public ::testing::Test {
protected:
    testing::ScopedDebugLog log;
};

TEST_F(DebugLog, CreatesThenAppendsInOrder) {
    debugPrintf("%s %ld \n", "illegal mode", 7L);
    EXPECT_EQ(log.text(), "illegal mode 7 \n");
    debugPrintf("%s %ld \n", "can't find diagonal rook", 8L);
    EXPECT_EQ(log.text(), "illegal mode 7 \ncan't find diagonal rook 8 \n");
}

TEST_F(DebugLog, CutsAnOverLongText) {
    const std::string longText(1000, 'x');
    debugPrintf("%s", longText.c_str());
    // The cut falls on the formatted text: of 1000 characters the first 299 are kept, with no
    // newline or mark added.
    EXPECT_EQ(log.text(), std::string(299, 'x'));
}

TEST_F(DebugLog, UnopenableLogWritesNothingAndGoesOn) {
    const std::filesystem::path missing = log.directory() / "missing";
    setDebugLogDirectory(missing.string() + "/");
    debugPrintf("%s", "lost");
    EXPECT_FALSE(std::filesystem::exists(missing));
    setDebugLogDirectory(log.directory().string() + "/");
    debugPrintf("%s", "kept");
    EXPECT_EQ(log.text(), "kept");
}

TEST_F(DebugLog, DropsLinesWithoutAHookAndTakesANewOne) {
    setLogHook(nullptr, nullptr);
    debugPrintf("%s", "dropped");
    EXPECT_EQ(log.text(), "");
    std::string seen;
    setLogHook([](void* context, const char* text) { *static_cast<std::string*>(context) += text; },
               &seen);
    debugPrintf("%s %d", "to the hook", 3);
    EXPECT_EQ(seen, "to the hook 3");
    EXPECT_EQ(log.text(), "");
    // Putting the file hook back also stops the log from using the pointer to seen, a local of
    // this test.
    installDebugLog();
    debugPrintf("%s", "to the file");
    EXPECT_EQ(log.text(), "to the file");
}

} // namespace
} // namespace trivane

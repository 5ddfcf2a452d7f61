// The outlets: the status line keeps its start-up text through the first request, and a text
// longer than the status buffer is cut, never overrun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/outlets.h"
#include "tests/support/engine.h"

namespace trivane {
namespace {

// Sends status texts through the engine into a recording outlet and compares what was shown with
// the text the engine reports as current. SetUp empties the shared list, installs the recorder and
// arms the skipping of one text, so each test spends one request before anything is recorded.
std::vector<std::string> shownStatuses;
void recordStatus(void*, const char* text) {
    shownStatuses.push_back(text);
}

class OutletsTest : public ::testing::Test {
protected:
    void SetUp() override {
        shownStatuses.clear();
        Outlets outlets;
        outlets.showStatusText = recordStatus;
        engine().setOutlets(outlets);
        engine().ignoreNextStatusText();
    }
    void TearDown() override { engine().setOutlets(Outlets{}); }
};

TEST_F(OutletsTest, FirstStatusTextAfterStartIsIgnored) {
    const std::string before = engine().currentStatusText();
    engine().showStatusText("first");
    EXPECT_TRUE(shownStatuses.empty());
    EXPECT_EQ(engine().currentStatusText(), before);

    engine().showStatusText("second");
    engine().showStatusText("third");
    EXPECT_EQ(shownStatuses, (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(engine().currentStatusText(), "third");
}

TEST_F(OutletsTest, OverlongStatusTextIsCut) {
    // Uses up the one ignored request, so that the long text is the first to reach the recorder.
    engine().showStatusText("");
    const std::string longText(StatusTextCapacity + 50, 'x');
    engine().showStatusText(longText.c_str());
    ASSERT_EQ(shownStatuses.size(), 1u);
    // One character less than the capacity remains, which leaves room for the terminating zero.
    EXPECT_EQ(shownStatuses[0], longText.substr(0, StatusTextCapacity - 1));
    EXPECT_EQ(engine().currentStatusText(), shownStatuses[0]);
}

} // namespace
} // namespace trivane

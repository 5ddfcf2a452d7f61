// The outlets: the status line keeps its start-up text through the first request, and a text
// longer than the status buffer is cut, never overrun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/outlets.h"

namespace trivane {
namespace {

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
        setOutlets(outlets);
        ignoreNextStatusText();
    }
    void TearDown() override { setOutlets(Outlets{}); }
};

TEST_F(OutletsTest, FirstStatusTextAfterStartIsIgnored) {
    const std::string before = currentStatusText();
    showStatusText("first");
    EXPECT_TRUE(shownStatuses.empty());
    EXPECT_EQ(currentStatusText(), before);

    showStatusText("second");
    showStatusText("third");
    EXPECT_EQ(shownStatuses, (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(currentStatusText(), "third");
}

TEST_F(OutletsTest, OverlongStatusTextIsCut) {
    showStatusText("");
    const std::string longText(StatusTextCapacity + 50, 'x');
    showStatusText(longText.c_str());
    ASSERT_EQ(shownStatuses.size(), 1u);
    EXPECT_EQ(shownStatuses[0], longText.substr(0, StatusTextCapacity - 1));
    EXPECT_EQ(currentStatusText(), shownStatuses[0]);
}

} // namespace
} // namespace trivane

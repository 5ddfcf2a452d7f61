// The illustration tests' fixture: one board-sized picture as the view's illustrationImage,
// and the illustration state put back to its start between tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/geometry.h"
#include "help/illustration.h"
#include "display/dib.h"

namespace trivane::illustrationtest {

// The square of a text such as "3c2".
inline Square sq(const char* text) {
    return static_cast<Square>(parseSquareText(text));
}

// What ShowPieceIllustration told the help window.
struct HookRecord {
    std::vector<std::string> texts; // each text shown, in order
    std::vector<int> topics;        // the topics it was to select, -1 for none
    int invalidations = 0;          // repaints asked for
};
inline HookRecord hookRecord;

class IllustrationSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { picture = MakeIllustrationPicture(); }
    static void TearDownTestSuite() { picture.reset(); }

    void SetUp() override {
        illustrationImage = picture.get();
        illustrationCaption = nullptr;
        illustrationPending = 0;
        helpWindowHook = {};
        hookRecord = {};
        SelectIllustration(-1, false, 0);
    }
    void TearDown() override {
        illustrationImage = nullptr;
        helpWindowHook = {};
    }

    // Lets ShowPieceIllustration believe the help window is open.
    static void openFakeHelpWindow() {
        helpWindowHook.showText = [](int topic, const char* text) {
            hookRecord.topics.push_back(topic);
            hookRecord.texts.emplace_back(text);
        };
        helpWindowHook.invalidate = [] { ++hookRecord.invalidations; };
    }

    static std::vector<std::uint8_t> pixelsOf(const CDib& dib) {
        return {dib.pixels, dib.pixels + dib.pixelBytes};
    }

    static inline std::unique_ptr<CDib> picture;
};

} // namespace trivane::illustrationtest

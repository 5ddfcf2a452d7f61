// Help illustrations compared pixel for pixel with checked-in images (the drawing is integer
// arithmetic, so any change shows). After an intended change, remake them from the source
// directory with
//   trivane-cli render --illustration N -o tests/dialogs/data/illustration-N.png
// for N = 7, 11, 12, 13, 15 and 33, and for the rook that has just moved sideways
//   trivane-cli render --illustration 52 --letter T -o tests/dialogs/data/illustration-52.png
#include <gtest/gtest.h>

#include <string>

#include "help/illustration.h"
#include "display/display_fixture.h"
#include "illustration_fixture.h"

namespace trivane {
namespace {

class IllustrationGolden : public illustrationtest::IllustrationSuite {
protected:
    static void expectLooksLike(int number) {
        displaytest::expectLooksLike(*picture, TRIVANE_TEST_DATA_DIR,
                                     "illustration-" + std::to_string(number) + ".png");
    }
};

TEST_F(IllustrationGolden, TopicsAsTheHelpWindowDrawsThem) {
    // King, the three rook modes with their bars and arrows, the side-mode queen, and the
    // castling pawn with the Black knight it can take.
    for (int number : {7, 11, 12, 13, 15, 33}) {
        SCOPED_TRACE(number);
        SelectIllustration(number, false, 0);
        RenderIllustration(*picture);
        expectLooksLike(number);
    }
}

TEST_F(IllustrationGolden, RookThatJustMovedSideways) {
    ShowPieceIllustration('T', false, ModeSide);
    expectLooksLike(52);
}

} // namespace
} // namespace trivane

// Helpers of the display tests: scenes built from position texts and pictures as images.
#pragma once

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "board/geometry.h"
#include "display/boardpicture.h"
#include "display/dib.h"
#include "display/sprites.h"
#include "display/squaregeometry.h"

namespace trivane::displaytest {

// A board picture with its square map, built once for all tests of a suite.
class BoardPictureSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        board = std::make_unique<CDib>(BoardImageWidth, BoardImageHeight, 24);
        BuildSquareMap(*board);
    }
    static void TearDownTestSuite() { board.reset(); }
    static inline std::unique_ptr<CDib> board;
};

// The picture code of a piece letter with its mode prefix ('_' frontal, '|' side).
inline std::uint8_t pictureCodeOf(char letter, char prefix, bool black) {
    std::uint8_t code =
        pictureKindOf(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    if (code == NoPicture) return NoPicture;
    if (code == KindRook || code == KindQueen) {
        if (prefix == '_') code |= PictureFrontalMode;
        if (prefix == '|') code |= PictureSideMode;
    }
    return black ? code | PictureBlack : code;
}

// Fills scene.pictureBoard from a position text: White's line first, then Black's.
inline void placePosition(BoardScene& scene, const std::string& text) {
    scene.pictureBoard.fill(NoPicture);
    bool black = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            black = true;
            ++i;
            continue;
        }
        char prefix = 0;
        std::size_t at = i;
        if (c == '_' || c == '|') prefix = text[at++];
        if (at + 3 < text.size() + 0 && std::isalpha(static_cast<unsigned char>(text[at])) &&
            std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
            const int square = parseSquareText(text.substr(at + 1, 3).c_str());
            if (square >= 0) scene.pictureBoard[square] = pictureCodeOf(text[at], prefix, black);
            i = at + 4;
            continue;
        }
        ++i;
    }
}

// The picture as an image the right way up.
inline QImage imageOf(const CDib& picture) {
    QImage wrapped(picture.pixels, picture.width, picture.height, picture.RowBytes(),
                   QImage::Format_BGR888);
    return wrapped.mirrored();
}

// The three bytes of pixel (x, y).
inline PaletteColour pixelAt(const CDib& picture, int x, int y) {
    const std::uint8_t* p = picture.pixels + 3 * (y * picture.width + x);
    return {p[0], p[1], p[2]};
}

// Compares a picture with the checked-in image dataDir/name, pixel for pixel; on a difference
// the drawn picture is written to the temporary directory for a look.
inline void expectLooksLike(const CDib& picture, const std::string& dataDir,
                            const std::string& name) {
    const QImage expected(QString::fromStdString(dataDir + "/" + name));
    ASSERT_FALSE(expected.isNull()) << "missing " << name;
    const QImage actual = imageOf(picture);
    ASSERT_EQ(expected.size(), actual.size()) << name;
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != e.pixel(x, y);
    if (differing) {
        const QString path = QDir::temp().filePath(QString("actual-") + name.c_str());
        actual.save(path);
        ADD_FAILURE() << name << ": " << differing << " pixels differ; drawn picture in "
                      << path.toStdString();
    }
}

} // namespace trivane::displaytest

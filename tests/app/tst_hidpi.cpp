// The window at a device pixel ratio of 2: the board is drawn pixel for pixel from its
// picture (no smoothing, so no blended colours), and the message area starts right where the
// board ends.
#include <QTest>

#include <QSet>

#include "tests/app/window_fixture.h"

using namespace trivane;
using namespace trivane::testing;

namespace {

constexpr int DevicePixelRatio = 2;
// Share of the board's screen pixels that may carry a colour the picture does not have (none
// should; a smoothed stretch gives most of the edge pixels new colours).
constexpr double ForeignColourShare = 0.001;
constexpr QRgb MessageGrey = qRgb(192, 192, 192);
// Rows at the foot of the message area that carry no text.
constexpr int BandRows = 10;

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void boardIsCrispAndTheAreasMeet() {
        startGame("");
        view()->repaint();
        const QImage grabbed = view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(grabbed.devicePixelRatio(), double(DevicePixelRatio));
        const QImage picture = view()->boardPicture().convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));

        const ViewLayout& layout = view()->layout();
        const int width = layout.boardWidth * DevicePixelRatio;
        const int height = layout.boardHeight * DevicePixelRatio;
        int foreign = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!colours.contains(grabbed.pixel(x, y))) ++foreign;
        QVERIFY2(foreign <= ForeignColourShare * width * height,
                 qPrintable(QStringLiteral("%1 blended pixels").arg(foreign)));

        // The first device column after the board is the message area's grey below its text,
        // and the board's own colours end in the column before.
        if (qEnvironmentVariableIsSet("TRIVANE_SAVE_GRAB")) grabbed.save("hidpi.png");
        const int lastMessageRow = layout.halfHeight * DevicePixelRatio - 1;
        for (int y = lastMessageRow - BandRows; y <= lastMessageRow; ++y) {
            QCOMPARE(grabbed.pixel(width, y), MessageGrey);
            QVERIFY(colours.contains(grabbed.pixel(width - 1, y)));
        }
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(DevicePixelRatio));
    HiDpiTest tests;
    return runWindowTests(argc, argv, tests);
}

#include "tst_hidpi.moc"

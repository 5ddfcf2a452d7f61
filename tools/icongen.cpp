// Draws the toolbar buttons and the program icon into resources/icons: each button at 18 x 18
// and, for screens with a device pixel ratio of 2, at 36 x 36 ("@2x"). Run by hand from the
// repository root (build/release/tools/icongen resources/icons); the PNG files are committed.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

constexpr int ButtonSize = 18;
constexpr int IconSize = 64;
const QColor Blue(0, 0, 200);
const QColor Yellow(240, 200, 0);
const QColor Outline(60, 60, 60);
// The light edge around the dark-blue drawings: they stand out on a dark toolbar as well.
const QColor Halo(235, 240, 255);
constexpr double HaloWidth = 2.0;

using Drawing = std::function<void(QPainter&)>;

// Everything is drawn on an 18 x 18 grid and scaled.
bool write(const QString& directory, const QString& name, int size, int scale,
           const Drawing& draw) {
    QImage image(size * scale, size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale * size / double(ButtonSize), scale * size / double(ButtonSize));
    draw(painter);
    painter.end();
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return image.save(directory + "/" + name + suffix + ".png");
}

void sheet(QPainter& p) {
    QPainterPath page;
    page.moveTo(4, 1.5);
    page.lineTo(11, 1.5);
    page.lineTo(14.5, 5);
    page.lineTo(14.5, 16.5);
    page.lineTo(4, 16.5);
    page.closeSubpath();
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({{11, 1.5}, {11, 5}, {14.5, 5}}));
}

void folder(QPainter& p) {
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(200, 160, 0));
    p.drawPolygon(QPolygonF({{1.5, 4}, {6, 4}, {7.5, 5.5}, {14, 5.5}, {14, 15}, {1.5, 15}}));
    p.setBrush(Yellow);
    p.drawPolygon(QPolygonF({{4, 8}, {17, 8}, {14, 15}, {1.5, 15}}));
}

void disc(QPainter& p) {
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(40, 40, 120));
    p.drawRect(QRectF(2, 2, 14, 14));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 2, 9, 6));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(5, 11, 8, 5));
}

// A shape in blue inside a light edge.
void haloed(QPainter& p, const QPainterPath& shape) {
    p.setPen(QPen(Halo, HaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawPath(shape);
}

void blueText(QPainter& p, const QString& text) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(15);
    // Centred by the glyph's own outline, with room for the edge.
    const QRectF box = QFontMetricsF(font).tightBoundingRect(text);
    QPainterPath shape;
    shape.addText(ButtonSize / 2.0 - box.center().x(), ButtonSize / 2.0 - box.center().y(), font,
                  text);
    haloed(p, shape);
}

void arrowLeft(QPainter& p) {
    QPainterPath shape;
    shape.addPolygon(
        QPolygonF({{2, 9}, {8, 3.5}, {8, 6.5}, {15.5, 6.5}, {15.5, 11.5}, {8, 11.5}, {8, 14.5}}));
    shape.closeSubpath();
    haloed(p, shape);
}

void question(QPainter& p) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(17);
    p.setFont(font);
    QPainterPath path;
    path.addText(4, 15.5, font, QStringLiteral("?"));
    p.setPen(QPen(Outline, 0.8));
    p.setBrush(Yellow);
    p.drawPath(path);
}

// The program icon: the four stacked levels of the cube, seen from the front.
void cube(QPainter& p) {
    const QColor levels[] = {QColor(0, 0, 160), QColor(200, 0, 0), QColor(0, 150, 0),
                             QColor(180, 0, 180)};
    p.setPen(QPen(Qt::black, 0.4));
    for (int level = 0; level < 4; ++level) {
        const double y = 14.5 - level * 4;
        p.setBrush(levels[level]);
        p.drawPolygon(QPolygonF({{1, y + 2.5}, {13, y + 2.5}, {17, y - 0.5}, {5, y - 0.5}}));
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen DIRECTORY\n");
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const struct {
        const char* name;
        Drawing draw;
    } buttons[] = {
        {"new", sheet},
        {"open", folder},
        {"save", disc},
        {"computerdo", [](QPainter& p) { blueText(p, QStringLiteral("C")); }},
        {"movenow", [](QPainter& p) { blueText(p, QStringLiteral("!")); }},
        {"backup", arrowLeft},
        {"help", question},
    };
    bool ok = true;
    for (const auto& button : buttons)
        for (int scale : {1, 2})
            ok = write(directory, QString::fromLatin1(button.name), ButtonSize, scale,
                       button.draw) &&
                 ok;
    ok = write(directory, QStringLiteral("trivane"), IconSize, 1, cube) && ok;
    return ok ? 0 : 1;
}

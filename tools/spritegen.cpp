// spritegen: draws the piece sprites, the two mode markers and the seven illustration arrows and
// bars, encodes them in the sprites' run-length format and writes display/spritedata.cpp.
//
//   QT_QPA_PLATFORM=offscreen spritegen display/spritedata.cpp [--preview FILE.png]
//
// The preview shows the pieces and mode markers enlarged, in the proportions of the screen.
// The upright pieces are solids of revolution turned from a radius profile and lit from the
// upper left; the knight's head is the outline of the knight glyph of DejaVu Sans (Debian's
// fonts-dejavu-core) shaded as a rounded relief on a turned base. Every piece is modelled in
// the proportions it is seen in: the board picture is shown 1.5 times as wide as it is stored,
// so one sprite pixel is 1.5 units wide and 1 unit high.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double ShownWidthFactor = 1.5; // a stored pixel is shown 1.5 units wide
constexpr const char* FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A sprite being drawn: opacity and grey level per pixel, row 0 at the bottom.
struct Sprite {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> grey; // 0 transparent, else the grey level 1..255

    Sprite(int w, int h) : width(w), height(h), grey(static_cast<std::size_t>(w) * h, 0) {}
    std::uint8_t& at(int x, int y) { return grey[static_cast<std::size_t>(y) * width + x]; }
};

struct Vec3 {
    double x, y, z;
};

Vec3 normalised(Vec3 v) {
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}

double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The side the pieces are painted in: how light the material is and which grey levels it uses.
struct Material {
    double albedo;
    double shine;
    int lowest;
    int highest;
};
constexpr Material whiteMaterial{0.92, 0.55, 78, 255};
constexpr Material blackMaterial{0.30, 0.60, 1, 253};
constexpr Material rodMaterial{0.62, 0.45, 40, 245};

// Light from the upper left, a little in front; the viewer looks along -z.
const Vec3 lightDirection = normalised({-0.62, 0.48, 0.62});
const Vec3 halfway = normalised({lightDirection.x, lightDirection.y, lightDirection.z + 1.0});

// The grey level of a surface point with normal n; darkness 0..1 darkens grooves and inner walls.
std::uint8_t shade(Vec3 n, const Material& m, double darkness = 0.0) {
    const double diffuse = std::max(0.0, dot(n, lightDirection));
    const double specular = std::pow(std::max(0.0, dot(n, halfway)), 28.0) * m.shine;
    const double ambient = 0.22;
    double light = m.albedo * (ambient + (1.0 - ambient) * diffuse) + specular;
    light *= 1.0 - darkness;
    const double level = m.lowest + (m.highest - m.lowest) * std::clamp(light, 0.0, 1.0);
    return static_cast<std::uint8_t>(
        std::clamp(static_cast<int>(std::lround(level)), m.lowest, m.highest));
}

// ---- Turned pieces ------------------------------------------------------------------------

// A radius profile: knots of (height fraction, radius fraction), linear in between, and balls.
struct Ball {
    double centre; // height fraction of the centre
    double radius; // radius as a fraction of the piece's height
};

struct Profile {
    std::vector<std::pair<double, double>> knots;
    std::vector<Ball> balls;
};

// Radius in shown units of the profile's knots at height h (pixels) of a piece of height H and
// widest radius R.
double knotRadius(const Profile& p, double h, double H, double R) {
    const double t = h / H;
    const auto& k = p.knots;
    for (std::size_t i = 0; i + 1 < k.size(); ++i) {
        if (t >= k[i].first && t <= k[i + 1].first) {
            const double span = k[i + 1].first - k[i].first;
            const double u = span > 0 ? (t - k[i].first) / span : 0.0;
            return (k[i].second + (k[i + 1].second - k[i].second) * u) * R;
        }
    }
    return 0.0;
}

// Radius of the profile's balls at height h.
double ballRadius(const Profile& p, double h, double H) {
    double r = 0.0;
    for (const Ball& b : p.balls) {
        const double d = h - b.centre * H;
        const double rb = b.radius * H;
        if (std::abs(d) < rb) r = std::max(r, std::sqrt(rb * rb - d * d));
    }
    return r;
}

// Decides what covers a point of the turned surface: keep(angle, height) for the front
// surface (angle 0 faces the viewer); a point cut away there may show the inner back wall.
using SurfaceCut = std::function<bool(double angle, double h)>;
// Darkens a point of the front surface (grooves); returns 0..1.
using SurfaceMark = std::function<double(double angle, double h, double x)>;

// The knots smoothed over a few pixels so that they leave no facets; balls keep their exact
// round outline.
double smoothRadius(const Profile& p, double h, double H, double R) {
    static constexpr double offsets[5] = {-1.0, -0.5, 0.0, 0.5, 1.0};
    static constexpr double weights[5] = {1, 2, 3, 2, 1};
    double sum = 0.0;
    double total = 0.0;
    for (int i = 0; i < 5; ++i) {
        sum += weights[i] * knotRadius(p, h + offsets[i], H, R);
        total += weights[i];
    }
    return std::max(sum / total, ballRadius(p, h, H));
}

void turn(Sprite& s, const Profile& profile, const Material& m, const SurfaceCut& cut = nullptr,
          const SurfaceMark& mark = nullptr, double hFrom = 0.0, double hTo = 1e9) {
    const double H = s.height;
    const double R = (s.width / 2.0 - 2.0) * ShownWidthFactor;
    for (int y = 0; y < s.height; ++y) {
        const double h = y + 0.5;
        if (h < hFrom || h > hTo) continue;
        const double r = smoothRadius(profile, h, H, R);
        if (r <= 0.3) continue;
        const double slopeOfRadius =
            (smoothRadius(profile, h + 0.75, H, R) - smoothRadius(profile, h - 0.75, H, R)) / 1.5;
        const double ringLength = std::sqrt(1.0 + slopeOfRadius * slopeOfRadius);
        const double radial = 1.0 / ringLength;
        const double upward = std::clamp(-slopeOfRadius / ringLength, -1.0, 1.0);
        for (int x = 0; x < s.width; ++x) {
            const double sx = (x + 0.5 - s.width / 2.0) * ShownWidthFactor;
            if (std::abs(sx) >= r) continue;
            const double sine = sx / r;
            const double angle = std::asin(sine);
            const double cosine = std::sqrt(1.0 - sine * sine);
            if (!cut || cut(angle, h)) {
                Vec3 n = normalised({sine * radial, upward, cosine * radial});
                const double dark = mark ? mark(angle, h, sx) : 0.0;
                s.at(x, y) = shade(n, m, dark);
            } else {
                // Through a gap: the inside of the far wall, facing the viewer, in shadow.
                // Near the silhouette the far wall would show as loose specks.
                const double back = (angle >= 0 ? Pi : -Pi) - angle;
                if (std::abs(sine) < 0.88 && cut(back, h)) {
                    Vec3 n = normalised({sine * 0.6, 0.0, cosine});
                    s.at(x, y) = shade(n, m, 0.55);
                }
            }
        }
    }
}

// A round bar (for the king's cross): its axis runs from (x0, y0) to (x1, y1) in shown units
// measured from the sprite's bottom centre.
void roundBar(Sprite& s, const Material& m, double x0, double y0, double x1, double y1,
              double radius) {
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const double px = (x + 0.5 - s.width / 2.0) * ShownWidthFactor;
            const double py = y + 0.5;
            const double dx = x1 - x0;
            const double dy = y1 - y0;
            const double t =
                std::clamp(((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            const double ox = px - (x0 + t * dx);
            const double oy = py - (y0 + t * dy);
            const double d = std::sqrt(ox * ox + oy * oy);
            if (d >= radius) continue;
            // Flattened round section: a bevelled bar rather than a tube.
            const double across = d / radius;
            const double z = std::sqrt(std::max(0.0, 1.0 - across * across * across * across));
            Vec3 n = normalised({ox / radius * 0.9, oy / radius * 0.9, z + 0.25});
            s.at(x, y) = shade(n, m);
        }
    }
}

// The foot every piece stands on: a flat disc, a cove and a bead.
std::vector<std::pair<double, double>> foot(double scale) {
    return {{0.0, 0.93},           {0.022 * scale, 1.0},  {0.055 * scale, 1.0},
            {0.07 * scale, 0.84},  {0.085 * scale, 0.82}, {0.10 * scale, 0.88},
            {0.118 * scale, 0.86}, {0.135 * scale, 0.70}};
}

Profile append(std::vector<std::pair<double, double>> a,
               const std::vector<std::pair<double, double>>& b, std::vector<Ball> balls = {}) {
    a.insert(a.end(), b.begin(), b.end());
    return Profile{a, balls};
}

void drawPawn(Sprite& s, const Material& m) {
    const Profile p = append(foot(1.25),
                             {{0.17, 0.66},
                              {0.48, 0.36},
                              {0.50, 0.52},
                              {0.535, 0.60},
                              {0.56, 0.52},
                              {0.58, 0.34},
                              {0.62, 0.30}},
                             {{0.775, 0.215}});
    turn(s, p, m);
}

void drawKing(Sprite& s, const Material& m) {
    const Profile p = append(foot(1.0), {{0.14, 0.62},
                                         {0.50, 0.36},
                                         {0.51, 0.52},
                                         {0.535, 0.57},
                                         {0.55, 0.48},
                                         {0.56, 0.54},
                                         {0.58, 0.52},
                                         {0.595, 0.40},
                                         {0.61, 0.37},
                                         {0.76, 0.60},
                                         {0.77, 0.68},
                                         {0.80, 0.68},
                                         {0.81, 0.58},
                                         {0.83, 0.52},
                                         {0.85, 0.38},
                                         {0.865, 0.18},
                                         {0.87, 0.0}});
    turn(s, p, m);
    const double H = s.height;
    const double R = (s.width / 2.0 - 2.0) * ShownWidthFactor;
    roundBar(s, m, 0.0, 0.855 * H, 0.0, 0.99 * H, 0.13 * R);
    roundBar(s, m, -0.30 * R, 0.935 * H, 0.30 * R, 0.935 * H, 0.11 * R);
}

void drawQueen(Sprite& s, const Material& m) {
    const double H = s.height;
    const double R = (s.width / 2.0 - 2.0) * ShownWidthFactor;
    const Profile body = append(foot(1.1), {{0.15, 0.62},
                                            {0.50, 0.34},
                                            {0.51, 0.52},
                                            {0.535, 0.56},
                                            {0.55, 0.47},
                                            {0.56, 0.52},
                                            {0.58, 0.50},
                                            {0.595, 0.38},
                                            {0.61, 0.35},
                                            {0.80, 0.64},
                                            {0.81, 0.70},
                                            {0.83, 0.70},
                                            {0.84, 0.66},
                                            {0.93, 0.78}});
    // The coronet: six points around the rim, above the band, one facing the viewer; the sides
    // of the silhouette fall in valleys, so no point shows as a sliver there.
    constexpr int points = 6;
    const double rimTop = 0.84 * H;
    const double pointHeight = 0.09 * H;
    auto coronet = [&](double angle, double h) {
        if (h < rimTop) return true;
        const double u = angle * points / (2 * Pi) + 0.5;
        const double f = u - std::floor(u);
        const double tooth = 1.0 - 2.0 * std::abs(f - 0.5);
        return h < rimTop + pointHeight * std::pow(tooth, 1.6);
    };
    turn(s, body, m, coronet);
    // The dome inside the coronet and the ball on top.
    const Profile top{{{0.82, 0.0}, {0.83, 0.45}, {0.87, 0.40}, {0.9, 0.25}, {0.92, 0.0}},
                      {{0.955, 0.042}}};
    Sprite inner(s.width, s.height);
    turn(inner, top, m);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (inner.at(x, y) && (!s.at(x, y) || y > 0.93 * H)) s.at(x, y) = inner.at(x, y);
    // Small balls on the front points.
    for (int k = -1; k <= 1; ++k) {
        const double angle = k * 2 * Pi / points;
        const double rTip = 0.78 * R + 0.02 * R;
        const double cx = rTip * std::sin(angle);
        const double cy = rimTop + pointHeight;
        const double rb = 0.024 * H;
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                const double px = (x + 0.5 - s.width / 2.0) * ShownWidthFactor;
                const double dx = (px - cx) / rb;
                const double dy = (y + 0.5 - cy) / rb;
                const double d2 = dx * dx + dy * dy;
                if (d2 >= 1.0) continue;
                s.at(x, y) = shade(normalised({dx, dy, std::sqrt(1.0 - d2)}), m);
            }
        }
    }
}

void drawBishop(Sprite& s, const Material& m) {
    const double H = s.height;
    const Profile p = append(foot(1.15),
                             {{0.16, 0.62},
                              {0.50, 0.34},
                              {0.51, 0.54},
                              {0.535, 0.58},
                              {0.55, 0.48},
                              {0.56, 0.54},
                              {0.58, 0.52},
                              {0.60, 0.36},
                              {0.615, 0.34},
                              {0.63, 0.48},
                              {0.67, 0.58},
                              {0.72, 0.61},
                              {0.77, 0.58},
                              {0.82, 0.49},
                              {0.865, 0.33},
                              {0.895, 0.14},
                              {0.905, 0.0}},
                             {{0.945, 0.045}});
    // The mitre's slit: a groove rising to the right across the front.
    auto slit = [&](double angle, double h, double x) {
        if (h < 0.66 * H || h > 0.86 * H || angle < -0.9 || angle > 1.2) return 0.0;
        const double line = 0.755 * H + 0.55 * x;
        const double d = std::abs(h - line);
        return d < 1.3 ? 0.75 : (d < 2.2 ? 0.3 : 0.0);
    };
    turn(s, p, m, nullptr, slit);
}

void drawRook(Sprite& s, const Material& m) {
    const double H = s.height;
    const Profile p = append(foot(1.3), {{0.175, 0.66},
                                         {0.60, 0.56},
                                         {0.64, 0.60},
                                         {0.685, 0.70},
                                         {0.70, 0.76},
                                         {0.715, 0.80},
                                         {0.73, 0.76},
                                         {1.0, 0.78}});
    // Six merlons, one facing the viewer; the sides of the silhouette fall in gaps, so no
    // merlon shows as a sliver there.
    constexpr int merlons = 6;
    const double crenelBottom = 0.86 * H;
    auto battlements = [&](double angle, double h) {
        if (h < crenelBottom) return true;
        const double u = angle * merlons / (2 * Pi) + 0.3;
        return u - std::floor(u) < 0.6;
    };
    // A groove under the battlements.
    auto ring = [&](double, double h, double) { return std::abs(h - 0.80 * H) < 0.8 ? 0.35 : 0.0; };
    turn(s, p, m, battlements, ring);
}

// The knight: a turned foot and the glyph's horse head shaded as a relief.
void drawKnight(Sprite& s, const Material& m) {
    const double H = s.height;
    const double R = (s.width / 2.0 - 2.0) * ShownWidthFactor;
    const Profile base = append(foot(1.25), {{0.17, 0.80}, {0.19, 0.0}});

    QRawFont font(QString::fromLatin1(FontFile), 400);
    if (!font.isValid()) {
        std::fprintf(stderr, "spritegen: cannot read %s (fonts-dejavu-core)\n", FontFile);
        std::exit(1);
    }
    const QList<quint32> glyph = font.glyphIndexesForString(QString(QChar(0x265E)));
    QPainterPath head = font.pathForGlyph(glyph.value(0));
    head.setFillRule(Qt::WindingFill);
    const QRectF box = head.boundingRect();

    // The head in shown units at 4 samples per unit, feet on the base.
    constexpr int Fine = 4;
    const double headHeight = 0.84 * H;
    const double headBottom = 0.155 * H;
    const double scale = headHeight / box.height();
    const double shownWidth = s.width * ShownWidthFactor;
    const int fw = static_cast<int>(shownWidth * Fine);
    const int fh = s.height * Fine;
    QImage mask(fw, fh, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(Fine, Fine);
        // Shown units with y up: flip so the glyph stands upright in the sprite.
        painter.translate(shownWidth / 2.0, H - headBottom);
        painter.scale(scale, scale);
        painter.translate(-box.center().x() - 0.02 * box.width(), -box.bottom());
        painter.fillPath(head, Qt::white);
    }
    // Holes of the glyph (eye, mane line) are grooves of the relief: fill them from outside.
    std::vector<std::uint8_t> outside(static_cast<std::size_t>(fw) * fh, 0);
    std::vector<int> stack;
    auto inside = [&](int x, int y) { return mask.constScanLine(y)[x] >= 128; };
    for (int x = 0; x < fw; ++x) {
        stack.push_back(x);
        stack.push_back((fh - 1) * fw + x);
    }
    for (int y = 0; y < fh; ++y) {
        stack.push_back(y * fw);
        stack.push_back(y * fw + fw - 1);
    }
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        const int x = p % fw;
        const int y = p / fw;
        if (outside[p] || inside(x, y)) continue;
        outside[p] = 1;
        if (x > 0) stack.push_back(p - 1);
        if (x + 1 < fw) stack.push_back(p + 1);
        if (y > 0) stack.push_back(p - fw);
        if (y + 1 < fh) stack.push_back(p + fw);
    }
    // Relief height: the solid silhouette blurred a few times gives rounded edges.
    std::vector<double> relief(static_cast<std::size_t>(fw) * fh);
    for (int i = 0; i < fw * fh; ++i) relief[i] = outside[i] ? 0.0 : 1.0;
    const int radius = 3 * Fine;
    std::vector<double> tmp(relief.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                double sum = 0;
                int n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int xx = x + k;
                    if (xx >= 0 && xx < fw) sum += relief[y * fw + xx], ++n;
                }
                tmp[y * fw + x] = sum / n;
            }
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                double sum = 0;
                int n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int yy = y + k;
                    if (yy >= 0 && yy < fh) sum += tmp[yy * fw + x], ++n;
                }
                relief[y * fw + x] = sum / n;
            }
    }
    auto reliefAt = [&](int x, int y) {
        x = std::clamp(x, 0, fw - 1);
        y = std::clamp(y, 0, fh - 1);
        return relief[y * fw + x];
    };

    turn(s, base, m);
    const double depth = 0.45 * R; // how far the relief stands out, in shown units
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            // The fine samples of this pixel (the mask's row 0 is the sprite's top row).
            const int fx0 = static_cast<int>(x * ShownWidthFactor * Fine);
            const int fx1 = static_cast<int>((x + 1) * ShownWidthFactor * Fine);
            const int fy0 = (s.height - 1 - y) * Fine;
            int covered = 0;
            int total = 0;
            double light = 0;
            double grooves = 0;
            for (int fy = fy0; fy < fy0 + Fine; ++fy) {
                for (int fx = fx0; fx < fx1; ++fx) {
                    ++total;
                    const int p = fy * fw + fx;
                    if (outside[p]) continue;
                    ++covered;
                    const double gx = (reliefAt(fx + 2, fy) - reliefAt(fx - 2, fy)) * Fine / 4.0;
                    const double gy = (reliefAt(fx, fy - 2) - reliefAt(fx, fy + 2)) * Fine / 4.0;
                    Vec3 n = normalised({-gx * depth, -gy * depth, 1.0});
                    light += shade(n, m);
                    if (!inside(fx, fy)) grooves += 1.0;
                }
            }
            if (covered * 2 <= total) continue;
            double level = light / covered;
            const double groove = grooves / covered;
            level = level * (1.0 - 0.6 * groove);
            s.at(x, y) = static_cast<std::uint8_t>(
                std::clamp(static_cast<int>(std::lround(level)), m.lowest, m.highest));
        }
    }
}

// A grey rod (the mode markers) from (x0, y0) to (x1, y1) in stored pixels.
void drawRod(Sprite& s, double x0, double y0, double x1, double y1, double radius) {
    const double ax0 = x0 * ShownWidthFactor, ax1 = x1 * ShownWidthFactor;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const double px = (x + 0.5) * ShownWidthFactor;
            const double py = y + 0.5;
            const double dx = ax1 - ax0;
            const double dy = y1 - y0;
            const double len = std::sqrt(dx * dx + dy * dy);
            const double t = std::clamp(((px - ax0) * dx + (py - y0) * dy) / (len * len), 0.0, 1.0);
            const double ox = px - (ax0 + t * dx);
            const double oy = py - (y0 + t * dy);
            const double d = std::sqrt(ox * ox + oy * oy);
            if (d >= radius) continue;
            const double z = std::sqrt(1.0 - (d / radius) * (d / radius));
            s.at(x, y) = shade(normalised({ox / radius, oy / radius, z}), rodMaterial);
        }
    }
}

// ---- Tinted marks: filled polygons whose opaque pixels store the value 1 --------------------

void fillPolygon(Sprite& s, const QPolygonF& polygon) {
    QImage img(s.width, s.height, QImage::Format_Grayscale8);
    img.fill(0);
    {
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(0, s.height);
        painter.scale(1, -1); // y up
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(polygon);
    }
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (img.constScanLine(s.height - 1 - y)[x] >= 128) s.at(x, y) = 1;
}

// An arrow from tail to tip (stored pixels); with twoHeads a head at the tail too.
QPolygonF arrow(QPointF tail, QPointF tip, double shaft, double head, double headLength,
                bool twoHeads) {
    const QPointF d = tip - tail;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF v(-u.y(), u.x());
    const QPointF headBase = tip - u * headLength;
    const QPointF tailBase = twoHeads ? tail + u * headLength : tail;
    QPolygonF p;
    if (twoHeads) {
        p << tail << tailBase + v * head << tailBase + v * shaft;
    } else {
        p << tail + v * shaft;
    }
    p << headBase + v * shaft << headBase + v * head << tip << headBase - v * head
      << headBase - v * shaft;
    if (twoHeads) {
        p << tailBase - v * shaft << tailBase - v * head;
    } else {
        p << tail - v * shaft;
    }
    return p;
}

// ---- Encoding -----------------------------------------------------------------------------

std::vector<std::uint8_t> encode(const Sprite& s) {
    std::vector<std::uint8_t> out;
    out.push_back(static_cast<std::uint8_t>(s.width & 255));
    out.push_back(static_cast<std::uint8_t>(s.height & 255));
    for (int y = 0; y < s.height; ++y) {
        int x = 0;
        while (x < s.width) {
            const std::uint8_t v = s.grey[static_cast<std::size_t>(y) * s.width + x];
            if (v != 0) {
                out.push_back(v);
                ++x;
                continue;
            }
            int n = 0;
            while (x + n < s.width && n < 255 &&
                   s.grey[static_cast<std::size_t>(y) * s.width + x + n] == 0)
                ++n;
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(n));
            x += n;
        }
    }
    return out;
}

struct Entry {
    const char* name;
    int kind;
    Sprite sprite;
};

void writeSource(const std::string& path, const std::vector<Entry>& entries) {
    std::ofstream out(path);
    out << "// Made by tools/spritegen, which turns the pieces from radius profiles and shades "
           "the\n"
           "// knight glyph of DejaVu Sans; remake with the spritegen target, from the source\n"
           "// directory: QT_QPA_PLATFORM=offscreen spritegen display/spritedata.cpp\n"
           "// Do not edit by hand.\n"
           "// clang-format off\n"
           "#include \"display/spritedata.h\"\n\n"
           "namespace trivane {\n"
           "namespace {\n\n";
    for (const Entry& e : entries) {
        const std::vector<std::uint8_t> bytes = encode(e.sprite);
        const int block = e.kind == 13 ? 9000 : 8000;
        if (static_cast<int>(bytes.size()) > block) {
            std::fprintf(stderr, "spritegen: %s needs %zu bytes, more than its block of %d\n",
                         e.name, bytes.size(), block);
            std::exit(1);
        }
        std::fprintf(stderr, "%-20s %3d x %3d  %5zu bytes\n", e.name, e.sprite.width,
                     e.sprite.height, bytes.size());
        out << "// " << e.sprite.width << " x " << e.sprite.height << ", " << bytes.size()
            << " bytes\n";
        out << "const std::uint8_t " << e.name << "["
            << (e.kind == 13 ? "TallSpriteBlockBytes" : "SpriteBlockBytes") << "] = {";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i % 24 == 0) out << "\n   ";
            out << ' ' << static_cast<int>(bytes[i]) << ',';
        }
        out << "\n};\n\n";
    }
    out << "}  // namespace\n\n"
           "const std::uint8_t* const spriteBlocks[SpriteKindCount][2] = {\n";
    for (int kind = 0; kind < 15; ++kind) {
        const char* white = nullptr;
        const char* black = nullptr;
        for (const Entry& e : entries) {
            if (e.kind != kind) continue;
            if (!white)
                white = e.name;
            else
                black = e.name;
        }
        out << "    {" << white << ", " << (black ? black : white) << "},\n";
    }
    out << "};\n\n}  // namespace trivane\n";
}

void writePreview(const std::string& path, const std::vector<Entry>& entries) {
    // The pieces and mode markers on a pale blue ground, shown at the board's 3:2 width and
    // enlarged three times.
    const int scale = 3;
    int x = 0, y = 0, rowHeight = 0;
    const int maxWidth = 1400;
    std::vector<QPoint> places;
    for (const Entry& e : entries) {
        if (e.kind >= 8) break;
        const int w = static_cast<int>(e.sprite.width * ShownWidthFactor * scale) + 8;
        const int h = e.sprite.height * scale + 8;
        if (x + w > maxWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    QImage img(maxWidth, y + rowHeight, QImage::Format_RGB32);
    img.fill(QColor(200, 200, 255));
    QPainter painter(&img);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Sprite& s = entries[i].sprite;
        QImage im(s.width, s.height, QImage::Format_ARGB32);
        im.fill(Qt::transparent);
        for (int yy = 0; yy < s.height; ++yy)
            for (int xx = 0; xx < s.width; ++xx) {
                const int v = s.grey[static_cast<std::size_t>(yy) * s.width + xx];
                if (v)
                    im.setPixel(xx, s.height - 1 - yy,
                                v == 1 && entries[i].kind >= 8 ? qRgb(160, 0, 0) : qRgb(v, v, v));
            }
        painter.drawImage(QRect(places[i].x(), places[i].y(),
                                static_cast<int>(s.width * ShownWidthFactor * scale),
                                s.height * scale),
                          im);
    }
    painter.end();
    img.save(QString::fromStdString(path));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: spritegen OUTPUT.cpp [--preview FILE.png]\n");
        return 2;
    }
    std::string preview;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--preview") preview = argv[i + 1];

    std::vector<Entry> entries;
    auto piece = [&](const char* name, int kind, int w, int h, const Material& m,
                     void (*draw)(Sprite&, const Material&)) {
        Sprite s(w, h);
        draw(s, m);
        entries.push_back({name, kind, s});
    };
    piece("whitePawn", 0, 36, 73, whiteMaterial, drawPawn);
    piece("blackPawn", 0, 40, 76, blackMaterial, drawPawn);
    piece("whiteKing", 1, 52, 140, whiteMaterial, drawKing);
    piece("blackKing", 1, 52, 140, blackMaterial, drawKing);
    piece("whiteBishop", 2, 44, 110, whiteMaterial, drawBishop);
    piece("blackBishop", 2, 44, 109, blackMaterial, drawBishop);
    piece("whiteRook", 3, 44, 92, whiteMaterial, drawRook);
    piece("blackRook", 3, 44, 92, blackMaterial, drawRook);
    {
        Sprite s(36, 39); // side mode: slanting up to the right, into the picture
        drawRod(s, 4.5, 5.0, 29.0, 31.0, 5.5);
        entries.push_back({"sideModeMarker", 4, s});
    }
    {
        Sprite s(76, 40); // frontal mode: along a row, falling slightly to the right
        drawRod(s, 5.0, 17.0, 70.0, 11.8, 6.5);
        entries.push_back({"frontalModeMarker", 5, s});
    }
    piece("whiteQueen", 6, 52, 124, whiteMaterial, drawQueen);
    piece("blackQueen", 6, 48, 125, blackMaterial, drawQueen);
    piece("whiteKnight", 7, 48, 92, whiteMaterial, drawKnight);
    piece("blackKnight", 7, 44, 93, blackMaterial, drawKnight);

    auto mark = [&](const char* name, int kind, int w, int h, const QPolygonF& shape) {
        Sprite s(w, h);
        fillPolygon(s, shape);
        entries.push_back({name, kind, s});
    };
    // Rows fall 0.08 pixel per pixel to the right; going back a row moves about 1.1 pixels
    // right per pixel up.
    mark("rowArrow", 8, 252, 65, arrow({249, 18.5}, {3, 38.2}, 6.5, 22, 44, false));
    mark("backArrow", 9, 124, 106, arrow({8, 6}, {118, 101}, 6.5, 19, 36, false));
    mark("upArrow", 10, 56, 250, arrow({28, 1}, {28, 249}, 8, 26, 48, false));
    mark("rowBar", 11, 320, 48, QPolygonF({{0, 25.6}, {298, 1.8}, {320, 21.8}, {22, 45.6}}));
    mark("depthArrow", 12, 116, 102, arrow({6, 5}, {110, 97}, 6, 18, 32, true));
    mark("levelArrow", 13, 36, 710, arrow({18, 1}, {18, 709}, 3.5, 17, 34, true));
    mark("depthBar", 14, 120, 110, QPolygonF({{0, 6}, {14, 5}, {120, 102}, {106, 103}}));

    writeSource(argv[1], entries);
    if (!preview.empty()) writePreview(preview, entries);
    return 0;
}

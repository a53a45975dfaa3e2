#include "Canvas.h"
#include "GlyphText.h"
#include "Mask.h"
#include "Noise.h"
#include "Pictures.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tavrix::art::titles {

namespace {

constexpr int kWidth = 181, kHeight = 122, kScale = 6;
constexpr double kMargin = 2;
constexpr double kRise = 22;        // degrees the baseline climbs to the right
constexpr double kSlant = 0.28;     // italic lean of the capitals
constexpr double kThicken = 0.5;    // extra weight on the strokes, picture pixels
constexpr double kDepthX = 0.45, kDepthY = 1.0;  // extrusion direction per step
constexpr double kDepth = 9;        // extrusion length, picture pixels
constexpr double kRim = 0.6;        // dark edge around each face

constexpr TRgb kBlack{0, 0, 0};

// Pale blue ice, clouded, with faint veins and a few glints.
TRgb ice(double x, double y)
{
    constexpr TRgb deep{132, 182, 230}, pale{212, 235, 252}, glint{240, 250, 255};
    const double cloud = 0.7 * noise::value(x / 6.0, y / 6.0, noise::kNoWrap, 31) +
                         0.3 * noise::value(x / 2.0, y / 2.0, noise::kNoWrap, 32);
    TRgb c = mix(deep, pale, std::clamp((cloud - 0.25) / 0.5, 0.0, 1.0));
    const double vein = std::abs(noise::value(x / 8.0, y / 3.0, noise::kNoWrap, 33) - 0.5);
    if (vein < 0.025)
        c = mix(c, deep, 0.5);
    if (noise::lattice(static_cast<int>(x), static_cast<int>(y), 34) > 0.975)
        c = mix(c, glint, 0.7);
    return c;
}

// Green sides: bright where they leave the face, dark far behind it, and a
// little brighter where they face right, toward the light.
TRgb side(double depthFraction, double facingRight)
{
    constexpr TRgb bright{140, 255, 100}, dark{0, 52, 8};
    const double t = 0.7 * depthFraction + 0.5 * (1.0 - facingRight) - 0.1;
    return mix(bright, dark, std::clamp(t, 0.0, 1.0));
}

QPainterPath wordPath()
{
    const QRawFont font = openFont(kSansBoldFile, 48);
    QPainterPath word = joined(glyphPaths(font, QStringLiteral("TAVRIX"), 1.5));
    QTransform lean;
    lean.rotate(-kRise);
    lean.shear(-kSlant, 0);
    word = lean.map(word);
    // Uniform scale into the room that the extrusion leaves.
    const double room = kMargin + kThicken + kRim;
    const QRectF box(room, room, kWidth - 2 * room - kDepth * kDepthX, kHeight - 2 * room - kDepth * kDepthY);
    const QRectF b = word.boundingRect();
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(s, s);
    fit.translate(-b.center().x(), -b.center().y());
    return fit.map(word);
}

// How much the face's edge at grid cell (x, y) faces right, 0 to 1, from the
// slope of the blurred face.
double facingRight(const std::vector<double> &field, int w, int h, int x, int y)
{
    const int d = kScale;
    auto at = [&](int cx, int cy) {
        return field[static_cast<std::size_t>(std::clamp(cy, 0, h - 1)) * w + std::clamp(cx, 0, w - 1)];
    };
    const double gx = at(x - d, y) - at(x + d, y);  // outward normal points down the slope
    const double gy = at(x, y - d) - at(x, y + d);
    const double n = std::hypot(gx, gy);
    return n < 1e-9 ? 0.5 : 0.5 + 0.5 * gx / n;
}

}  // namespace

QImage drawTitleLogo()
{
    QTransform toGrid;
    toGrid.scale(kScale, kScale);
    TCanvas canvas(kWidth, kHeight, kScale);
    const int gw = canvas.gridWidth(), gh = canvas.gridHeight();
    const TMask face = dilated(maskFromPath(toGrid.map(wordPath()), gw, gh), kThicken * kScale);
    const std::vector<double> field = blurred(face, kScale);

    const double len = std::hypot(kDepthX, kDepthY);
    const double ux = kDepthX / len, uy = kDepthY / len;
    const int steps = static_cast<int>(kDepth * len * kScale);
    const TExtrusion ext = extruded(face, ux, uy, steps);
    canvas.paint(ext.sides, [&](double x, double y) {
        const double gx = x * kScale, gy = y * kScale;
        const int k = ext.depthAt(gx, gy);
        // The point of the face's edge that this bit of side was swept from.
        const int ox = static_cast<int>(gx - k * ux), oy = static_cast<int>(gy - k * uy);
        return side(double(k - 1) / (steps - 1), facingRight(field, gw, gh, ox, oy));
    });
    canvas.paint(dilated(face, kRim * kScale), TRgb{30, 70, 120});
    canvas.paint(face, ice);
    return canvas.resolve(kBlack, kBlack, 0);
}

} // namespace tavrix::art::titles

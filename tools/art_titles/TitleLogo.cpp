// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

constexpr int Width = 181, Height = 122, Scale = 6;
constexpr double Margin = 2;
constexpr double Rise = 22;                    // degrees the baseline climbs to the right
constexpr double Slant = 0.28;                 // italic lean of the capitals
constexpr double Thicken = 0.5;                // extra weight on the strokes, picture pixels
constexpr double DepthX = 0.45, DepthY = 1.0;  // extrusion direction per step
constexpr double Depth = 9;                    // extrusion length, picture pixels
constexpr double Rim = 0.6;                    // dark edge around each face

constexpr TRgb Black{0, 0, 0};

// Pale blue ice, clouded, with faint veins and a few glints.
TRgb Ice(double x, double y)
{
    constexpr TRgb Deep{132, 182, 230}, Pale{212, 235, 252}, Glint{240, 250, 255};
    const double cloud = 0.7 * noise::Value(x / 6.0, y / 6.0, noise::NoWrap, 31) +
                         0.3 * noise::Value(x / 2.0, y / 2.0, noise::NoWrap, 32);
    TRgb c = Mix(Deep, Pale, std::clamp((cloud - 0.25) / 0.5, 0.0, 1.0));
    const double vein = std::abs(noise::Value(x / 8.0, y / 3.0, noise::NoWrap, 33) - 0.5);
    if (vein < 0.025)
        c = Mix(c, Deep, 0.5);
    if (noise::Lattice(static_cast<int>(x), static_cast<int>(y), 34) > 0.975)
        c = Mix(c, Glint, 0.7);
    return c;
}

// Green sides: bright where they leave the face, dark far behind it, and a
// little brighter where they face right, toward the light.
TRgb Side(double depthFraction, double facingRight)
{
    constexpr TRgb Bright{140, 255, 100}, Dark{0, 52, 8};
    const double t = 0.7 * depthFraction + 0.5 * (1.0 - facingRight) - 0.1;
    return Mix(Bright, Dark, std::clamp(t, 0.0, 1.0));
}

QPainterPath WordPath()
{
    const QRawFont font = OpenFont(SansBoldFile, 48);
    QPainterPath word = Joined(GlyphPaths(font, QStringLiteral("TAVRIX"), 1.5));
    QTransform lean;
    lean.rotate(-Rise);
    lean.shear(-Slant, 0);
    word = lean.map(word);
    // Uniform scale into the room that the extrusion leaves.
    const double room = Margin + Thicken + Rim;
    const QRectF box(room, room, Width - 2 * room - Depth * DepthX, Height - 2 * room - Depth * DepthY);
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
double FacingRight(const std::vector<double>& field, int w, int h, int x, int y)
{
    const int d = Scale;
    auto at = [&](int cx, int cy) {
        return field[static_cast<std::size_t>(std::clamp(cy, 0, h - 1)) * w + std::clamp(cx, 0, w - 1)];
    };
    const double gx = at(x - d, y) - at(x + d, y);  // outward normal points down the slope
    const double gy = at(x, y - d) - at(x, y + d);
    const double n = std::hypot(gx, gy);
    return n < 1e-9 ? 0.5 : 0.5 + 0.5 * gx / n;
}

}  // namespace

QImage DrawTitleLogo()
{
    QTransform toGrid;
    toGrid.scale(Scale, Scale);
    TCanvas canvas(Width, Height, Scale);
    const int gw = canvas.GridWidth(), gh = canvas.GridHeight();
    const TMask face = Dilated(MaskFromPath(toGrid.map(WordPath()), gw, gh), Thicken * Scale);
    const std::vector<double> field = Blurred(face, Scale);

    const double len = std::hypot(DepthX, DepthY);
    const double ux = DepthX / len, uy = DepthY / len;
    const int steps = static_cast<int>(Depth * len * Scale);
    const TExtrusion ext = Extruded(face, ux, uy, steps);
    canvas.Paint(ext.Sides, [&](double x, double y) {
        const double gx = x * Scale, gy = y * Scale;
        const int k = ext.DepthAt(gx, gy);
        // The point of the face's edge that this bit of side was swept from.
        const int ox = static_cast<int>(gx - k * ux), oy = static_cast<int>(gy - k * uy);
        return Side(double(k - 1) / (steps - 1), FacingRight(field, gw, gh, ox, oy));
    });
    canvas.Paint(Dilated(face, Rim * Scale), TRgb{30, 70, 120});
    canvas.Paint(face, Ice);
    return canvas.Resolve(Black, Black, 0);
}

}  // namespace tavrix::art::titles

// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"
#include "GlyphText.h"
#include "Mask.h"
#include "Pictures.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrix::art::titles {

namespace {

constexpr int Width = 182, Height = 59, Scale = 6;
constexpr double FontSize = 60;     // glyphs are scaled to fit afterwards
constexpr double Tracking = 6;      // at kFontSize
constexpr double ArchRadius = 300;  // at kFontSize; larger is flatter
constexpr double Thicken = 1.0;     // extra weight, picture pixels
constexpr double DepthX = 0.55, DepthY = 1.0;
constexpr double Depth = 6;           // extrusion length, picture pixels
constexpr double Rim = 0.7;           // dark line round each face
constexpr double OutlineWidth = 1.0;  // dark line round the whole figure
constexpr double Margin = 0.5;

constexpr TRgb White{255, 255, 255};
constexpr TRgb Stone{107, 107, 107};  // the menu's stone, for soft edges
constexpr TRgb OutlineColour{14, 18, 52};
constexpr TRgb RimColour{26, 34, 104};

// Cream at the top of a letter to pink at its foot; v is 0 at the cap line, 1 at the baseline.
TRgb FaceColour(double v)
{
    constexpr TRgb Cream{252, 240, 196}, Pink{240, 132, 168};
    return Mix(Cream, Pink, std::clamp(v, 0.0, 1.0));
}

// Dark blue sides, lighter next to the face.
TRgb SideColour(double depthFraction)
{
    constexpr TRgb NearFace{44, 62, 176}, FarBack{10, 14, 72};
    return Mix(NearFace, FarBack, std::clamp(depthFraction, 0.0, 1.0));
}

struct TLetter {
    QPainterPath Outline;  // in grid cells
    QTransform FromGlyph;  // glyph units to grid cells
};

// Each glyph turned to follow an arch whose top is the middle of the word.
std::vector<TLetter> ArchedLetters(double& capHeight)
{
    const QRawFont font = OpenFont(SansBoldFile, FontSize);
    capHeight = font.capHeight();
    const std::vector<QPainterPath> glyphs = GlyphPaths(font, QStringLiteral("МЕНЮ"), Tracking);
    const double first = glyphs.front().boundingRect().left();
    const double last = glyphs.back().boundingRect().right();
    const double middle = (first + last) / 2;

    std::vector<QTransform> bend;
    QPainterPath all;
    for (const QPainterPath& g : glyphs) {
        const double cx = g.boundingRect().center().x();
        const double phi = (cx - middle) / ArchRadius;
        QTransform t;
        t.translate(middle + ArchRadius * std::sin(phi), ArchRadius * (1 - std::cos(phi)));
        t.rotateRadians(phi);
        t.translate(-cx, 0);
        bend.push_back(t);
        all.addPath(t.map(g));
    }
    // Uniform fit into the room the outline and extrusion leave.
    const double room = Margin + OutlineWidth + Rim + Thicken;
    const QRectF box(room, room, Width - 2 * room - Depth * DepthX, Height - 2 * room - Depth * DepthY);
    const QRectF b = all.boundingRect();
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform fit;
    fit.scale(Scale, Scale);
    fit.translate(box.center().x(), box.center().y());
    fit.scale(s, s);
    fit.translate(-b.center().x(), -b.center().y());

    std::vector<TLetter> letters;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const QTransform t = bend[i] * fit;
        letters.push_back({t.map(glyphs[i]), t});
    }
    return letters;
}

}  // namespace

QImage DrawMenuTitle()
{
    double capHeight = 0;
    const std::vector<TLetter> letters = ArchedLetters(capHeight);
    TCanvas canvas(Width, Height, Scale);
    const int gw = canvas.GridWidth(), gh = canvas.GridHeight();

    std::vector<TMask> faces;
    TMask allFaces(gw, gh);
    for (const TLetter& l : letters) {
        faces.push_back(Dilated(MaskFromPath(l.Outline, gw, gh), Thicken * Scale));
        allFaces = United(allFaces, faces.back());
    }
    const double len = std::hypot(DepthX, DepthY);
    const int steps = static_cast<int>(Depth * len * Scale);
    const TExtrusion ext = Extruded(allFaces, DepthX / len, DepthY / len, steps);

    canvas.Paint(Dilated(United(allFaces, ext.Sides), OutlineWidth * Scale), OutlineColour);
    canvas.Paint(ext.Sides, [&](double x, double y) {
        return SideColour(double(ext.DepthAt(x * Scale, y * Scale) - 1) / (steps - 1));
    });
    canvas.Paint(Dilated(allFaces, Rim * Scale), RimColour);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QTransform back = letters[i].FromGlyph.inverted();
        canvas.Paint(faces[i], [&](double x, double y) {
            const QPointF g = back.map(QPointF(x * Scale, y * Scale));
            return FaceColour((g.y() + capHeight) / capHeight);
        });
    }
    // Shown over the menu's grey stone: edges fade toward that grey, never to the white key.
    return canvas.Resolve(Stone, White, 0.3);
}

}  // namespace tavrix::art::titles

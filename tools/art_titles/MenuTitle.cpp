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

constexpr int KWidth = 182, KHeight = 59, KScale = 6;
constexpr double KFontSize = 60;    // glyphs are scaled to fit afterwards
constexpr double KTracking = 6;     // at kFontSize
constexpr double KArchRadius = 300; // at kFontSize; larger is flatter
constexpr double KThicken = 1.0;    // extra weight, picture pixels
constexpr double KDepthX = 0.55, KDepthY = 1.0;
constexpr double KDepth = 6;        // extrusion length, picture pixels
constexpr double KRim = 0.7;        // dark line round each face
constexpr double KOutline = 1.0;    // dark line round the whole figure
constexpr double KMargin = 0.5;

constexpr TRgb KWhite{255, 255, 255};
constexpr TRgb KStone{107, 107, 107};  // the menu's stone, for soft edges
constexpr TRgb KOutlineColour{14, 18, 52};
constexpr TRgb KRimColour{26, 34, 104};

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
std::vector<TLetter> ArchedLetters(double &capHeight)
{
    const QRawFont font = OpenFont(KSansBoldFile, KFontSize);
    capHeight = font.capHeight();
    const std::vector<QPainterPath> glyphs = GlyphPaths(font, QStringLiteral("МЕНЮ"), KTracking);
    const double first = glyphs.front().boundingRect().left();
    const double last = glyphs.back().boundingRect().right();
    const double middle = (first + last) / 2;

    std::vector<QTransform> bend;
    QPainterPath all;
    for (const QPainterPath &g : glyphs) {
        const double cx = g.boundingRect().center().x();
        const double phi = (cx - middle) / KArchRadius;
        QTransform t;
        t.translate(middle + KArchRadius * std::sin(phi), KArchRadius * (1 - std::cos(phi)));
        t.rotateRadians(phi);
        t.translate(-cx, 0);
        bend.push_back(t);
        all.addPath(t.map(g));
    }
    // Uniform fit into the room the outline and extrusion leave.
    const double room = KMargin + KOutline + KRim + KThicken;
    const QRectF box(room, room, KWidth - 2 * room - KDepth * KDepthX, KHeight - 2 * room - KDepth * KDepthY);
    const QRectF b = all.boundingRect();
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform fit;
    fit.scale(KScale, KScale);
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
    TCanvas canvas(KWidth, KHeight, KScale);
    const int gw = canvas.GridWidth(), gh = canvas.GridHeight();

    std::vector<TMask> faces;
    TMask allFaces(gw, gh);
    for (const TLetter &l : letters) {
        faces.push_back(Dilated(MaskFromPath(l.Outline, gw, gh), KThicken * KScale));
        allFaces = United(allFaces, faces.back());
    }
    const double len = std::hypot(KDepthX, KDepthY);
    const int steps = static_cast<int>(KDepth * len * KScale);
    const TExtrusion ext = Extruded(allFaces, KDepthX / len, KDepthY / len, steps);

    canvas.Paint(Dilated(United(allFaces, ext.Sides), KOutline * KScale), KOutlineColour);
    canvas.Paint(ext.Sides, [&](double x, double y) {
        return SideColour(double(ext.DepthAt(x * KScale, y * KScale) - 1) / (steps - 1));
    });
    canvas.Paint(Dilated(allFaces, KRim * KScale), KRimColour);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QTransform back = letters[i].FromGlyph.inverted();
        canvas.Paint(faces[i], [&](double x, double y) {
            const QPointF g = back.map(QPointF(x * KScale, y * KScale));
            return FaceColour((g.y() + capHeight) / capHeight);
        });
    }
    // Shown over the menu's grey stone: edges fade toward that grey, never to the white key.
    return canvas.Resolve(KStone, KWhite, 0.3);
}

} // namespace tavrix::art::titles

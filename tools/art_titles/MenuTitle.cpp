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

constexpr int kWidth = 182, kHeight = 59, kScale = 6;
constexpr double kFontSize = 60;    // glyphs are scaled to fit afterwards
constexpr double kTracking = 6;     // at kFontSize
constexpr double kArchRadius = 300; // at kFontSize; larger is flatter
constexpr double kThicken = 1.0;    // extra weight, picture pixels
constexpr double kDepthX = 0.55, kDepthY = 1.0;
constexpr double kDepth = 6;        // extrusion length, picture pixels
constexpr double kRim = 0.7;        // dark line round each face
constexpr double kOutline = 1.0;    // dark line round the whole figure
constexpr double kMargin = 0.5;

constexpr TRgb kWhite{255, 255, 255};
constexpr TRgb kStone{107, 107, 107};  // the menu's stone, for soft edges
constexpr TRgb kOutlineColour{14, 18, 52};
constexpr TRgb kRimColour{26, 34, 104};

// Cream at the top of a letter to pink at its foot; v is 0 at the cap line, 1 at the baseline.
TRgb faceColour(double v)
{
    constexpr TRgb cream{252, 240, 196}, pink{240, 132, 168};
    return mix(cream, pink, std::clamp(v, 0.0, 1.0));
}

// Dark blue sides, lighter next to the face.
TRgb sideColour(double depthFraction)
{
    constexpr TRgb nearFace{44, 62, 176}, farBack{10, 14, 72};
    return mix(nearFace, farBack, std::clamp(depthFraction, 0.0, 1.0));
}

struct TLetter {
    QPainterPath outline;  // in grid cells
    QTransform fromGlyph;  // glyph units to grid cells
};

// Each glyph turned to follow an arch whose top is the middle of the word.
std::vector<TLetter> archedLetters(double &capHeight)
{
    const QRawFont font = openFont(kSansBoldFile, kFontSize);
    capHeight = font.capHeight();
    const std::vector<QPainterPath> glyphs = glyphPaths(font, QStringLiteral("МЕНЮ"), kTracking);
    const double first = glyphs.front().boundingRect().left();
    const double last = glyphs.back().boundingRect().right();
    const double middle = (first + last) / 2;

    std::vector<QTransform> bend;
    QPainterPath all;
    for (const QPainterPath &g : glyphs) {
        const double cx = g.boundingRect().center().x();
        const double phi = (cx - middle) / kArchRadius;
        QTransform t;
        t.translate(middle + kArchRadius * std::sin(phi), kArchRadius * (1 - std::cos(phi)));
        t.rotateRadians(phi);
        t.translate(-cx, 0);
        bend.push_back(t);
        all.addPath(t.map(g));
    }
    // Uniform fit into the room the outline and extrusion leave.
    const double room = kMargin + kOutline + kRim + kThicken;
    const QRectF box(room, room, kWidth - 2 * room - kDepth * kDepthX, kHeight - 2 * room - kDepth * kDepthY);
    const QRectF b = all.boundingRect();
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform fit;
    fit.scale(kScale, kScale);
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

QImage drawMenuTitle()
{
    double capHeight = 0;
    const std::vector<TLetter> letters = archedLetters(capHeight);
    TCanvas canvas(kWidth, kHeight, kScale);
    const int gw = canvas.gridWidth(), gh = canvas.gridHeight();

    std::vector<TMask> faces;
    TMask allFaces(gw, gh);
    for (const TLetter &l : letters) {
        faces.push_back(dilated(maskFromPath(l.outline, gw, gh), kThicken * kScale));
        allFaces = united(allFaces, faces.back());
    }
    const double len = std::hypot(kDepthX, kDepthY);
    const int steps = static_cast<int>(kDepth * len * kScale);
    const TExtrusion ext = extruded(allFaces, kDepthX / len, kDepthY / len, steps);

    canvas.paint(dilated(united(allFaces, ext.sides), kOutline * kScale), kOutlineColour);
    canvas.paint(ext.sides, [&](double x, double y) {
        return sideColour(double(ext.depthAt(x * kScale, y * kScale) - 1) / (steps - 1));
    });
    canvas.paint(dilated(allFaces, kRim * kScale), kRimColour);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QTransform back = letters[i].fromGlyph.inverted();
        canvas.paint(faces[i], [&](double x, double y) {
            const QPointF g = back.map(QPointF(x * kScale, y * kScale));
            return faceColour((g.y() + capHeight) / capHeight);
        });
    }
    // Shown over the menu's grey stone: edges fade toward that grey, never to the white key.
    return canvas.resolve(kStone, kWhite, 0.3);
}

} // namespace tavrix::art::titles

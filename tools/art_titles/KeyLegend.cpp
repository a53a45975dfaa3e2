// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"
#include "GlyphText.h"
#include "Mask.h"
#include "Pictures.h"

#include <QTransform>

#include <cmath>
#include <vector>

namespace tavrix::art::titles {

namespace {

constexpr int Width = 734, Height = 27, Scale = 6;
constexpr double Margin = 3;  // clear pixels kept at both ends of the strip
constexpr double FontSize = 23;
constexpr TRgb Yellow{255, 255, 0};
constexpr TRgb Black{0, 0, 0};

enum class TWay { None, Left, Right, Up, Down };

// The strip reads as text pieces, each after an arrow pictogram (or none).
struct TPiece {
    TWay Arrow;
    const char* Text;
};

constexpr TPiece Pieces[] = {
    {TWay::None, "ESC-выход, HOME-меню, P-пауза, "},
    {TWay::Left, "влево, "},
    {TWay::Right, "вправо, "},
    {TWay::Up, "вверх, "},
    {TWay::Down, "вниз."},
};

// Arrow size in picture pixels: length along the shaft and width of the head.
constexpr double ArrowLength = 17, ArrowHead = 12, Shaft = 4, HeadLength = 7;
constexpr double ArrowGap = 3;  // between an arrow and its word
// Centre lines above the baseline, chosen so the straight edges fall on whole pixels.
constexpr double FlatMid = -7, UprightMid = -7.5;

// An arrow pointing right, tip at (length, 0), centred on y = 0.
QPainterPath RightArrow()
{
    const double s = Shaft / 2, h = ArrowHead / 2, neck = ArrowLength - HeadLength;
    QPainterPath p;
    p.moveTo(0, -s);
    p.lineTo(neck, -s);
    p.lineTo(neck, -h);
    p.lineTo(ArrowLength, 0);
    p.lineTo(neck, h);
    p.lineTo(neck, s);
    p.lineTo(0, s);
    p.closeSubpath();
    return p;
}

double ArrowAdvance(TWay w)
{
    switch (w) {
    case TWay::None: return 0;
    case TWay::Left:
    case TWay::Right: return ArrowLength + ArrowGap;
    case TWay::Up:
    case TWay::Down: return ArrowHead + ArrowGap;
    }
    return 0;
}

// The arrow for `w`, its box starting at x = left, on a baseline at y = 0.
QPainterPath ArrowAt(TWay w, double left)
{
    const double mid = (w == TWay::Up || w == TWay::Down) ? UprightMid : FlatMid;
    QTransform t;
    switch (w) {
    case TWay::None: return {};
    case TWay::Right: t.translate(left, mid); break;
    case TWay::Left:
        t.translate(left + ArrowLength, mid);
        t.rotate(180);
        break;
    case TWay::Up:
        t.translate(left + ArrowHead / 2, mid + ArrowLength / 2);
        t.rotate(-90);
        break;
    case TWay::Down:
        t.translate(left + ArrowHead / 2, mid - ArrowLength / 2);
        t.rotate(90);
        break;
    }
    return t.map(RightArrow());
}

// The whole line at the font's own size, baseline at y = 0, starting at x = 0.
QPainterPath LegendLine(const QRawFont& font)
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    double x = 0;
    for (const TPiece& piece : Pieces) {
        all.addPath(ArrowAt(piece.Arrow, x));
        x += ArrowAdvance(piece.Arrow);
        const std::vector<QPainterPath> glyphs = GlyphPaths(font, QString::fromUtf8(piece.Text));
        for (const QPainterPath& g : glyphs)
            all.addPath(g.translated(x, 0));
        const QList<quint32> ids = font.glyphIndexesForString(QString::fromUtf8(piece.Text));
        for (const QPointF& a : font.advancesForGlyphIndexes(ids, QRawFont::KernedAdvances))
            x += a.x();
    }
    return all;
}

}  // namespace

QImage DrawKeyLegend()
{
    // Liberation Serif Bold, a bold serif face with Cyrillic.
    const QRawFont font = OpenFont(SerifBoldFile, FontSize);
    const QPainterPath line = LegendLine(font);
    const QRectF bounds = line.boundingRect();
    // Stretch only across: the glyphs keep their height, the strip is filled end to end.
    const double sx = (Width - 2 * Margin) / bounds.width();
    const double baseline = std::round(Height / 2.0 - (bounds.top() + bounds.bottom()) / 2);
    QTransform t;
    t.scale(Scale, Scale);
    t.translate(Margin, baseline);
    t.scale(sx, 1);
    t.translate(-bounds.left(), 0);
    TCanvas canvas(Width, Height, Scale);
    canvas.Paint(MaskFromPath(t.map(line), canvas.GridWidth(), canvas.GridHeight()), Yellow);
    return canvas.Resolve(Black, Black, 0);
}

}  // namespace tavrix::art::titles

#include "Canvas.h"
#include "GlyphText.h"
#include "Mask.h"
#include "Pictures.h"

#include <QTransform>

#include <cmath>
#include <vector>

namespace tavrix::art::titles {

namespace {

constexpr int KWidth = 734, KHeight = 27, KScale = 6;
constexpr double KMargin = 3;  // clear pixels kept at both ends of the strip
constexpr double KFontSize = 23;
constexpr TRgb KYellow{255, 255, 0};
constexpr TRgb KBlack{0, 0, 0};

enum class TWay { None, Left, Right, Up, Down };

// The strip reads as text pieces, each after an arrow pictogram (or none).
struct TPiece {
    TWay Arrow;
    const char *Text;
};

constexpr TPiece KPieces[] = {
    {TWay::None, "ESC-выход, HOME-меню, P-пауза, "},
    {TWay::Left, "влево, "},
    {TWay::Right, "вправо, "},
    {TWay::Up, "вверх, "},
    {TWay::Down, "вниз."},
};

// Arrow size in picture pixels: length along the shaft and width of the head.
constexpr double KArrowLength = 17, KArrowHead = 12, KShaft = 4, KHeadLength = 7;
constexpr double KArrowGap = 3;  // between an arrow and its word
// Centre lines above the baseline, chosen so the straight edges fall on whole pixels.
constexpr double KFlatMid = -7, KUprightMid = -7.5;

// An arrow pointing right, tip at (length, 0), centred on y = 0.
QPainterPath RightArrow()
{
    const double s = KShaft / 2, h = KArrowHead / 2, neck = KArrowLength - KHeadLength;
    QPainterPath p;
    p.moveTo(0, -s);
    p.lineTo(neck, -s);
    p.lineTo(neck, -h);
    p.lineTo(KArrowLength, 0);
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
    case TWay::Right: return KArrowLength + KArrowGap;
    case TWay::Up:
    case TWay::Down: return KArrowHead + KArrowGap;
    }
    return 0;
}

// The arrow for `w`, its box starting at x = left, on a baseline at y = 0.
QPainterPath ArrowAt(TWay w, double left)
{
    const double mid = (w == TWay::Up || w == TWay::Down) ? KUprightMid : KFlatMid;
    QTransform t;
    switch (w) {
    case TWay::None: return {};
    case TWay::Right: t.translate(left, mid); break;
    case TWay::Left: t.translate(left + KArrowLength, mid); t.rotate(180); break;
    case TWay::Up: t.translate(left + KArrowHead / 2, mid + KArrowLength / 2); t.rotate(-90); break;
    case TWay::Down: t.translate(left + KArrowHead / 2, mid - KArrowLength / 2); t.rotate(90); break;
    }
    return t.map(RightArrow());
}

// The whole line at the font's own size, baseline at y = 0, starting at x = 0.
QPainterPath LegendLine(const QRawFont &font)
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    double x = 0;
    for (const TPiece &piece : KPieces) {
        all.addPath(ArrowAt(piece.Arrow, x));
        x += ArrowAdvance(piece.Arrow);
        const std::vector<QPainterPath> glyphs = GlyphPaths(font, QString::fromUtf8(piece.Text));
        for (const QPainterPath &g : glyphs)
            all.addPath(g.translated(x, 0));
        const QList<quint32> ids = font.glyphIndexesForString(QString::fromUtf8(piece.Text));
        for (const QPointF &a : font.advancesForGlyphIndexes(ids, QRawFont::KernedAdvances))
            x += a.x();
    }
    return all;
}

}  // namespace

QImage DrawKeyLegend()
{
    // Liberation Serif Bold, a bold serif face with Cyrillic.
    const QRawFont font = OpenFont(KSerifBoldFile, KFontSize);
    const QPainterPath line = LegendLine(font);
    const QRectF bounds = line.boundingRect();
    // Stretch only across: the glyphs keep their height, the strip is filled end to end.
    const double sx = (KWidth - 2 * KMargin) / bounds.width();
    const double baseline = std::round(KHeight / 2.0 - (bounds.top() + bounds.bottom()) / 2);
    QTransform t;
    t.scale(KScale, KScale);
    t.translate(KMargin, baseline);
    t.scale(sx, 1);
    t.translate(-bounds.left(), 0);
    TCanvas canvas(KWidth, KHeight, KScale);
    canvas.Paint(MaskFromPath(t.map(line), canvas.GridWidth(), canvas.GridHeight()), KYellow);
    return canvas.Resolve(KBlack, KBlack, 0);
}

} // namespace tavrix::art::titles

#include "Canvas.h"
#include "GlyphText.h"
#include "Mask.h"
#include "Pictures.h"

#include <QTransform>

#include <cmath>
#include <vector>

namespace tavrix::art::titles {

namespace {

constexpr int kWidth = 734, kHeight = 27, kScale = 6;
constexpr double kMargin = 3;  // clear pixels kept at both ends of the strip
constexpr double kFontSize = 23;
constexpr TRgb kYellow{255, 255, 0};
constexpr TRgb kBlack{0, 0, 0};

enum class TWay { None, Left, Right, Up, Down };

// The strip reads as text pieces, each after an arrow pictogram (or none).
struct TPiece {
    TWay arrow;
    const char *text;
};

constexpr TPiece kPieces[] = {
    {TWay::None, "ESC-выход, HOME-меню, P-пауза, "},
    {TWay::Left, "влево, "},
    {TWay::Right, "вправо, "},
    {TWay::Up, "вверх, "},
    {TWay::Down, "вниз."},
};

// Arrow size in picture pixels: length along the shaft and width of the head.
constexpr double kArrowLength = 17, kArrowHead = 12, kShaft = 4, kHeadLength = 7;
constexpr double kArrowGap = 3;  // between an arrow and its word
// Centre lines above the baseline, chosen so the straight edges fall on whole pixels.
constexpr double kFlatMid = -7, kUprightMid = -7.5;

// An arrow pointing right, tip at (length, 0), centred on y = 0.
QPainterPath rightArrow()
{
    const double s = kShaft / 2, h = kArrowHead / 2, neck = kArrowLength - kHeadLength;
    QPainterPath p;
    p.moveTo(0, -s);
    p.lineTo(neck, -s);
    p.lineTo(neck, -h);
    p.lineTo(kArrowLength, 0);
    p.lineTo(neck, h);
    p.lineTo(neck, s);
    p.lineTo(0, s);
    p.closeSubpath();
    return p;
}

double arrowAdvance(TWay w)
{
    switch (w) {
    case TWay::None: return 0;
    case TWay::Left:
    case TWay::Right: return kArrowLength + kArrowGap;
    case TWay::Up:
    case TWay::Down: return kArrowHead + kArrowGap;
    }
    return 0;
}

// The arrow for `w`, its box starting at x = left, on a baseline at y = 0.
QPainterPath arrowAt(TWay w, double left)
{
    const double mid = (w == TWay::Up || w == TWay::Down) ? kUprightMid : kFlatMid;
    QTransform t;
    switch (w) {
    case TWay::None: return {};
    case TWay::Right: t.translate(left, mid); break;
    case TWay::Left: t.translate(left + kArrowLength, mid); t.rotate(180); break;
    case TWay::Up: t.translate(left + kArrowHead / 2, mid + kArrowLength / 2); t.rotate(-90); break;
    case TWay::Down: t.translate(left + kArrowHead / 2, mid - kArrowLength / 2); t.rotate(90); break;
    }
    return t.map(rightArrow());
}

// The whole line at the font's own size, baseline at y = 0, starting at x = 0.
QPainterPath legendLine(const QRawFont &font)
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    double x = 0;
    for (const TPiece &piece : kPieces) {
        all.addPath(arrowAt(piece.arrow, x));
        x += arrowAdvance(piece.arrow);
        const std::vector<QPainterPath> glyphs = glyphPaths(font, QString::fromUtf8(piece.text));
        for (const QPainterPath &g : glyphs)
            all.addPath(g.translated(x, 0));
        const QList<quint32> ids = font.glyphIndexesForString(QString::fromUtf8(piece.text));
        for (const QPointF &a : font.advancesForGlyphIndexes(ids, QRawFont::KernedAdvances))
            x += a.x();
    }
    return all;
}

}  // namespace

QImage drawKeyLegend()
{
    // Liberation Serif Bold, a bold serif face with Cyrillic.
    const QRawFont font = openFont(kSerifBoldFile, kFontSize);
    const QPainterPath line = legendLine(font);
    const QRectF bounds = line.boundingRect();
    // Stretch only across: the glyphs keep their height, the strip is filled end to end.
    const double sx = (kWidth - 2 * kMargin) / bounds.width();
    const double baseline = std::round(kHeight / 2.0 - (bounds.top() + bounds.bottom()) / 2);
    QTransform t;
    t.scale(kScale, kScale);
    t.translate(kMargin, baseline);
    t.scale(sx, 1);
    t.translate(-bounds.left(), 0);
    TCanvas canvas(kWidth, kHeight, kScale);
    canvas.paint(maskFromPath(t.map(line), canvas.gridWidth(), canvas.gridHeight()), kYellow);
    return canvas.resolve(kBlack, kBlack, 0);
}

} // namespace tavrix::art::titles

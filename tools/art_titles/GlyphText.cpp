// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlyphText.h"

#include <QTransform>

#include <stdexcept>

namespace tavrix::art::titles {

// Turns a string into outlines ready to be fitted and rasterised. GlyphPaths takes a font from
// OpenFont and returns the glyphs separately, so that callers can bend or move each one. Joined
// merges them into one path, and FittedTo stretches a path into a box, scaling each axis on its
// own.
QRawFont OpenFont(const char* file, double pixelSize)
{
    QRawFont font(QString::fromUtf8(file), pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error(std::string("cannot open font ") + file);
    return font;
}

std::vector<QPainterPath> GlyphPaths(const QRawFont& font, const QString& text, double tracking)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    std::vector<QPainterPath> out;
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        out.push_back(font.pathForGlyph(glyphs[i]).translated(x, 0));
        x += advances[i].x() + tracking;
    }
    return out;
}

QPainterPath Joined(const std::vector<QPainterPath>& parts)
{
    QPainterPath all;
    // With the default odd-even rule, places where two glyphs overlap would become holes.
    all.setFillRule(Qt::WindingFill);
    for (const QPainterPath& p : parts)
        all.addPath(p);
    return all;
}

QPainterPath FittedTo(const QPainterPath& path, const QRectF& box)
{
    const QRectF from = path.boundingRect();
    // Points go through these steps last to first: to the origin, scaled, then to the box corner.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / from.width(), box.height() / from.height());
    t.translate(-from.left(), -from.top());
    return t.map(path);
}

}  // namespace tavrix::art::titles

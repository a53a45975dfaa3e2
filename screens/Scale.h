// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How big one pixel of a window's design is on the screen. Every place, size, line width, font
// and picture of a window goes through its scale, so the whole window grows in proportion; at 1
// everything is exactly as designed.

#include <QFont>
#include <QImage>
#include <QRect>

#include "screens/Fonts.h"

namespace tavrix::screens {

class TScale {
public:
    explicit TScale(double factor = 1) : Multiplier(factor) {}

    double Factor() const { return Multiplier; }
    bool IsDesignSize() const { return Multiplier == 1; }

    // A place or length of the design, rounded to whole pixels.
    int Pixels(int designPixels) const;
    // The width of a line or bevel: one that is drawn stays visible when shrunk.
    int LineWidth(int designPixels) const;
    QPoint Point(QPoint point) const { return {Pixels(point.x()), Pixels(point.y())}; }
    QSize Size(QSize size) const { return {Pixels(size.width()), Pixels(size.height())}; }
    // Both edges rounded, so that controls that touch in the design still touch.
    QRect Rect(const QRect& rect) const;

    // Texts are drawn at the scaled size from the font, never as a scaled picture.
    QFont Font(TTypeface face, int pixelHeight, int style = Regular) const;
    QFont Font(const QFont& font) const;

    // Pictures are scaled sharply, to the size of the control that shows them.
    QImage Picture(const QImage& picture, QSize size) const;
    QImage Picture(const QImage& picture) const { return Picture(picture, Size(picture.size())); }

private:
    double Multiplier;
};

}  // namespace tavrix::screens

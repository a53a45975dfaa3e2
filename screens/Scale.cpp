// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Scale.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>

#include "render/SharpScale.h"

namespace tavrix::screens {

int TScale::Pixels(int designPixels) const
{
    return static_cast<int>(std::lround(designPixels * Multiplier));
}

int TScale::LineWidth(int designPixels) const
{
    return designPixels > 0 ? std::max(Pixels(designPixels), 1) : 0;
}

QRect TScale::Rect(const QRect& rect) const
{
    const QPoint topLeft = Point(rect.topLeft());
    const QPoint pastBottomRight = Point(rect.bottomRight() + QPoint(1, 1));
    return {topLeft, pastBottomRight - QPoint(1, 1)};
}

QFont TScale::Font(TTypeface face, int pixelHeight, int style) const
{
    return GameFont(face, Pixels(pixelHeight), style);
}

QFont TScale::Font(const QFont& font) const
{
    if (IsDesignSize())
        return font;
    QFont scaled = font;
    scaled.setPixelSize(Pixels(QFontInfo(font).pixelSize()));
    return scaled;
}

QImage TScale::Picture(const QImage& picture, QSize size) const
{
    if (size == picture.size())
        return picture;
    return render::SharpScaled(picture, size);
}

}  // namespace tavrix::screens

// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/KeyedPicture.h"

namespace tavrix::screens {

namespace {

QImage KeyedImage(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] == key)
                row[x] = 0;
    }
    return image;
}

}  // namespace

QPixmap KeyedPixmap(const QImage& picture)
{
    return QPixmap::fromImage(KeyedImage(picture));
}

QPixmap KeyedPixmap(const QImage& picture, const TScale& scale)
{
    return QPixmap::fromImage(scale.Picture(KeyedImage(picture)));
}

}  // namespace tavrix::screens

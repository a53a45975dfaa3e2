// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GamePictures.h"

#include <QDir>

namespace tavrix::assets {
QImage LoadRaw(const QString& name)
{
    return QImage(QDir(QStringLiteral(TAVRIX_GAME_PICTURES)).filePath(name));
}

QImage Load(const QString& name)
{
    return LoadRaw(name).convertToFormat(QImage::Format_RGB32);
}

QImage SheetCell(TBand band, int slot)
{
    static const QImage Sheet = Load(QStringLiteral("ImBit.png"));
    return Sheet.copy(slot * 16, band * 16, 16, 16);
}

QImage FrameImage(TBand band, int frame)
{
    return SheetCell(band, 2 * frame);
}

QImage FrameMask(TBand band, int frame)
{
    return SheetCell(band, 2 * frame + 1);
}

std::set<QRgb> ColoursOf(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

std::vector<QPoint> PixelsOf(const QImage& image, QRgb colour)
{
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                found.emplace_back(x, y);
    return found;
}

QRect BoundsOf(const QImage& image, QRgb colour)
{
    QRect bounds;
    for (const QPoint& p : PixelsOf(image, colour))
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

}  // namespace tavrix::assets

#pragma once
// Loading the committed play-field pictures and reading 16 x 16 cells out of the sprite sheet.

#include <QImage>
#include <QPoint>
#include <QString>

#include <set>
#include <vector>

namespace tavrix::assets {
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Red = 0xffff0000;
inline constexpr QRgb Yellow = 0xffffff00;
inline constexpr QRgb Azure = 0xff0080ff;
inline constexpr QRgb MediumBlue = 0xff0060ff;
inline constexpr QRgb Cyan = 0xff00ffff;
inline constexpr QRgb Green = 0xff00ff00;
inline constexpr QRgb Blue = 0xff0000ff;
inline constexpr QRgb TokenBlue = 0xff2020ff;
inline constexpr QRgb DarkGreen = 0xff006000;
inline constexpr QRgb GreyOlive = 0xffa0a080;

enum TBand { PlayerBand = 0, GuardBand = 1, TileBand = 2, InvulnerableBand = 3 };

// The file as stored, unconverted (a null image if it cannot be read).
QImage LoadRaw(const QString& name);
// The file in 32-bit RGB for comparing pixels.
QImage Load(const QString& name);

QImage SheetCell(TBand band, int slot);
QImage FrameImage(TBand band, int frame);
QImage FrameMask(TBand band, int frame);

std::set<QRgb> ColoursOf(const QImage& image);
std::vector<QPoint> PixelsOf(const QImage& image, QRgb colour);
// Smallest rectangle holding every pixel of the colour.
QRect BoundsOf(const QImage& image, QRgb colour);

}  // namespace tavrix::assets

// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Loading the committed play-field pictures and reading 16 x 16 cells out of the sprite sheet.

#include <QImage>
#include <QPoint>
#include <QString>

#include <set>
#include <vector>

#include "tools/art_sprites/Colours.h"

namespace tavrix::assets {
// The palette the pictures are drawn in, named as the generator names it.
using namespace art::sprites::colours;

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

// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small pictures whose every pixel is known, standing in for the real artwork.

#include <QImage>

#include "render/PlayField.h"

namespace tavrix::render {

inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;

// A sprite image in `slot` of `band` that is `colour` inside a `size`-pixel square from the
// top-left (black elsewhere), with its exact mask in the next slot.
inline void PutSprite(QImage& sheet, int band, int slot, QRgb colour, int size)
{
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool inside = x < size && y < size;
            sheet.setPixel(16 * slot + x, 16 * band + y, inside ? colour : Black);
            sheet.setPixel(16 * slot + 16 + x, 16 * band + y, inside ? Black : White);
        }
    }
}

inline void PutTile(QImage& sheet, int slot, QRgb colour)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            sheet.setPixel(16 * slot + x, 32 + y, colour);
}

// Player frames red (normal) or cyan (invulnerable) squares of 6 pixels, guards green squares of
// 10; tiles: coin yellow, wall brick red, token blue, bag magenta, blank slots grey so that a
// wrong lookup shows.
inline QImage FixtureSheet()
{
    QImage sheet(128, 64, QImage::Format_RGB32);
    sheet.fill(Black);
    for (int k = 0; k < 4; ++k) {
        PutSprite(sheet, 0, 2 * k, qRgb(255, 0, 0), 6);
        PutSprite(sheet, 1, 2 * k, qRgb(0, 255, 0), 10);
        PutSprite(sheet, 3, 2 * k, qRgb(0, 255, 255), 6);
    }
    PutTile(sheet, 0, qRgb(255, 255, 0));
    PutTile(sheet, 1, qRgb(200, 0, 0));
    PutTile(sheet, 2, qRgb(90, 90, 90));
    PutTile(sheet, 3, qRgb(32, 32, 255));
    PutTile(sheet, 4, qRgb(255, 0, 255));
    for (int slot = 5; slot < 8; ++slot)
        PutTile(sheet, slot, qRgb(90, 90, 90));
    return sheet;
}

// Ornaments whose pixels encode their own coordinates, so a test can tell which copy it sees.
inline QImage FixtureOrnament(int width, int height, int blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(10 + 10 * x, 10 + 10 * y, blue));
    return image;
}

inline TPlayFieldPictures FixturePictures()
{
    return {FixtureSheet(), FixtureOrnament(16, 8, 100), FixtureOrnament(8, 16, 200)};
}

}  // namespace tavrix::render

// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelArt.h"

#include "Colours.h"

#include <stdexcept>
#include <string>

namespace tavrix::art::sprites {

TPalette::TPalette(std::initializer_list<std::pair<char, QRgb>> entries) : Entries(entries) {}

QRgb TPalette::ColourOf(char c) const
{
    if (c == '.')
        return colours::Black;
    for (const auto& [key, colour] : Entries)
        if (key == c)
            return colour;
    throw std::invalid_argument(std::string("no colour for grid character '") + c + "'");
}

QImage BlankImage(int width, int height, QRgb fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void PaintGrid(QImage& target, QPoint at, const TGrid& rows, const TPalette& palette)
{
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        const std::string_view row = rows[y];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[x] == ' ')
                continue;
            const QPoint p = at + QPoint(x, y);
            if (!target.rect().contains(p))
                throw std::out_of_range("grid reaches outside its picture");
            target.setPixel(p, palette.ColourOf(row[x]));
        }
    }
}

void Paste(QImage& target, QPoint at, const QImage& piece)
{
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x)
            target.setPixel(at + QPoint(x, y), piece.pixel(x, y));
}

void Overlay(QImage& target, QPoint at, const QImage& layer)
{
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.pixel(x, y) != colours::Black)
                target.setPixel(at + QPoint(x, y), layer.pixel(x, y));
}

QImage QuarterTurn(const QImage& square)
{
    const int n = square.width();
    QImage turned = BlankImage(n, n, colours::Black);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            turned.setPixel(n - 1 - y, x, square.pixel(x, y));
    return turned;
}

QImage ShiftedDown(const QImage& image, int rows)
{
    QImage shifted = BlankImage(image.width(), image.height(), colours::Black);
    for (int y = 0; y + rows < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            shifted.setPixel(x, y + rows, image.pixel(x, y));
    return shifted;
}

QImage Recoloured(const QImage& image, QRgb from, QRgb to)
{
    QImage result = image.copy();
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            if (result.pixel(x, y) == from)
                result.setPixel(x, y, to);
    return result;
}

QImage MaskOf(const QImage& image)
{
    QImage mask = BlankImage(image.width(), image.height(), colours::White);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colours::Black)
                mask.setPixel(x, y, colours::Black);
    return mask;
}

}  // namespace tavrix::art::sprites

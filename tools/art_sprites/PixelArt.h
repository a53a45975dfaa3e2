// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small helpers for drawing pictures pixel by pixel from character grids.

#include <QImage>
#include <QPoint>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrix::art::sprites {

// Maps the characters of a grid to colours; '.' is always black.
class TPalette {
public:
    TPalette(std::initializer_list<std::pair<char, QRgb>> entries);
    QRgb ColourOf(char c) const;

private:
    std::vector<std::pair<char, QRgb>> Entries;
};

using TGrid = std::vector<std::string_view>;

// An opaque picture of the given size, filled with one colour.
QImage BlankImage(int width, int height, QRgb fill);

// Paints every character of the grid except ' ' (left untouched) at `at`.
void PaintGrid(QImage& target, QPoint at, const TGrid& rows, const TPalette& palette);

// Copies the whole of `piece` onto `target` at `at`.
void Paste(QImage& target, QPoint at, const QImage& piece);

// Copies the non-black pixels of `layer` over `target` at `at`.
void Overlay(QImage& target, QPoint at, const QImage& layer);

// A square picture turned a quarter clockwise, pixel for pixel.
QImage QuarterTurn(const QImage& square);

// The picture moved down by `rows`, the freed rows black.
QImage ShiftedDown(const QImage& image, int rows);

// Every pixel of colour `from` replaced by `to`.
QImage Recoloured(const QImage& image, QRgb from, QRgb to);

// White where the image is black, black everywhere else.
QImage MaskOf(const QImage& image);

}  // namespace tavrix::art::sprites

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
    QRgb colourOf(char c) const;

private:
    std::vector<std::pair<char, QRgb>> entries_;
};

using TGrid = std::vector<std::string_view>;

// An opaque picture of the given size, filled with one colour.
QImage blankImage(int width, int height, QRgb fill);

// Paints every character of the grid except ' ' (left untouched) at `at`.
void paintGrid(QImage& target, QPoint at, const TGrid& rows, const TPalette& palette);

// Copies the whole of `piece` onto `target` at `at`.
void paste(QImage& target, QPoint at, const QImage& piece);

// Copies the non-black pixels of `layer` over `target` at `at`.
void overlay(QImage& target, QPoint at, const QImage& layer);

// A square picture turned a quarter clockwise, pixel for pixel.
QImage quarterTurn(const QImage& square);

// The picture moved down by `rows`, the freed rows black.
QImage shiftedDown(const QImage& image, int rows);

// Every pixel of colour `from` replaced by `to`.
QImage recoloured(const QImage& image, QRgb from, QRgb to);

// White where the image is black, black everywhere else.
QImage maskOf(const QImage& image);

} // namespace tavrix::art::sprites

// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ornaments.h"

#include "Colours.h"
#include "PixelArt.h"

namespace tavrix::art::sprites {

namespace {

const TPalette Palette{{'Y', colours::Yellow}, {'#', colours::Black}, {'s', colours::GreyOlive}};

// Two strands twisting round each other: a plain twist at the ends of the piece, a knot in its
// middle. The strand running down to the right lies on top; the shading marks where the other
// passes under it. Both strands cross the ends on rows 3 and 4, so pieces join end to end.
// clang-format off
const TGrid Cord{
    "YYYYYYYYYYYYYYYY", "YY####YYYY####YY", "Y#YYYY#sY#YYYY#s", "sYYYYYY##sYYYYY#",
    "#sYYYYs##sYYYYYs", "Y#sYYY#sY#sYYY#Y", "YY####YYYY####YY", "YYYYYYYYYYYYYYYY",
};
// clang-format on

// The vertical piece is the horizontal one mirrored across its diagonal.
QImage Transposed(const QImage& image)
{
    QImage result = BlankImage(image.height(), image.width(), colours::Black);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result.setPixel(y, x, image.pixel(x, y));
    return result;
}

}  // namespace

QImage HorizontalOrnament()
{
    QImage piece = BlankImage(16, 8, colours::Yellow);
    PaintGrid(piece, {0, 0}, Cord, Palette);
    return piece;
}

QImage VerticalOrnament()
{
    return Transposed(HorizontalOrnament());
}

}  // namespace tavrix::art::sprites

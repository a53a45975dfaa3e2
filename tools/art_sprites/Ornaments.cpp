#include "Ornaments.h"

#include "Colours.h"
#include "PixelArt.h"

namespace tavrix::art::sprites {

namespace {

const TPalette kPalette{{'Y', colours::Yellow}, {'#', colours::Black}, {'s', colours::GreyOlive}};

// Two strands twisting round each other: a plain twist at the ends of the piece, a knot in its
// middle. The strand running down to the right lies on top; the shading marks where the other
// passes under it. Both strands cross the ends on rows 3 and 4, so pieces join end to end.
const TGrid kCord{
    "YYYYYYYYYYYYYYYY",
    "YY####YYYY####YY",
    "Y#YYYY#sY#YYYY#s",
    "sYYYYYY##sYYYYY#",
    "#sYYYYs##sYYYYYs",
    "Y#sYYY#sY#sYYY#Y",
    "YY####YYYY####YY",
    "YYYYYYYYYYYYYYYY",
};

// The vertical piece is the horizontal one mirrored across its diagonal.
QImage transposed(const QImage& image) {
    QImage result = blankImage(image.height(), image.width(), colours::Black);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result.setPixel(y, x, image.pixel(x, y));
    return result;
}

}  // namespace

QImage horizontalOrnament() {
    QImage piece = blankImage(16, 8, colours::Yellow);
    paintGrid(piece, {0, 0}, kCord, kPalette);
    return piece;
}

QImage verticalOrnament() {
    return transposed(horizontalOrnament());
}

} // namespace tavrix::art::sprites

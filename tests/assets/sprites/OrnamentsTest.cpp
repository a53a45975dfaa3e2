// The border pieces: colours, the cord's course, and the joins between neighbouring pieces.

#include "GamePictures.h"

#include <gtest/gtest.h>

namespace tavrix::assets {


namespace {

QImage alongX() {
    return load(QStringLiteral("Im_orn_v.png"));
}

// The vertical piece laid on its side, so both can be checked as a cord running along x.
QImage alongYTurnedToX() {
    const QImage piece = load(QStringLiteral("Im_orn_b.png"));
    QImage turned(piece.height(), piece.width(), QImage::Format_RGB32);
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x)
            turned.setPixel(y, x, piece.pixel(x, y));
    return turned;
}

bool isCord(const QImage& strip, int x, int y) {
    return y >= 0 && y < strip.height() && strip.pixel(x, y) == Black;
}

// A cord pixel in column `from` touches one in column `to`, counting diagonal neighbours.
bool everyCordPixelTouches(const QImage& strip, int from, int to) {
    for (int y = 0; y < strip.height(); ++y) {
        if (!isCord(strip, from, y))
            continue;
        if (!isCord(strip, to, y - 1) && !isCord(strip, to, y) && !isCord(strip, to, y + 1))
            return false;
    }
    return true;
}

struct TPiece {
    const char* name;
    QImage (*asHorizontal)();
};

void PrintTo(const TPiece& p, std::ostream* os) {
    *os << p.name;
}

class TOrnamentPiece : public testing::TestWithParam<TPiece> {};

TEST_P(TOrnamentPiece, UsesOnlyYellowBlackAndGreyOlive) {
    const std::set<QRgb> colours = coloursOf(GetParam().asHorizontal());
    EXPECT_EQ(colours, (std::set<QRgb>{Yellow, Black, GreyOlive}));
}

TEST_P(TOrnamentPiece, CordRunsThroughEveryColumn) {
    const QImage strip = GetParam().asHorizontal();
    for (int x = 0; x < strip.width(); ++x)
        EXPECT_FALSE(pixelsOf(strip.copy(x, 0, 1, strip.height()), Black).empty()) << "column " << x;
}

TEST_P(TOrnamentPiece, CordJoinsItsNextCopyAcrossTheSeam) {
    const QImage strip = GetParam().asHorizontal();
    const int last = strip.width() - 1;
    EXPECT_TRUE(everyCordPixelTouches(strip, last, 0));
    EXPECT_TRUE(everyCordPixelTouches(strip, 0, last));
}

TEST_P(TOrnamentPiece, ShadingLiesBesideTheCord) {
    const QImage strip = GetParam().asHorizontal();
    const int w = strip.width();
    for (QPoint p : pixelsOf(strip, GreyOlive)) {
        bool touches = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                touches = touches || isCord(strip, (p.x() + dx + w) % w, p.y() + dy);
        EXPECT_TRUE(touches) << "stray shading at " << p.x() << "," << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Border, TOrnamentPiece,
                         testing::Values(TPiece{"Horizontal", alongX}, TPiece{"Vertical", alongYTurnedToX}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ornaments, VerticalPieceIsTheHorizontalOneTurnedOnItsDiagonal) {
    EXPECT_EQ(alongYTurnedToX(), alongX());
}

}  // namespace

} // namespace tavrix::assets

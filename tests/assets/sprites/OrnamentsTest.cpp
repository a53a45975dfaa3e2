// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The border pieces: colours, the cord's course, and the joins between neighbouring pieces.

#include "GamePictures.h"

#include <gtest/gtest.h>

namespace tavrix::assets {

namespace {

QImage AlongX()
{
    return Load(QStringLiteral("Im_orn_v.png"));
}

// The vertical piece laid on its side, so both can be checked as a cord running along x.
QImage AlongYTurnedToX()
{
    const QImage piece = Load(QStringLiteral("Im_orn_b.png"));
    QImage turned(piece.height(), piece.width(), QImage::Format_RGB32);
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x)
            turned.setPixel(y, x, piece.pixel(x, y));
    return turned;
}

bool IsCord(const QImage& strip, int x, int y)
{
    return y >= 0 && y < strip.height() && strip.pixel(x, y) == Black;
}

// A cord pixel in column `from` touches one in column `to`, counting diagonal neighbours.
bool EveryCordPixelTouches(const QImage& strip, int from, int to)
{
    for (int y = 0; y < strip.height(); ++y) {
        if (!IsCord(strip, from, y))
            continue;
        if (!IsCord(strip, to, y - 1) && !IsCord(strip, to, y) && !IsCord(strip, to, y + 1))
            return false;
    }
    return true;
}

struct TPiece {
    const char* Name;
    QImage (*AsHorizontal)();
};

void PrintTo(const TPiece& p, std::ostream* os)
{
    *os << p.Name;
}

class TOrnamentPiece : public testing::TestWithParam<TPiece> {};

TEST_P(TOrnamentPiece, UsesOnlyYellowBlackAndGreyOlive)
{
    const std::set<QRgb> colours = ColoursOf(GetParam().AsHorizontal());
    EXPECT_EQ(colours, (std::set<QRgb>{Yellow, Black, GreyOlive}));
}

TEST_P(TOrnamentPiece, CordRunsThroughEveryColumn)
{
    const QImage strip = GetParam().AsHorizontal();
    for (int x = 0; x < strip.width(); ++x)
        EXPECT_FALSE(PixelsOf(strip.copy(x, 0, 1, strip.height()), Black).empty()) << "column " << x;
}

TEST_P(TOrnamentPiece, CordJoinsItsNextCopyAcrossTheSeam)
{
    const QImage strip = GetParam().AsHorizontal();
    const int last = strip.width() - 1;
    EXPECT_TRUE(EveryCordPixelTouches(strip, last, 0));
    EXPECT_TRUE(EveryCordPixelTouches(strip, 0, last));
}

TEST_P(TOrnamentPiece, ShadingLiesBesideTheCord)
{
    const QImage strip = GetParam().AsHorizontal();
    const int w = strip.width();
    for (QPoint p : PixelsOf(strip, GreyOlive)) {
        bool touches = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                touches = touches || IsCord(strip, (p.x() + dx + w) % w, p.y() + dy);
        EXPECT_TRUE(touches) << "stray shading at " << p.x() << "," << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Border, TOrnamentPiece,
                         testing::Values(TPiece{"Horizontal", AlongX}, TPiece{"Vertical", AlongYTurnedToX}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Ornaments, VerticalPieceIsTheHorizontalOneTurnedOnItsDiagonal)
{
    EXPECT_EQ(AlongYTurnedToX(), AlongX());
}

}  // namespace

}  // namespace tavrix::assets

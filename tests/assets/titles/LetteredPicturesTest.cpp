// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadAsset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace tavrix::assets {

namespace {

struct TSizeCase {
    const char* File;
    int Width, Height;
};

void PrintTo(const TSizeCase& c, std::ostream* os)
{
    *os << c.File;
}

class TLetteredPictureSize : public ::testing::TestWithParam<TSizeCase> {};

TEST_P(TLetteredPictureSize, IsOpaqueAtItsSize)
{
    const TSizeCase& c = GetParam();
    const QImage img = LoadAsset(QString::fromUtf8(c.File));
    ASSERT_FALSE(img.isNull()) << c.File;
    EXPECT_EQ(img.size(), QSize(c.Width, c.Height)) << c.File;
    EXPECT_FALSE(img.hasAlphaChannel()) << c.File;
}

INSTANTIATE_TEST_SUITE_P(All, TLetteredPictureSize,
                         ::testing::Values(TSizeCase{"game/Image1.png", 136, 27}, TSizeCase{"game/Image2.png", 734, 27},
                                           TSizeCase{"game/Image3.png", 181, 122},
                                           TSizeCase{"menu/Image3.png", 182, 59}),
                         [](const auto& info) { return CaseName(info.param.File); });

int CountPixels(const QImage& img, const std::function<bool(QRgb)>& pred)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += pred(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// True when every pixel of the outermost rows and columns is `colour`.
bool BorderIs(const QImage& img, QRgb colour)
{
    const auto is = [&](int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF); };
    for (int x = 0; x < img.width(); ++x)
        if (!is(x, 0) || !is(x, img.height() - 1))
            return false;
    for (int y = 0; y < img.height(); ++y)
        if (!is(0, y) || !is(img.width() - 1, y))
            return false;
    return true;
}

// Pictures whose white is see-through: white must be the key, the figure must
// not be cut off, and no pale pixel may be left to show as a halo.
class TKeyedPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(TKeyedPicture, WhiteIsTheKeyAndTheFigureHasNoPaleFringe)
{
    const QImage img = LoadAsset(QString::fromUtf8(GetParam()));
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(IsPureWhite(img.pixel(0, img.height() - 1)));
    EXPECT_TRUE(BorderIs(img, qRgb(255, 255, 255)));
    const int pale =
        CountPixels(img, [](QRgb c) { return !IsPureWhite(c) && qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; });
    EXPECT_EQ(pale, 0);
    const int figure = CountPixels(img, [](QRgb c) { return !IsPureWhite(c); });
    EXPECT_GT(figure, img.width() * img.height() / 4);
}

INSTANTIATE_TEST_SUITE_P(Titles, TKeyedPicture, ::testing::Values("game/Image1.png", "menu/Image3.png"),
                         [](const auto& info) { return CaseName(info.param); });

TEST(LevelWord, UsesTheExactRimAndShadowColours)
{
    const QImage img = LoadAsset("game/Image1.png");
    ASSERT_FALSE(img.isNull());
    const auto exactly = [](QRgb colour) { return [colour](QRgb c) { return (c & 0xFFFFFF) == (colour & 0xFFFFFF); }; };
    EXPECT_GT(CountPixels(img, exactly(qRgb(255, 0, 0))), 300);
    EXPECT_GT(CountPixels(img, exactly(qRgb(134, 134, 134))), 150);
}

TEST(KeyLegend, IsYellowOnBlackAcrossTheWholeStrip)
{
    const QImage img = LoadAsset("game/Image2.png");
    ASSERT_EQ(img.size(), QSize(734, 27));
    int first = img.width(), last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            ASSERT_EQ(qRed(c), qGreen(c)) << x << "," << y;
            ASSERT_EQ(qBlue(c), 0) << x << "," << y;
            if (qRed(c) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    EXPECT_EQ(img.pixel(0, img.height() - 1) & 0xFFFFFF, 0u);
    EXPECT_GT(CountPixels(img, [](QRgb c) { return (c & 0xFFFFFF) == (qRgb(255, 255, 0) & 0xFFFFFF); }), 1000);
    // Fills the strip end to end, and no glyph is cut at the top or bottom.
    EXPECT_LE(first, 8);
    EXPECT_GE(last, img.width() - 9);
    for (int x = 0; x < img.width(); ++x) {
        EXPECT_EQ(img.pixel(x, 0) & 0xFFFFFF, 0u) << x;
        EXPECT_EQ(img.pixel(x, img.height() - 1) & 0xFFFFFF, 0u) << x;
    }
}

bool GreenSide(QRgb c)
{
    return qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 30;
}
bool PaleBlueFace(QRgb c)
{
    return qBlue(c) >= 200 && qBlue(c) > qRed(c) && qGreen(c) > qRed(c);
}

TEST(TitleLogo, PaleBlueFacesAndGreenSidesOnBlackWithNothingCutOff)
{
    const QImage img = LoadAsset("game/Image3.png");
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(BorderIs(img, qRgb(0, 0, 0)));
    const int area = img.width() * img.height();
    EXPECT_GT(CountPixels(img, PaleBlueFace), area / 10);
    EXPECT_GT(CountPixels(img, GreenSide), area / 20);
}

bool WarmFace(QRgb c)
{
    return qRed(c) >= 220 && qRed(c) > qBlue(c) + 20;
}
bool DarkBlueSide(QRgb c)
{
    return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60 && qBlue(c) < 200;
}

TEST(MenuTitle, CreamToPinkFacesOverDarkBlueSides)
{
    const QImage img = LoadAsset("menu/Image3.png");
    ASSERT_FALSE(img.isNull());
    const int area = img.width() * img.height();
    EXPECT_GT(CountPixels(img, WarmFace), area / 6);
    EXPECT_GT(CountPixels(img, DarkBlueSide), area / 12);
    // The faces run from cream (more green than blue) at the top to pink (more blue than green) below.
    double creamY = 0, pinkY = 0;
    int cream = 0, pink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (!WarmFace(c))
                continue;
            if (qGreen(c) > qBlue(c)) {
                creamY += y;
                ++cream;
            } else {
                pinkY += y;
                ++pink;
            }
        }
    ASSERT_GT(cream, 0);
    ASSERT_GT(pink, 0);
    EXPECT_LT(creamY / cream + 8, pinkY / pink);
}

}  // namespace

}  // namespace tavrix::assets

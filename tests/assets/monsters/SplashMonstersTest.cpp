// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash window's two monsters: keyed on black, shown on black and on
// the menu's grey stone.
#include "PictureFacts.h"

#include <gtest/gtest.h>

#include "tests/support/CaseName.h"

#include <algorithm>

namespace tavrix::assets {

namespace {

struct TPictureCase {
    const char* Path;
    int Width;
    int Height;
};

// GoogleTest finds this by its name and argument type and shows the path in failure messages
// instead of the struct's raw bytes.
void PrintTo(const TPictureCase& c, std::ostream* os)
{
    *os << c.Path;
}

// The order matters: the Splash suite below picks the two splash pictures by their indexes 0 and
// 1.
const TPictureCase AllPictures[] = {
    {"splash/Image1.png", 80, 106},
    {"splash/Image2.png", 76, 94},
    {"menu/Im_cherepok.png", 60, 34},
    {"menu/Im_cherepok2.png", 60, 34},
};

class TEveryPicture : public testing::TestWithParam<TPictureCase> {};

TEST_P(TEveryPicture, HasItsSizeAndIsOpaque)
{
    const QImage image = LoadAsset(GetParam().Path);
    ASSERT_FALSE(image.isNull()) << "cannot load " << GetParam().Path;
    EXPECT_EQ(image.width(), GetParam().Width);
    EXPECT_EQ(image.height(), GetParam().Height);
    EXPECT_FALSE(image.hasAlphaChannel());
}

// GoogleTest allows only letters, digits and underscores in these names, so a path with its slash
// and dot cannot serve as it is.
INSTANTIATE_TEST_SUITE_P(Monsters, TEveryPicture, testing::ValuesIn(AllPictures),
                         [](const auto& info) { return support::CaseName(info.param.Path); });

class TSplashPicture : public testing::TestWithParam<TPictureCase> {
protected:
    void SetUp() override
    {
        Image = LoadAsset(GetParam().Path);
        // A fatal failure in SetUp keeps the test body from running, so the tests of this fixture
        // can read pixels without a check of their own.
        ASSERT_FALSE(Image.isNull());
    }
    QImage Image;
};

TEST_P(TSplashPicture, BottomLeftPixelIsTheBlackKey)
{
    EXPECT_TRUE(IsBlack(Image.pixel(0, Image.height() - 1)));
}

// Pure black shut in by the figure would be keyed out with the background, so dark parts such as
// sockets must use a near-black colour.
TEST_P(TSplashPicture, HasNoSeeThroughHolesInsideTheFigure)
{
    EXPECT_EQ(EnclosedKeyPixels(Image, qRgb(0, 0, 0)), 0);
}

TEST_P(TSplashPicture, HasNoDarkFringeBlendedTowardTheKey)
{
    // The darkest colour a figure uses is a deliberate near-black; anything
    // darker but not black would be a blend toward the key.
    const int fringe = CountPixels(Image, [](QRgb p) {
        // The brightest channel decides: (9, 9, 9) is fringe, while (10, 0, 0) is not.
        return !IsBlack(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) < 10;
    });
    EXPECT_EQ(fringe, 0);
}

TEST_P(TSplashPicture, FigureFillsAReasonableShare)
{
    const int figure = CountPixels(Image, [](QRgb p) { return !IsBlack(p); });
    const int all = Image.width() * Image.height();
    // For the 80x106 picture, with 8480 pixels, the figure must have more than 2968 and fewer than
    // 7208.
    EXPECT_GT(figure, all * 35 / 100);
    EXPECT_LT(figure, all * 85 / 100);
}

INSTANTIATE_TEST_SUITE_P(Splash, TSplashPicture, testing::Values(AllPictures[0], AllPictures[1]),
                         [](const auto& info) { return support::CaseName(info.param.Path); });

bool IsNearWhite(QRgb p)
{
    return qRed(p) >= 235 && qGreen(p) >= 235 && qBlue(p) >= 235;
}

int Luminance(QRgb p)
{
    // The weights add up to 1000, so the result stays within 0 to 255 and a grey keeps its own
    // value. Pure red gives 76245 / 1000 = 76.
    return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
}

TEST(DemonMask, HasTwoWhiteEyesInTheUpperFace)
{
    const QImage mask = LoadAsset("splash/Image1.png");
    ASSERT_FALSE(mask.isNull());
    // The two areas meet without overlapping, columns 24 to 46 and 47 to 69, so no pixel can count
    // for both eyes.
    EXPECT_GE(CountPixels(mask, IsNearWhite, QRect(24, 38, 23, 18)), 8) << "left eye";
    EXPECT_GE(CountPixels(mask, IsNearWhite, QRect(47, 38, 23, 18)), 8) << "right eye";
}

TEST(DemonMask, IsGreyMetalWithSilverHighlightsAndDeepShadows)
{
    const QImage mask = LoadAsset("splash/Image1.png");
    ASSERT_FALSE(mask.isNull());
    const int figure = CountPixels(mask, [](QRgb p) { return !IsBlack(p); });
    const int grey = CountPixels(mask, [](QRgb p) { return !IsBlack(p) && IsNeutralGrey(p, 16); });
    EXPECT_GT(grey, figure * 85 / 100);
    EXPECT_GT(CountPixels(mask, [](QRgb p) { return IsNeutralGrey(p, 16) && Luminance(p) >= 190; }), figure / 20);
    // Shadows inside the figure, not the dark outline around it.
    int shadows = 0;
    // The outermost rows and columns are left out because each pixel's four neighbours are read.
    for (int y = 1; y + 1 < mask.height(); ++y)
        for (int x = 1; x + 1 < mask.width(); ++x) {
            // Only the neighbours must belong to the figure. The pixel itself may be black, and
            // then counts as a shadow.
            const bool interior = !IsBlack(mask.pixel(x - 1, y)) && !IsBlack(mask.pixel(x + 1, y)) &&
                                  !IsBlack(mask.pixel(x, y - 1)) && !IsBlack(mask.pixel(x, y + 1));
            shadows += interior && Luminance(mask.pixel(x, y)) < 50;
        }
    EXPECT_GT(shadows, figure / 10);
}

int FigureRunsInColumn(const QImage& image, int x)
{
    int runs = 0;
    bool inside = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool figure = !IsBlack(image.pixel(x, y));
        // A run is counted where it starts, on the step from black to figure. A column of black,
        // figure, figure, black, figure gives 2, and a run touching the top edge counts because
        // `inside` starts as false.
        runs += figure && !inside;
        inside = figure;
    }
    return runs;
}

TEST(DemonMask, HasSeparateSpikesAtItsLeftSideOnly)
{
    const QImage mask = LoadAsset("splash/Image1.png");
    ASSERT_FALSE(mask.isNull());
    EXPECT_GE(FigureRunsInColumn(mask, 6), 4);
    // This is the mirror image of column 6, column 73 in a picture 80 wide, so both sides are
    // measured at the same depth.
    EXPECT_LE(FigureRunsInColumn(mask, mask.width() - 1 - 6), 2);
}

TEST(HelmetSkull, IsAWhiteSkullBelowADarkHelmet)
{
    const QImage skull = LoadAsset("splash/Image2.png");
    ASSERT_FALSE(skull.isNull());
    // Sockets, nose and bite are dark; the bone around them must be white.
    const QRect face(18, 46, 40, 36);
    // Leaving out pixels below 60 keeps the dark features from diluting the share: white must be
    // over half of the bone, not of the whole area.
    const int bone = CountPixels(
        skull, [](QRgb p) { return Luminance(p) >= 60; }, face);
    const int white = CountPixels(
        skull, [](QRgb p) { return IsNeutralGrey(p, 16) && Luminance(p) >= 200; }, face);
    EXPECT_GT(white, bone / 2);

    const QRect helmet(18, 14, 40, 24);
    long sum = 0;
    int n = 0;
    for (int y = helmet.top(); y <= helmet.bottom(); ++y)
        for (int x = helmet.left(); x <= helmet.right(); ++x)
            if (const QRgb p = skull.pixel(x, y); !IsBlack(p)) {
                sum += Luminance(p);
                ++n;
            }
    // More than 864 of the 960 pixels must be figure, so the average speaks for the whole helmet.
    // This also ends the test before a division by zero.
    ASSERT_GT(n, helmet.width() * helmet.height() * 9 / 10);
    EXPECT_LT(sum / n, 70);
}

TEST(HelmetSkull, HasHornsRisingAtBothUpperCorners)
{
    const QImage skull = LoadAsset("splash/Image2.png");
    ASSERT_FALSE(skull.isNull());
    const auto figure = [](QRgb p) { return !IsBlack(p); };
    EXPECT_GT(CountPixels(skull, figure, QRect(0, 0, 12, 16)), 20);
    // Columns 64 to 75 end at the right edge of the 76-wide picture, mirroring the left area. Each
    // corner holds 192 pixels, of which more than 20 must be figure.
    EXPECT_GT(CountPixels(skull, figure, QRect(64, 0, 12, 16)), 20);
}

}  // namespace

}  // namespace tavrix::assets

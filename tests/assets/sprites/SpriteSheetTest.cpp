// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sprite sheet's layout: picture sizes, masks, the invulnerable band and the maze tiles.

#include "GamePictures.h"

#include <gtest/gtest.h>

#include "tests/support/CaseName.h"

#include <cstdlib>
#include <string>

namespace tavrix::assets {

namespace {

struct TPictureSize {
    const char* Name;
    int Width;
    int Height;
};

void PrintTo(const TPictureSize& p, std::ostream* os)
{
    *os << p.Name;
}

class TPictureFile : public testing::TestWithParam<TPictureSize> {};

TEST_P(TPictureFile, IsOpaqueRgbOfItsSize)
{
    const QImage image = LoadRaw(QString::fromLatin1(GetParam().Name));
    ASSERT_FALSE(image.isNull()) << GetParam().Name;
    EXPECT_EQ(image.width(), GetParam().Width);
    EXPECT_EQ(image.height(), GetParam().Height);
    EXPECT_FALSE(image.hasAlphaChannel());
}

INSTANTIATE_TEST_SUITE_P(GamePictures, TPictureFile,
                         testing::Values(TPictureSize{"ImBit.png", 128, 64}, TPictureSize{"Im_orn_v.png", 16, 8},
                                         TPictureSize{"Im_orn_b.png", 8, 16}),
                         [](const auto& info) { return support::CaseName(info.param.Name); });

struct TAnimationFrame {
    TBand Band;
    int Frame;
};

void PrintTo(const TAnimationFrame& f, std::ostream* os)
{
    *os << "band " << f.Band << " frame " << f.Frame;
}

std::string FrameName(const testing::TestParamInfo<TAnimationFrame>& info)
{
    static const char* const Bands[] = {"Player", "Guard", "Tiles", "Invulnerable"};
    return std::string(Bands[info.param.Band]) + std::to_string(info.param.Frame);
}

class TMaskedFrame : public testing::TestWithParam<TAnimationFrame> {};

TEST_P(TMaskedFrame, MaskIsTheComplementOfTheImage)
{
    const QImage image = FrameImage(GetParam().Band, GetParam().Frame);
    const QImage mask = FrameMask(GetParam().Band, GetParam().Frame);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb expected = image.pixel(x, y) == Black ? White : Black;
            ASSERT_EQ(mask.pixel(x, y), expected) << "at " << x << "," << y;
        }
}

TEST_P(TMaskedFrame, ImageIsNotEmpty)
{
    EXPECT_GT(ColoursOf(FrameImage(GetParam().Band, GetParam().Frame)).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sheet, TMaskedFrame,
                         testing::Values(TAnimationFrame{PlayerBand, 0}, TAnimationFrame{PlayerBand, 1},
                                         TAnimationFrame{PlayerBand, 2}, TAnimationFrame{PlayerBand, 3},
                                         TAnimationFrame{GuardBand, 0}, TAnimationFrame{GuardBand, 1},
                                         TAnimationFrame{GuardBand, 2}, TAnimationFrame{GuardBand, 3},
                                         TAnimationFrame{InvulnerableBand, 0}, TAnimationFrame{InvulnerableBand, 1},
                                         TAnimationFrame{InvulnerableBand, 2}, TAnimationFrame{InvulnerableBand, 3}),
                         FrameName);

TEST(InvulnerableLook, SharesTheNormalLooksMasks)
{
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(FrameMask(InvulnerableBand, k), FrameMask(PlayerBand, k)) << "frame " << k;
}

TEST(InvulnerableLook, TurnsArmsAndMediumBlueSparksYellowAndKeepsTheRest)
{
    for (int k = 0; k < 4; ++k) {
        const QImage normal = FrameImage(PlayerBand, k);
        const QImage invulnerable = FrameImage(InvulnerableBand, k);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb was = normal.pixel(x, y);
                const QRgb expected = (was == Azure || was == MediumBlue) ? Yellow : was;
                ASSERT_EQ(invulnerable.pixel(x, y), expected) << "frame " << k << " at " << x << "," << y;
            }
    }
}

TEST(Tiles, BrickIsRedWithMortarLinesAndStaggeredJoints)
{
    const QImage brick = SheetCell(TileBand, 1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool mortarRow = y == 2 || y == 10;
            const bool outerJoint = x == 2 && (y <= 1 || y >= 11);
            const bool innerJoint = x == 9 && y >= 3 && y <= 9;
            const QRgb expected = (mortarRow || outerJoint || innerJoint) ? Black : Red;
            ASSERT_EQ(brick.pixel(x, y), expected) << "at " << x << "," << y;
        }
}

TEST(Tiles, UnusedSlotsAreBlack)
{
    for (int slot : {2, 5, 6, 7})
        EXPECT_EQ(ColoursOf(SheetCell(TileBand, slot)), std::set<QRgb>{Black}) << "slot " << slot;
}

TEST(Tiles, CoinIsAYellowDollarFiveByNineCentred)
{
    const QImage coin = SheetCell(TileBand, 0);
    EXPECT_EQ(ColoursOf(coin), (std::set<QRgb>{Black, Yellow}));
    const QRect sign = BoundsOf(coin, Yellow);
    EXPECT_EQ(sign.width(), 5);
    EXPECT_EQ(sign.height(), 9);
    // An odd size cannot sit exactly in the middle of 16: at most half a pixel off.
    EXPECT_LE(std::abs(sign.left() + sign.right() + 1 - 16), 1);
    EXPECT_LE(std::abs(sign.top() + sign.bottom() + 1 - 16), 1);
}

TEST(Tiles, TokenIsARingTwelveAcrossAroundABlueH)
{
    const QImage token = SheetCell(TileBand, 3);
    EXPECT_EQ(ColoursOf(token), (std::set<QRgb>{Black, Yellow, TokenBlue}));
    const QRect ring = BoundsOf(token, Yellow);
    EXPECT_EQ(ring.width(), 12);
    EXPECT_EQ(ring.height(), 12);
    const QRect letter = BoundsOf(token, TokenBlue);
    EXPECT_TRUE(ring.adjusted(1, 1, -1, -1).contains(letter));
    EXPECT_EQ(letter.height(), 6);
}

TEST(Tiles, TokenLetterHasTwoUprightsAndACrossbar)
{
    const QImage token = SheetCell(TileBand, 3);
    const QRect letter = BoundsOf(token, TokenBlue);
    int crossbarRows = 0;
    for (int y = letter.top(); y <= letter.bottom(); ++y) {
        bool wholeRow = true;
        for (int x = letter.left(); x <= letter.right(); ++x) {
            const bool upright = x - letter.left() < 2 || letter.right() - x < 2;
            const bool blue = token.pixel(x, y) == TokenBlue;
            if (upright) {
                EXPECT_TRUE(blue) << "upright gap at " << x << "," << y;
            }
            wholeRow = wholeRow && blue;
        }
        crossbarRows += wholeRow ? 1 : 0;
        if (!wholeRow) {
            EXPECT_NE(token.pixel(letter.left() + 2, y), TokenBlue) << "row " << y;
            EXPECT_NE(token.pixel(letter.right() - 2, y), TokenBlue) << "row " << y;
        }
    }
    EXPECT_EQ(crossbarRows, 2);
    EXPECT_GT(letter.width(), 4) << "the uprights must stand apart";
}

TEST(Tiles, BagShowsSackBandAndMoneyMark)
{
    const std::set<QRgb> colours = ColoursOf(SheetCell(TileBand, 4));
    for (QRgb named : {Yellow, Blue, DarkGreen})
        EXPECT_TRUE(colours.count(named)) << std::hex << named;
}

}  // namespace

}  // namespace tavrix::assets

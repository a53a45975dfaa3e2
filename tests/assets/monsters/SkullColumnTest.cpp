// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The skull sheets the menu stacks down its edges with an AND of the mask
// and an OR of the skull.
#include "PictureFacts.h"

#include <gtest/gtest.h>

namespace tavrix::assets {

namespace {

constexpr int Half = 30;

// The first sheet holds the skull in columns 0 to 29 and its mask in columns 30 to 59. The second
// is the whole sheet mirrored, so its mask comes first.
class TSkullSheets : public testing::Test {
protected:
    void SetUp() override
    {
        Left = LoadAsset("menu/Im_cherepok.png");
        Right = LoadAsset("menu/Im_cherepok2.png");
        // A failed load has size 0 by 0 and stops here. A fatal failure in SetUp keeps the test
        // body from running, so the pixel reads below stay within both sheets.
        ASSERT_EQ(Left.size(), QSize(60, 34));
        ASSERT_EQ(Right.size(), QSize(60, 34));
    }
    QImage Left;
    QImage Right;
};

TEST_F(TSkullSheets, MaskIsTheExactComplementOfTheSkull)
{
    for (int y = 0; y < Left.height(); ++y)
        for (int x = 0; x < Half; ++x) {
            // White under a black pixel keeps the background through the AND; black under the
            // skull clears it for the OR.
            const QRgb expected = IsBlack(Left.pixel(x, y)) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            ASSERT_EQ(Left.pixel(Half + x, y) & 0xFFFFFFu, expected & 0xFFFFFFu) << "at " << x << "," << y;
        }
}

TEST_F(TSkullSheets, SecondSheetIsTheExactMirrorOfTheFirst)
{
    for (int y = 0; y < Left.height(); ++y)
        for (int x = 0; x < Left.width(); ++x)
            ASSERT_EQ(Right.pixel(Left.width() - 1 - x, y), Left.pixel(x, y)) << "at " << x << "," << y;
}

TEST_F(TSkullSheets, SkullIsSilverGreyOnBlack)
{
    const QRect skull(0, 0, Half, Left.height());
    const int notGrey = CountPixels(
        Left, [](QRgb p) { return !IsBlack(p) && !IsNeutralGrey(p, 8); }, skull);
    EXPECT_EQ(notGrey, 0);
    const int figure = CountPixels(
        Left, [](QRgb p) { return !IsBlack(p); }, skull);
    // The skull half has 30 * 34 = 1020 pixels, so more than 510 must belong to the figure.
    EXPECT_GT(figure, Half * Left.height() / 2);
    EXPECT_GT(CountPixels(
                  Left, [](QRgb p) { return qGreen(p) >= 200; }, skull),
              figure / 20)
        << "highlights";
    EXPECT_GT(CountPixels(
                  Left, [](QRgb p) { return !IsBlack(p) && qGreen(p) < 40; }, skull),
              figure / 20)
        << "sockets and outline";
}

TEST_F(TSkullSheets, SkullFacesAwayFromItsMirror)
{
    // The two columns must not be the same picture: the skull is turned.
    QImage skull = Left.copy(0, 0, Half, Left.height());
    // A skull symmetrical about its vertical axis would equal its flipped copy and fail.
    EXPECT_NE(skull, skull.mirrored(true, false));
}

}  // namespace

}  // namespace tavrix::assets

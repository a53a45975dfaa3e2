// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadAsset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavrix::assets {

namespace {

constexpr int Size = 50;

class TStoneTexture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Img = LoadAsset("menu/Im_texture.png");
        ASSERT_EQ(Img.size(), QSize(Size, Size));
    }
    int Grey(int x, int y) const { return qRed(Img.pixel((x + Size) % Size, (y + Size) % Size)); }

    // Mean absolute difference between row y and the row below it (wrapping).
    double RowStep(int y) const
    {
        double s = 0;
        for (int x = 0; x < Size; ++x)
            s += std::abs(Grey(x, y) - Grey(x, y + 1));
        return s / Size;
    }
    double ColumnStep(int x) const
    {
        double s = 0;
        for (int y = 0; y < Size; ++y)
            s += std::abs(Grey(x, y) - Grey(x + 1, y));
        return s / Size;
    }

    QImage Img;
};

TEST_F(TStoneTexture, IsPureGreyWithinItsRangeAndAverage)
{
    double sum = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const QRgb c = Img.pixel(x, y);
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << "," << y;
            ASSERT_GE(qRed(c), 87) << x << "," << y;
            ASSERT_LE(qRed(c), 127) << x << "," << y;
            sum += qRed(c);
        }
    EXPECT_NEAR(sum / (Size * Size), 107.0, 3.0);
}

// Where tiles meet, the last row and column step to the first no more than
// neighbours step inside. Rows and columns are pooled: the grain is fine, and
// one row pair alone varies too much to tell a seam from chance.
TEST_F(TStoneTexture, TilesWithoutSeams)
{
    double inside = 0;
    for (int i = 0; i + 1 < Size; ++i)
        inside += RowStep(i) + ColumnStep(i);
    inside /= Size - 1;
    EXPECT_LE(RowStep(Size - 1) + ColumnStep(Size - 1), 1.15 * inside);
}

// Fine grain: neighbours differ visibly, yet no 10 x 10 patch is much darker or
// lighter than the whole, which would repeat as a blotch across the menu.
TEST_F(TStoneTexture, IsFineGrainedWithoutBlotches)
{
    double step = 0;
    for (int i = 0; i + 1 < Size; ++i)
        step += RowStep(i) + ColumnStep(i);
    EXPECT_GE(step / (2 * (Size - 1)), 3.0);

    double mean = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            mean += Grey(x, y);
    mean /= Size * Size;
    double worst = 0;
    for (int by = 0; by < Size; by += 5)
        for (int bx = 0; bx < Size; bx += 5) {
            double patch = 0;
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x)
                    patch += Grey(bx + x, by + y);
            worst = std::max(worst, std::abs(patch / 100 - mean));
        }
    EXPECT_LE(worst, 3.0);
}

}  // namespace

}  // namespace tavrix::assets

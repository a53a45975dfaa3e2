#include "LoadAsset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavrix::assets {

namespace {

constexpr int kSize = 50;

class TStoneTexture : public ::testing::Test {
protected:
    void SetUp() override
    {
        img = loadAsset("menu/Im_texture.png");
        ASSERT_EQ(img.size(), QSize(kSize, kSize));
    }
    int grey(int x, int y) const { return qRed(img.pixel((x + kSize) % kSize, (y + kSize) % kSize)); }

    // Mean absolute difference between row y and the row below it (wrapping).
    double rowStep(int y) const
    {
        double s = 0;
        for (int x = 0; x < kSize; ++x)
            s += std::abs(grey(x, y) - grey(x, y + 1));
        return s / kSize;
    }
    double columnStep(int x) const
    {
        double s = 0;
        for (int y = 0; y < kSize; ++y)
            s += std::abs(grey(x, y) - grey(x + 1, y));
        return s / kSize;
    }

    QImage img;
};

TEST_F(TStoneTexture, IsPureGreyWithinItsRangeAndAverage)
{
    double sum = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const QRgb c = img.pixel(x, y);
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << "," << y;
            ASSERT_GE(qRed(c), 87) << x << "," << y;
            ASSERT_LE(qRed(c), 127) << x << "," << y;
            sum += qRed(c);
        }
    EXPECT_NEAR(sum / (kSize * kSize), 107.0, 3.0);
}

// Where tiles meet, the last row and column step to the first no more than
// neighbours step inside. Rows and columns are pooled: the grain is fine, and
// one row pair alone varies too much to tell a seam from chance.
TEST_F(TStoneTexture, TilesWithoutSeams)
{
    double inside = 0;
    for (int i = 0; i + 1 < kSize; ++i)
        inside += rowStep(i) + columnStep(i);
    inside /= kSize - 1;
    EXPECT_LE(rowStep(kSize - 1) + columnStep(kSize - 1), 1.15 * inside);
}

// Fine grain: neighbours differ visibly, yet no 10 x 10 patch is much darker or
// lighter than the whole, which would repeat as a blotch across the menu.
TEST_F(TStoneTexture, IsFineGrainedWithoutBlotches)
{
    double step = 0;
    for (int i = 0; i + 1 < kSize; ++i)
        step += rowStep(i) + columnStep(i);
    EXPECT_GE(step / (2 * (kSize - 1)), 3.0);

    double mean = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            mean += grey(x, y);
    mean /= kSize * kSize;
    double worst = 0;
    for (int by = 0; by < kSize; by += 5)
        for (int bx = 0; bx < kSize; bx += 5) {
            double patch = 0;
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x)
                    patch += grey(bx + x, by + y);
            worst = std::max(worst, std::abs(patch / 100 - mean));
        }
    EXPECT_LE(worst, 3.0);
}

}  // namespace

} // namespace tavrix::assets

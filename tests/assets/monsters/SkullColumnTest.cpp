// The skull sheets the menu stacks down its edges with an AND of the mask
// and an OR of the skull.
#include "PictureFacts.h"

#include <gtest/gtest.h>

namespace tavrix::assets {


namespace {

constexpr int kHalf = 30;

class TSkullSheets : public testing::Test {
protected:
    void SetUp() override
    {
        left = loadAsset("menu/Im_cherepok.png");
        right = loadAsset("menu/Im_cherepok2.png");
        ASSERT_EQ(left.size(), QSize(60, 34));
        ASSERT_EQ(right.size(), QSize(60, 34));
    }
    QImage left;
    QImage right;
};

TEST_F(TSkullSheets, MaskIsTheExactComplementOfTheSkull)
{
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < kHalf; ++x) {
            const QRgb expected = isBlack(left.pixel(x, y)) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            ASSERT_EQ(left.pixel(kHalf + x, y) & 0xFFFFFFu, expected & 0xFFFFFFu) << "at " << x << "," << y;
        }
}

TEST_F(TSkullSheets, SecondSheetIsTheExactMirrorOfTheFirst)
{
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            ASSERT_EQ(right.pixel(left.width() - 1 - x, y), left.pixel(x, y)) << "at " << x << "," << y;
}

TEST_F(TSkullSheets, SkullIsSilverGreyOnBlack)
{
    const QRect skull(0, 0, kHalf, left.height());
    const int notGrey = countPixels(left, [](QRgb p) { return !isBlack(p) && !isNeutralGrey(p, 8); }, skull);
    EXPECT_EQ(notGrey, 0);
    const int figure = countPixels(left, [](QRgb p) { return !isBlack(p); }, skull);
    EXPECT_GT(figure, kHalf * left.height() / 2);
    EXPECT_GT(countPixels(left, [](QRgb p) { return qGreen(p) >= 200; }, skull), figure / 20) << "highlights";
    EXPECT_GT(countPixels(left, [](QRgb p) { return !isBlack(p) && qGreen(p) < 40; }, skull), figure / 20)
        << "sockets and outline";
}

TEST_F(TSkullSheets, SkullFacesAwayFromItsMirror)
{
    // The two columns must not be the same picture: the skull is turned.
    QImage skull = left.copy(0, 0, kHalf, left.height());
    EXPECT_NE(skull, skull.mirrored(true, false));
}

}  // namespace

} // namespace tavrix::assets

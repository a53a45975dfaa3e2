#include "LoadAsset.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace tavrix::assets {

namespace {

// The wallpaper brick: bed joints in rows 2 and 9; the head joint is in
// column 2 outside the middle course and in column 9 inside it.
bool TileMortar(int x, int y)
{
    if (y == 2 || y == 9)
        return true;
    return (y >= 3 && y <= 8) ? x == 9 : x == 2;
}

// The icon: bed joints in rows 2, 10, 18, 26; courses alternate between head
// joints in columns 4 and 20 and in columns 11 and 27, starting with 4 and 20.
bool IconMortar(int x, int y)
{
    const int beds[] = {2, 10, 18, 26};
    int course = 0;
    for (int b : beds) {
        if (y == b)
            return true;
        if (y > b)
            ++course;
    }
    return course % 2 == 0 ? (x == 4 || x == 20) : (x == 11 || x == 27);
}

struct TBrickCase {
    const char* File;
    int Size;
    QRgb Brick;
    std::function<bool(int, int)> Mortar;
};

void PrintTo(const TBrickCase& c, std::ostream* os)
{
    *os << c.File;
}

class TBrickPicture : public ::testing::TestWithParam<TBrickCase> {};

TEST_P(TBrickPicture, MatchesItsDefinitionPixelForPixel)
{
    const TBrickCase& c = GetParam();
    const QImage img = LoadAsset(QString::fromUtf8(c.File));
    ASSERT_FALSE(img.isNull()) << c.File;
    ASSERT_EQ(img.size(), QSize(c.Size, c.Size));
    EXPECT_FALSE(img.hasAlphaChannel());
    for (int y = 0; y < c.Size; ++y)
        for (int x = 0; x < c.Size; ++x) {
            const QRgb expected = c.Mortar(x, y) ? qRgb(0, 0, 0) : c.Brick;
            ASSERT_EQ(img.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF) << c.File << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Tiles, TBrickPicture,
                         ::testing::Values(TBrickCase{"menu/Im_Kir.png", 14, qRgb(160, 0, 0), TileMortar},
                                           TBrickCase{"icon/tavrix.png", 32, qRgb(255, 0, 0), IconMortar}),
                         [](const auto& info) { return CaseName(info.param.File); });

TEST(IconFile, IcoHoldsTheSameOpaquePicture)
{
    const QImage png = LoadAsset("icon/tavrix.png");
    const QImage ico = LoadAsset("icon/tavrix.ico");
    ASSERT_FALSE(ico.isNull());
    ASSERT_EQ(ico.size(), png.size());
    for (int y = 0; y < ico.height(); ++y)
        for (int x = 0; x < ico.width(); ++x) {
            ASSERT_EQ(qAlpha(ico.pixel(x, y)), 255) << x << "," << y;
            ASSERT_EQ(ico.pixel(x, y) & 0xFFFFFF, png.pixel(x, y) & 0xFFFFFF) << x << "," << y;
        }
}

}  // namespace

}  // namespace tavrix::assets

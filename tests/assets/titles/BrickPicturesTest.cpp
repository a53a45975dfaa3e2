#include "LoadAsset.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

namespace tavrix::assets {

namespace {

// The pictures as the game's design gives them: '#' black mortar, 'o' brick.
using TBrickGrid = std::vector<std::string_view>;

// The game screen's wallpaper: bed joints in rows 2 and 9; the head joint in column 2 in rows 0 to 1
// and 10 to 13, and in column 9 in rows 3 to 8.
// clang-format off
const TBrickGrid WallpaperBrick = {
    "oo#ooooooooooo",
    "oo#ooooooooooo",
    "##############",
    "ooooooooo#oooo",
    "ooooooooo#oooo",
    "ooooooooo#oooo",
    "ooooooooo#oooo",
    "ooooooooo#oooo",
    "ooooooooo#oooo",
    "##############",
    "oo#ooooooooooo",
    "oo#ooooooooooo",
    "oo#ooooooooooo",
    "oo#ooooooooooo",
};

// The icon: bed joints in rows 2, 10, 18 and 26; head joints in columns 4 and 20 above row 2,
// between rows 10 and 18 and below row 26, and in columns 11 and 27 in the other two courses.
const TBrickGrid IconBricks = {
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
    "################################",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "################################",
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
    "################################",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "ooooooooooo#ooooooooooooooo#oooo",
    "################################",
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
    "oooo#ooooooooooooooo#ooooooooooo",
};
// clang-format on

struct TBrickCase {
    const char* File;
    QRgb Brick;
    const TBrickGrid& Drawing;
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
    const int size = static_cast<int>(c.Drawing.size());
    ASSERT_EQ(img.size(), QSize(size, size));
    EXPECT_FALSE(img.hasAlphaChannel());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb expected = c.Drawing[y][x] == '#' ? qRgb(0, 0, 0) : c.Brick;
            ASSERT_EQ(img.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF) << c.File << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Tiles, TBrickPicture,
                         ::testing::Values(TBrickCase{"menu/Im_Kir.png", qRgb(160, 0, 0), WallpaperBrick},
                                           TBrickCase{"icon/tavrix.png", qRgb(255, 0, 0), IconBricks}),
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

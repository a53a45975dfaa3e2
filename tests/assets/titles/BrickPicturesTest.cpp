// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadAsset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string_view>
#include <utility>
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

// Runs of consecutive indices for which `inRun` holds, as (first, length).
std::vector<std::pair<int, int>> Runs(int count, const std::function<bool(int)>& inRun)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < count; ++i) {
        if (!inRun(i))
            continue;
        if (runs.empty() || runs.back().first + runs.back().second != i)
            runs.push_back({i, 0});
        ++runs.back().second;
    }
    return runs;
}

// The desktop's icon sizes, each drawn at its size: two colours only (no blur of a resample),
// four bed joints across the whole width, and two head joints per course that alternate
// between the courses, every joint as thick as a pixel of the 32-pixel design, rounded.
TEST(IconSizes, EachSizeIsTheRunningBondDrawnCrisp)
{
    for (int size : {16, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage img = LoadAsset(QStringLiteral("icon/tavrix-%1.png").arg(size));
        ASSERT_EQ(img.size(), QSize(size, size));
        ASSERT_FALSE(img.hasAlphaChannel());
        const auto black = [&](int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == 0; };
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_TRUE(black(x, y) || (img.pixel(x, y) & 0xFFFFFF) == 0xFF0000) << x << "," << y;

        const int joint = std::max(1, (size + 16) / 32);
        const auto beds = Runs(size, [&](int y) {
            for (int x = 0; x < size; ++x)
                if (!black(x, y))
                    return false;
            return true;
        });
        ASSERT_EQ(beds.size(), 4u);
        std::vector<std::vector<std::pair<int, int>>> heads;
        int top = 0;
        for (size_t course = 0; course <= beds.size(); ++course) {
            EXPECT_TRUE(course == beds.size() || beds[course].second == joint) << "bed joint " << course;
            const int bottom = course == beds.size() ? size : beds[course].first;
            const auto column = [&](int x) {
                for (int y = top; y < bottom; ++y)
                    if (!black(x, y))
                        return false;
                return true;
            };
            heads.push_back(Runs(size, column));
            ASSERT_EQ(heads.back().size(), 2u) << "course " << course;
            for (const auto& [left, width] : heads.back())
                EXPECT_EQ(width, joint) << "course " << course;
            // Nothing but the joints is black inside a course.
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < size; ++x)
                    ASSERT_EQ(black(x, y), column(x)) << x << "," << y;
            if (course > 0) {
                EXPECT_NE(heads[course][0].first, heads[course - 1][0].first) << "course " << course;
            }
            top = course == beds.size() ? size : beds[course].first + beds[course].second;
        }
        EXPECT_EQ(heads[0], heads[2]);
        EXPECT_EQ(heads[1], heads[3]);
    }
}

// Where a size is a whole multiple of 32, the picture is the 32-pixel icon with each pixel a square.
TEST(IconSizes, WholeMultiplesAreTheDesignPixelForPixel)
{
    const QImage design = LoadAsset("icon/tavrix.png");
    for (int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage img = LoadAsset(QStringLiteral("icon/tavrix-%1.png").arg(size));
        ASSERT_EQ(img.size(), QSize(size, size));
        const int scale = size / 32;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(img.pixel(x, y), design.pixel(x / scale, y / scale)) << x << "," << y;
    }
}

}  // namespace

}  // namespace tavrix::assets

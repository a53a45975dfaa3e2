// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>

#include "screens/GameLayout.h"

namespace tavrix::screens {

namespace {

const struct {
    QRect TGameLayout::*Panel;
    QRect Place;  // size and offset from the play field at scale 1
} Panels[] = {
    {&TGameLayout::PPause, {288, 218, 225, 65}},
    {&TGameLayout::Info, {152, 567, 496, 23}},
    {&TGameLayout::PLevel, {268, 15, 265, 62}},
    {&TGameLayout::PSchet, {655, 80, 129, 65}},
    {&TGameLayout::PLive, {655, 145, 129, 65}},
    {&TGameLayout::PInfa, {33, 410, 734, 27}},
    {&TGameLayout::PRis, {8, 8, 150, 113}},
    {&TGameLayout::PRek, {256, 244, 289, 113}},
    // The replay's banner: in the field's empty band between the key legend and the credit.
    {&TGameLayout::PReplay, {160, 462, 480, 56}},
};

int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

}  // namespace

TEST(GameLayout, PanelsKeepTheirOffsetsFromThePlayFieldOnEveryScreen)
{
    const struct {
        int Width;
        int Height;
    } screens[] = {{800, 600},   {1024, 768}, {1280, 1024}, {1366, 768},
                   {1921, 1081}, {1023, 767}, {640, 480},   {799, 599}};
    for (const auto& s : screens) {
        const TGameLayout layout = ComputeGameLayout(s.Width, s.Height);
        EXPECT_EQ(layout.GameBox, QRect(s.Width / 2 - 400, s.Height / 2 - 300, 800, 600)) << s.Width << "x" << s.Height;
        for (const auto& p : Panels)
            EXPECT_EQ(layout.*p.Panel, p.Place.translated(layout.GameBox.topLeft())) << s.Width << "x" << s.Height;
    }
}

TEST(GameLayout, HalvesTruncateOnOddAndSmallScreens)
{
    const struct {
        int Width;
        int Height;
        QPoint GameBox;
        QPoint PRek;
    } cases[] = {
        {1025, 769, {112, 84}, {368, 328}},
        {640, 480, {-80, -60}, {176, 184}},
        {799, 599, {-1, -1}, {255, 243}},
    };
    for (const auto& c : cases) {
        const TGameLayout layout = ComputeGameLayout(c.Width, c.Height);
        EXPECT_EQ(layout.GameBox.topLeft(), c.GameBox);
        EXPECT_EQ(layout.PRek.topLeft(), c.PRek);
    }
}

TEST(GameLayout, AtAScaleEveryPlaceGrowsInProportionAroundTheCentredPlayField)
{
    const struct {
        QSize Screen;
        double Scale;
    } cases[] = {{{1920, 1080}, 1.8}, {{2560, 1440}, 2.4}, {{3840, 2160}, 3.6}, {{3840, 2160}, 2},
                 {{1920, 1080}, 1.5}, {{1366, 768}, 1.28}, {{640, 480}, 0.8},   {{1921, 1081}, 1.8}};
    for (const auto& c : cases) {
        const double s = c.Scale;
        const TGameLayout layout = ComputeGameLayout(c.Screen.width(), c.Screen.height(), TScale(s));
        const QRect box = layout.GameBox;
        const std::string where =
            std::to_string(c.Screen.width()) + "x" + std::to_string(c.Screen.height()) + " at " + std::to_string(s);
        EXPECT_EQ(box.size(), QSize(Rounded(800 * s), Rounded(600 * s))) << where;
        EXPECT_LE(std::abs(box.left() - (c.Screen.width() - 1 - box.right())), 1) << where;
        EXPECT_LE(std::abs(box.top() - (c.Screen.height() - 1 - box.bottom())), 1) << where;
        for (const auto& p : Panels) {
            const QRect panel = (layout.*p.Panel).translated(-box.topLeft());
            EXPECT_EQ(panel.topLeft(), QPoint(Rounded(p.Place.left() * s), Rounded(p.Place.top() * s))) << where;
            EXPECT_EQ(panel.right() + 1, Rounded((p.Place.right() + 1) * s)) << where;
            EXPECT_EQ(panel.bottom() + 1, Rounded((p.Place.bottom() + 1) * s)) << where;
            EXPECT_TRUE(QRect(QPoint(0, 0), box.size()).contains(panel)) << where;
        }
    }
}

}  // namespace tavrix::screens

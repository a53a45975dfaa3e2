#include <gtest/gtest.h>

#include "screens/GameLayout.h"

namespace tavrix::screens {

TEST(GameLayout, PanelsKeepTheirOffsetsFromThePlayFieldOnEveryScreen)
{
    const struct {
        int Width;
        int Height;
    } screens[] = {{800, 600},   {1024, 768}, {1280, 1024}, {1366, 768},
                   {1921, 1081}, {1023, 767}, {640, 480},   {799, 599}};
    const struct {
        QPoint TGameLayout::*Panel;
        QPoint Offset;
    } offsets[] = {
        {&TGameLayout::PPause, {288, 218}}, {&TGameLayout::Info, {152, 567}},  {&TGameLayout::PLevel, {268, 15}},
        {&TGameLayout::PSchet, {655, 80}},  {&TGameLayout::PLive, {655, 145}}, {&TGameLayout::PInfa, {33, 410}},
        {&TGameLayout::PRis, {8, 8}},       {&TGameLayout::PRek, {256, 244}},
    };
    for (const auto& s : screens) {
        const TGameLayout layout = ComputeGameLayout(s.Width, s.Height);
        EXPECT_EQ(layout.GameBox, QPoint(s.Width / 2 - 400, s.Height / 2 - 300)) << s.Width << "x" << s.Height;
        for (const auto& o : offsets)
            EXPECT_EQ(layout.*o.Panel - layout.GameBox, o.Offset) << s.Width << "x" << s.Height;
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
        EXPECT_EQ(layout.GameBox, c.GameBox);
        EXPECT_EQ(layout.PRek, c.PRek);
    }
}

}  // namespace tavrix::screens

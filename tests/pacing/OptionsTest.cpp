// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tools/pacing/PacingOptions.h"

namespace tavrix::pacing {

TEST(PacingOptionsTest, SecondsAndTheDisplayAreReadAndCheckedForSense)
{
    const struct {
        QStringList Arguments;
        long long Ms;  // 0: refused
        bool OnDisplay = false;
    } cases[] = {
        {{}, 10'000},
        {{"--seconds", "3"}, 3'000},
        {{"--on-display"}, 10'000, true},
        {{"--seconds", "2", "--on-display"}, 2'000, true},
        {{"--seconds=0.25"}, 250},
        {{"--seconds", "3600"}, 3'600'000},
        {{"--seconds", "3601"}, 0},
        {{"--seconds", "0"}, 0},
        {{"--seconds", "0.0001"}, 0},
        {{"--seconds", "-2"}, 0},
        {{"--seconds", "ten"}, 0},
        {{"--seconds", "inf"}, 0},
        {{"--seconds"}, 0},
        {{"--speed", "2"}, 0},
        {{"5"}, 0},
    };
    for (const auto& c : cases) {
        QCommandLineParser parser;
        DescribeOptions(parser);
        QString error;
        const auto options = ReadOptions(parser, QStringList{"tavrix-pacing"} + c.Arguments, error);
        const QString shown = c.Arguments.join(' ');
        if (c.Ms == 0) {
            EXPECT_FALSE(options) << qPrintable(shown);
            EXPECT_FALSE(error.isEmpty()) << qPrintable(shown);
        } else {
            ASSERT_TRUE(options) << qPrintable(shown) << ": " << qPrintable(error);
            EXPECT_EQ(options->Length.count(), c.Ms) << qPrintable(shown);
            EXPECT_EQ(options->OnDisplay, c.OnDisplay) << qPrintable(shown);
        }
    }
}

TEST(PacingOptionsTest, ScreenScaleAndModeOfTheGameWindow)
{
    const struct {
        QStringList Arguments;
        bool Read;
        QSize Screen;
        bool Auto;
        double Factor;
        bool Window = false;
    } cases[] = {
        {{}, true, {}, true, 1},
        {{"--scale", "auto", "--screen", "3840x2160"}, true, {3840, 2160}, true, 1},
        {{"--scale", "2.4"}, true, {}, false, 2.4},
        {{"--scale=1", "--screen=1920x1080"}, true, {1920, 1080}, false, 1},
        {{"--window", "--scale", "1.5"}, true, {}, false, 1.5, true},
        {{"--scale", "0.5"}, false, {}, false, 0},
        {{"--scale"}, false, {}, false, 0},
        {{"--screen", "1920"}, false, {}, false, 0},
        {{"--screen", "0x600"}, false, {}, false, 0},
        {{"--screen", "20000x600"}, false, {}, false, 0},
        {{"--screen", "1920x1080", "--on-display"}, false, {}, false, 0},
    };
    for (const auto& c : cases) {
        QCommandLineParser parser;
        DescribeOptions(parser);
        QString error;
        const auto options = ReadOptions(parser, QStringList{"tavrix-pacing"} + c.Arguments, error);
        const QString shown = c.Arguments.join(' ');
        ASSERT_EQ(options.has_value(), c.Read) << qPrintable(shown) << ": " << qPrintable(error);
        if (!c.Read) {
            EXPECT_FALSE(error.isEmpty()) << qPrintable(shown);
            continue;
        }
        EXPECT_EQ(options->Screen, c.Screen) << qPrintable(shown);
        EXPECT_EQ(options->Scale.Auto, c.Auto) << qPrintable(shown);
        EXPECT_DOUBLE_EQ(options->Scale.Factor, c.Factor) << qPrintable(shown);
        EXPECT_EQ(options->Mode == screens::TWindowMode::Window, c.Window) << qPrintable(shown);
    }
}

}  // namespace tavrix::pacing

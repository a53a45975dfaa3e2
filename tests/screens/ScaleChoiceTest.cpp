// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>

#include "screens/ScaleChoice.h"

namespace tavrix::screens {

TEST(ScaleChoice, OptionIsAutoOrAFactorFromOneToTheLargest)
{
    const struct {
        const char* Text;
        bool Auto;
        double Factor;
    } good[] = {{"auto", true, 1},   {"AUTO", true, 1}, {"1", false, 1},     {"1.5", false, 1.5},
                {"1,5", false, 1.5}, {" 2 ", false, 2}, {"3.6", false, 3.6}, {"8", false, 8}};
    for (const auto& g : good) {
        QString error;
        const auto option = ParseScaleOption(QString::fromUtf8(g.Text), error);
        ASSERT_TRUE(option) << g.Text;
        EXPECT_EQ(option->Auto, g.Auto) << g.Text;
        if (!g.Auto) {
            EXPECT_DOUBLE_EQ(option->Factor, g.Factor) << g.Text;
        }
        EXPECT_TRUE(error.isEmpty()) << g.Text;
    }
    const char* bad[] = {"", "0", "0.5", "0,99", "-2", "8.5", "1e9", "nan", "inf", "два", "2x", "1.5.1"};
    for (const char* text : bad) {
        QString error;
        EXPECT_FALSE(ParseScaleOption(QString::fromUtf8(text), error)) << text;
        EXPECT_TRUE(error.contains(QStringLiteral("--scale"))) << text;
        EXPECT_TRUE(error.contains(QStringLiteral("'%1'").arg(QString::fromUtf8(text)))) << text;
    }
}

TEST(ScaleChoice, GameWindowFitsTheScreenOrTakesThePlayersFactor)
{
    const QSize layout(800, 600);
    const struct {
        QSize Screen;
        double Fitting;
    } screens[] = {{{1920, 1080}, 1.8}, {{2560, 1440}, 2.4}, {{3840, 2160}, 3.6}, {{1280, 1024}, 1.6},
                   {{1366, 768}, 1.28}, {{1024, 600}, 1.0},  {{640, 480}, 0.8},   {{800, 800}, 1.0},
                   {{1920, 1200}, 2.0}, {{3440, 1440}, 2.4}};
    for (const auto& s : screens) {
        const double fitting = GameScale({}, s.Screen, layout);
        EXPECT_DOUBLE_EQ(fitting, s.Fitting) << s.Screen.width() << "x" << s.Screen.height();
        EXPECT_LE(std::lround(800 * fitting), s.Screen.width());
        EXPECT_LE(std::lround(600 * fitting), s.Screen.height());
        EXPECT_DOUBLE_EQ(GameScale({false, 1.5}, s.Screen, layout), 1.5);
    }
}

TEST(ScaleChoice, FrontEndTakesTheGameWindowsScaleWhileEachWindowStaysWellInside)
{
    const QSize menu(358, 317);
    const QSize help(330, 468);
    const struct {
        QSize Screen;
        TScaleOption Option;
        double Menu;
        double Help;
    } cases[] = {
        {{1920, 1080}, {}, 1.8, 1.8},
        {{2560, 1440}, {}, 2.4, 2.4},
        {{3840, 2160}, {}, 3.6, 3.6},
        {{1024, 600}, {}, 1, 1},
        // Not below the design size on the game's account, only where a window must shrink to fit.
        {{640, 480}, {}, 1, 384.0 / 468},
        {{800, 480}, {}, 1, 384.0 / 468},
        {{1920, 1080}, {false, 1}, 1, 1},
        {{1920, 1080}, {false, 1.5}, 1.5, 1.5},
        {{1920, 1080}, {false, 3}, 864.0 / 317, 864.0 / 468},
        {{3840, 2160}, {false, 2}, 2, 2},
        // A wide screen that is not tall: the height decides.
        {{3440, 1440}, {}, 2.4, 2.4},
        {{5120, 1440}, {}, 2.4, 2.4},
    };
    for (const auto& c : cases) {
        const std::string where = std::to_string(c.Screen.width()) + "x" + std::to_string(c.Screen.height());
        const double target = FrontEndTarget(c.Option, c.Screen);
        EXPECT_DOUBLE_EQ(FrontEndScale(target, menu, c.Screen), c.Menu) << where;
        EXPECT_DOUBLE_EQ(FrontEndScale(target, help, c.Screen), c.Help) << where;
        EXPECT_LE(help.height() * FrontEndScale(target, help, c.Screen), 0.8 * c.Screen.height() + 1e-9) << where;
    }
    // A narrow screen: the width decides for the widest window.
    EXPECT_DOUBLE_EQ(FrontEndScale(3, QSize(438, 148), QSize(800, 2000)), 640.0 / 438);
}

TEST(ScaleChoice, AWindowOfTheGameStartsRoomyAndNeverShrinksBelowTheDesign)
{
    const struct {
        QSize Screen;
        QSize Available;
        TScaleOption Option;
        double First;
        double Least;
    } cases[] = {
        // Within 80 % of the room, never above the full-screen scale.
        {{1920, 1080}, {1920, 1050}, {}, 840.0 / 600, 1},
        {{3840, 2160}, {3840, 2160}, {}, 1728.0 / 600, 1},
        {{1280, 1024}, {1280, 1024}, {}, 1024.0 / 800, 1},
        // On a small screen the design size is the first and the least, or what fits.
        {{1024, 600}, {1024, 600}, {}, 1, 1},
        {{1024, 600}, {1024, 570}, {}, 0.95, 0.95},
        {{640, 480}, {640, 480}, {}, 0.8, 0.8},
        // The player's factor, in both.
        {{1920, 1080}, {1920, 1050}, {false, 2}, 2, 2},
        {{1920, 1080}, {1920, 1050}, {false, 1}, 1, 1},
    };
    for (const auto& c : cases) {
        const std::string where = std::to_string(c.Available.width()) + "x" + std::to_string(c.Available.height());
        EXPECT_DOUBLE_EQ(FirstWindowScale(c.Option, c.Screen, c.Available), c.First) << where;
        EXPECT_DOUBLE_EQ(LeastWindowScale(c.Option, c.Available), c.Least) << where;
    }
}

}  // namespace tavrix::screens

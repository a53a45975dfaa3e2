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

TEST(ScaleChoice, FrontEndGrowsByWholeFactorsWhileItTakesAtMostHalfTheScreen)
{
    const QSize largest(438, 500);
    const struct {
        QSize Screen;
        int Factor;
    } screens[] = {{{640, 480}, 1},   {{1920, 1080}, 1}, {{2560, 1440}, 1}, {{3840, 2160}, 2},
                   {{5120, 2880}, 2}, {{7680, 4320}, 4}, {{4000, 1000}, 1}};
    for (const auto& s : screens)
        EXPECT_EQ(FrontEndScale(s.Screen, largest), s.Factor) << s.Screen.width() << "x" << s.Screen.height();
}

}  // namespace tavrix::screens

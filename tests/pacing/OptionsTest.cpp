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

}  // namespace tavrix::pacing

// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tools/pacing/PaceFigures.h"

using namespace std::chrono;

namespace tavrix::pacing {

namespace {

std::vector<nanoseconds> Ms(std::initializer_list<double> values)
{
    std::vector<nanoseconds> out;
    for (double v : values)
        out.push_back(duration_cast<nanoseconds>(duration<double, std::milli>(v)));
    return out;
}

}  // namespace

TEST(PaceFiguresTest, RateIsIntervalsOverTheirSumPercentilesAreByNearestRankCostsOverTheWallTime)
{
    // 98 on time, one late by 4.375 ms and one stalled: the median ignores both, p99 sees the first.
    std::vector<nanoseconds> intervals(98, nanoseconds(15'625'000));
    intervals.push_back(milliseconds(30));
    intervals.push_back(milliseconds(20));
    const TPaceCosts costs{milliseconds(1), 13, 4, 1000, 7};
    const TPaceFigures f = Summarise(intervals, costs, milliseconds(100));
    EXPECT_NEAR(f.TicksPerSec, 100 / 1.58125, 1e-9);
    EXPECT_DOUBLE_EQ(f.IntervalP50Ms, 15.625);
    EXPECT_DOUBLE_EQ(f.IntervalP99Ms, 20);
    EXPECT_DOUBLE_EQ(f.CpuPercent, 1);
    EXPECT_DOUBLE_EQ(f.WakeupsPerSec, 130);
    EXPECT_DOUBLE_EQ(f.PresentedPxPerTick, 250);
    EXPECT_EQ(f.Threads, 7);
}

TEST(PaceFiguresTest, SmallAndEmptySamples)
{
    const struct {
        const char* Name;
        std::vector<nanoseconds> Intervals;
        double Rate, P50, P99;
    } cases[] = {
        {"unsorted", Ms({30, 10, 20}), 50, 20, 30},
        {"one interval", Ms({16}), 62.5, 16, 16},
        {"none", {}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const TPaceFigures f = Summarise(c.Intervals, {}, nanoseconds(0));
        EXPECT_NEAR(f.TicksPerSec, c.Rate, 1e-9) << c.Name;
        EXPECT_NEAR(f.IntervalP50Ms, c.P50, 1e-9) << c.Name;
        EXPECT_NEAR(f.IntervalP99Ms, c.P99, 1e-9) << c.Name;
        EXPECT_EQ(f.CpuPercent, 0) << c.Name;
        EXPECT_EQ(f.WakeupsPerSec, 0) << c.Name;
        EXPECT_EQ(f.PresentedPxPerTick, 0) << c.Name;
    }
}

TEST(PaceFiguresTest, GoalsHoldOnlyWithinTheirLimitsWhateverTheCost)
{
    const TPaceFigures good{64, 15.63, 16.5, 2};
    const struct {
        const char* Name;
        TPaceFigures Figures;
        bool Met;
    } cases[] = {
        {"on target", good, true},
        {"a little slow", {63.4, 15.6, 16.5, 2}, true},
        {"too slow", {63.3, 15.6, 16.5, 2}, false},
        {"a little fast", {64.6, 15.6, 16.5, 2}, true},
        {"too fast", {64.7, 15.6, 16.5, 2}, false},
        {"p99 late but within", {64, 15.6, 17.6, 2}, true},
        {"p99 too late", {64, 15.6, 17.7, 2}, false},
        {"p99 early but within", {64, 15.6, 13.7, 2}, true},
        {"p99 too early", {64, 15.6, 13.5, 2}, false},
        {"a busy machine", {64, 15.6, 16.5, 40, 900, 153600}, true},
        {"nothing measured", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeetsGoals(c.Figures), c.Met) << c.Name;
}

TEST(PaceFiguresTest, OneLineWithTwoDecimals)
{
    EXPECT_EQ(FormatFigures({63.996, 15.6, 17.125001, 2.3, 64.5, 512.4, 9}),
              "ticks_per_sec=64.00 interval_p50_ms=15.60 interval_p99_ms=17.13 cpu_percent=2.30 wakeups_per_sec=64.50 "
              "presented_px_per_tick=512 threads=9");
}

}  // namespace tavrix::pacing

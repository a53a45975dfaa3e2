// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tools/pacing/TickLog.h"

using namespace std::chrono;

namespace tavrix::pacing {

TEST(TickLogTest, IntervalsAreTakenOnlyWithinARun)
{
    const struct {
        const char* Name;
        std::vector<std::pair<int, bool>> Ticks;  // ms, starts a new run
        std::vector<int> IntervalsMs;
        int64_t Runs;
    } cases[] = {
        {"none", {}, {}, 0},
        {"the first tick opens a run", {{5, false}}, {}, 1},
        {"one run", {{0, false}, {16, false}, {31, false}}, {16, 15}, 1},
        {"a restart leaves its gap out", {{0, false}, {16, false}, {100, true}, {116, false}}, {16, 16}, 2},
        {"restarts back to back", {{0, true}, {50, true}, {66, false}}, {16}, 2},
    };
    for (const auto& c : cases) {
        TTickLog log;
        for (const auto& [ms, newRun] : c.Ticks)
            log.Tick(TTickLog::TClock::time_point(milliseconds(ms)), newRun);
        std::vector<int> intervals;
        for (const auto d : log.Intervals())
            intervals.push_back(static_cast<int>(duration_cast<milliseconds>(d).count()));
        EXPECT_EQ(intervals, c.IntervalsMs) << c.Name;
        EXPECT_EQ(log.Runs(), c.Runs) << c.Name;
        EXPECT_EQ(log.Ticks(), static_cast<int64_t>(c.Ticks.size())) << c.Name;
    }
}

TEST(TickLogTest, ClearStartsAfresh)
{
    TTickLog log;
    log.Tick(TTickLog::TClock::time_point(milliseconds(0)), false);
    log.Tick(TTickLog::TClock::time_point(milliseconds(16)), false);
    log.Clear();
    log.Tick(TTickLog::TClock::time_point(milliseconds(500)), false);
    EXPECT_TRUE(log.Intervals().empty());
    EXPECT_EQ(log.Ticks(), 1);
    EXPECT_EQ(log.Runs(), 1);
}

}  // namespace tavrix::pacing

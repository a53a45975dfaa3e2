// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "screens/TickSchedule.h"

using namespace std::chrono_literals;

namespace tavrix::screens {
using TNs = std::chrono::nanoseconds;

// Fires a timer the way the game does: armed for the whole milliseconds asked, ticking when due.
std::vector<TNs> TickTimes(TTickSchedule& schedule, TNs start, int ticks, TNs tickCost = 0ns)
{
    std::vector<TNs> times;
    TNs now = start;
    schedule.Restart(now);
    while (static_cast<int>(times.size()) < ticks) {
        now += schedule.WaitFrom(now);
        if (!schedule.IsDue(now))
            continue;
        times.push_back(now);
        now += tickCost;
        schedule.TickDone(now);
    }
    return times;
}

TEST(TickSchedule, SixtyFourTicksASecondWithoutDrift)
{
    TTickSchedule schedule;
    const auto times = TickTimes(schedule, 5ms, 6401, 300us);
    const TNs span = times.back() - times.front();
    EXPECT_GT(span, 100s - 1ms);
    EXPECT_LT(span, 100s + 1ms);
    for (size_t i = 1; i < times.size(); ++i) {
        const TNs gap = times[i] - times[i - 1];
        ASSERT_GE(gap, 14ms);
        ASSERT_LE(gap, 17ms);
    }
}

TEST(TickSchedule, TicksAreNeverEarly)
{
    TTickSchedule schedule;
    schedule.Restart(0ns);
    EXPECT_FALSE(schedule.IsDue(15ms));
    EXPECT_TRUE(schedule.IsDue(TTickSchedule::Period));
    EXPECT_EQ(schedule.WaitFrom(0ns), 16ms);
    EXPECT_EQ(schedule.WaitFrom(15ms), 1ms);
}

TEST(TickSchedule, AfterAStallItStartsAfreshInsteadOfCatchingUp)
{
    TTickSchedule schedule;
    schedule.Restart(0ns);
    // A blocking sound of a second and a half inside the first tick.
    schedule.TickDone(TTickSchedule::Period + 1500ms);
    EXPECT_EQ(schedule.NextDue(), TTickSchedule::Period + 1500ms + TTickSchedule::Period);
    EXPECT_EQ(schedule.WaitFrom(TTickSchedule::Period + 1500ms), 16ms);
}

TEST(TickSchedule, ASlightlyLateTickKeepsTheSchedule)
{
    TTickSchedule schedule;
    schedule.Restart(0ns);
    schedule.TickDone(TTickSchedule::Period + 3ms);
    EXPECT_EQ(schedule.NextDue(), 2 * TTickSchedule::Period);
}

}  // namespace tavrix::screens

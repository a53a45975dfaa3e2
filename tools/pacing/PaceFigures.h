// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pace of play and what it costs, the goals the pace must meet, and the line that reports them.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::pacing {

// What the process spent over a measurement.
struct TPaceCosts {
    std::chrono::nanoseconds Cpu{0};  // user and system time of every thread
    int64_t Wakeups = 0;              // times the main thread went to sleep and woke again
    int64_t Presents = 0;             // pictures presented by the play field
    int64_t PresentedPixels = 0;      // pixels handed to the screen for them
    int Threads = 0;                  // threads of the process at the end
};

struct TPaceFigures {
    double TicksPerSec = 0;
    double IntervalP50Ms = 0;
    double IntervalP99Ms = 0;
    double CpuPercent = 0;
    double WakeupsPerSec = 0;
    double PresentedPxPerTick = 0;
    int Threads = 0;
};

// The rate is the count of intervals over their sum, so that pauses between runs do not count;
// the percentiles are by nearest rank; cpu and wake-ups are over `wall`, cpu in percent of one core;
// the pixels are per present.
TPaceFigures Summarise(std::vector<std::chrono::nanoseconds> intervals, const TPaceCosts& costs,
                       std::chrono::nanoseconds wall);

// The pace alone: 64 ticks per second within 1 percent and the 99th percentile within 2 ms of
// 15.625 ms. What it costs is reported, never judged: on a shared machine it says more about the
// machine than about the game.
bool MeetsGoals(const TPaceFigures& figures);

// "ticks_per_sec=N interval_p50_ms=N interval_p99_ms=N cpu_percent=N wakeups_per_sec=N
// presented_px_per_tick=N threads=N", two decimals each but the last two.
std::string FormatFigures(const TPaceFigures& figures);

}  // namespace tavrix::pacing

// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/pacing/PaceFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace tavrix::pacing {

namespace {

constexpr double TargetRate = 64.0;
constexpr double RateTolerance = 0.01;
constexpr double TargetIntervalMs = 15.625;
constexpr double P99ToleranceMs = 2.0;

double Ms(std::chrono::nanoseconds d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Nearest rank: the smallest value with at least `fraction` of all values at or below it.
double PercentileMs(const std::vector<std::chrono::nanoseconds>& sorted, double fraction)
{
    if (sorted.empty())
        return 0;
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return Ms(sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1]);
}

}  // namespace

TPaceFigures Summarise(std::vector<std::chrono::nanoseconds> intervals, const TPaceCosts& costs,
                       std::chrono::nanoseconds wall)
{
    TPaceFigures figures;
    std::ranges::sort(intervals);
    const auto total = std::accumulate(intervals.begin(), intervals.end(), std::chrono::nanoseconds(0));
    if (total.count() > 0)
        figures.TicksPerSec = static_cast<double>(intervals.size()) / std::chrono::duration<double>(total).count();
    figures.IntervalP50Ms = PercentileMs(intervals, 0.50);
    figures.IntervalP99Ms = PercentileMs(intervals, 0.99);
    if (wall.count() > 0) {
        figures.CpuPercent = 100.0 * static_cast<double>(costs.Cpu.count()) / static_cast<double>(wall.count());
        figures.WakeupsPerSec = static_cast<double>(costs.Wakeups) / std::chrono::duration<double>(wall).count();
    }
    if (costs.Presents > 0)
        figures.PresentedPxPerTick = static_cast<double>(costs.PresentedPixels) / static_cast<double>(costs.Presents);
    figures.Threads = costs.Threads;
    return figures;
}

bool MeetsGoals(const TPaceFigures& figures)
{
    return std::abs(figures.TicksPerSec - TargetRate) <= TargetRate * RateTolerance &&
           std::abs(figures.IntervalP99Ms - TargetIntervalMs) <= P99ToleranceMs;
}

std::string FormatFigures(const TPaceFigures& figures)
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "ticks_per_sec=%.2f interval_p50_ms=%.2f interval_p99_ms=%.2f cpu_percent=%.2f wakeups_per_sec=%.2f "
                  "presented_px_per_tick=%.0f threads=%d",
                  figures.TicksPerSec, figures.IntervalP50Ms, figures.IntervalP99Ms, figures.CpuPercent,
                  figures.WakeupsPerSec, figures.PresentedPxPerTick, figures.Threads);
    return line;
}

}  // namespace tavrix::pacing

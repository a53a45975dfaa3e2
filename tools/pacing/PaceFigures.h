#pragma once
// The pace of play in four figures, the goals they must meet, and the line that reports them.

#include <chrono>
#include <string>
#include <vector>

namespace tavrix::pacing {

struct TPaceFigures {
    double TicksPerSec = 0;
    double IntervalP50Ms = 0;
    double IntervalP99Ms = 0;
    double CpuPercent = 0;
};

// The rate is the count of intervals over their sum, so that pauses between runs do not count;
// the percentiles are by nearest rank; cpu is `cpu` over `wall`, in percent of one core.
TPaceFigures Summarise(std::vector<std::chrono::nanoseconds> intervals, std::chrono::nanoseconds cpu,
                       std::chrono::nanoseconds wall);

// 64 ticks per second within 1 percent, the 99th percentile within 2 ms of 15.625 ms, cpu under 5 percent.
bool MeetsGoals(const TPaceFigures& figures);

// "ticks_per_sec=N interval_p50_ms=N interval_p99_ms=N cpu_percent=N", two decimals each.
std::string FormatFigures(const TPaceFigures& figures);

}  // namespace tavrix::pacing

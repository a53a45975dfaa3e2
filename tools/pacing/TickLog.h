// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The moments the game presented its ticks, cut into runs of the tick timer: only two ticks of
// one run make an interval, since a stop and a restart of the timer is a pause on purpose.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavrix::pacing {

class TTickLog {
public:
    using TClock = std::chrono::steady_clock;

    // A tick presented at `at`; `newRun` when the timer was restarted since the last one.
    void Tick(TClock::time_point at, bool newRun);
    void Clear();

    const std::vector<TClock::duration>& Intervals() const { return IntervalList; }
    int64_t Ticks() const { return TickCount; }
    int64_t Runs() const { return RunCount; }

private:
    std::optional<TClock::time_point> Last;
    std::vector<TClock::duration> IntervalList;
    int64_t TickCount = 0;
    int64_t RunCount = 0;
};

}  // namespace tavrix::pacing

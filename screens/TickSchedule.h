// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When the game's ticks are due: a fixed 64 per second on a monotonic clock, tick n at
// start + n x 15.625 ms, so the pace never drifts. Late by a whole tick or more (a blocking sound,
// a pause, a stall) the schedule starts afresh from the present instead of catching up in a burst.

#include <chrono>
#include <cstdint>

namespace tavrix::screens {

class TTickSchedule {
public:
    using TDuration = std::chrono::nanoseconds;
    static constexpr TDuration Period{15'625'000};

    // The first tick is due one period after `now`.
    void Restart(TDuration now);
    // True when the tick is due at `now`; a timer that fires early waits on.
    bool IsDue(TDuration now) const;
    // A tick has run and finished at `now`: moves on to the next one.
    void TickDone(TDuration now);
    // How long from `now` until the next tick, rounded up to whole milliseconds for the timer.
    std::chrono::milliseconds WaitFrom(TDuration now) const;

    TDuration NextDue() const { return Origin + Count * Period; }

private:
    TDuration Origin{0};
    int64_t Count = 1;
};

}  // namespace tavrix::screens

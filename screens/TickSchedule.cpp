// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/TickSchedule.h"

namespace tavrix::screens {

void TTickSchedule::Restart(TDuration now)
{
    Origin = now;
    Count = 1;
}

bool TTickSchedule::IsDue(TDuration now) const
{
    return now >= NextDue();
}

void TTickSchedule::TickDone(TDuration now)
{
    ++Count;
    // With Count now 2, tick 2 is due 31.25 ms after Origin; a tick finishing at 40 ms restarts
    // from there, next due at 55.625 ms.
    if (NextDue() <= now)
        Restart(now);
}

std::chrono::milliseconds TTickSchedule::WaitFrom(TDuration now) const
{
    const TDuration left = NextDue() - now;
    if (left <= TDuration::zero())
        return std::chrono::milliseconds(0);
    // Rounded down, the timer could fire before IsDue holds and need arming again.
    return std::chrono::ceil<std::chrono::milliseconds>(left);
}

}  // namespace tavrix::screens

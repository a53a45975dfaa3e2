// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/pacing/TickLog.h"

namespace tavrix::pacing {

void TTickLog::Tick(TClock::time_point at, bool newRun)
{
    ++TickCount;
    if (newRun || !Last)
        ++RunCount;
    else
        IntervalList.push_back(at - *Last);
    Last = at;
}

void TTickLog::Clear()
{
    *this = TTickLog();
}

}  // namespace tavrix::pacing

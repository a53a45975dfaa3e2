// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/TickTimer.h"

#include <utility>

namespace tavrix::screens {

TTickTimer::TTickTimer(std::function<void()> onTick) : OnTick(std::move(onTick))
{
    Clock.start();
    Timer.setSingleShot(true);
    Timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Timer, &QTimer::timeout, [this] { OnTimeout(); });
}

TTickSchedule::TDuration TTickTimer::Now() const
{
    return TTickSchedule::TDuration(Clock.nsecsElapsed());
}

void TTickTimer::Start()
{
    if (Active)
        return;
    Active = true;
    ++Starts;
    Schedule.Restart(Now());
    Arm();
}

void TTickTimer::Stop()
{
    Active = false;
    Timer.stop();
}

void TTickTimer::Arm()
{
    Timer.start(Schedule.WaitFrom(Now()));
}

void TTickTimer::OnTimeout()
{
    if (!Active)
        return;
    if (!Schedule.IsDue(Now())) {
        Arm();
        return;
    }
    // A Stop and Start inside the tick leave Active true, so only a changed count shows that a
    // fresh schedule is already armed.
    const uint64_t starts = Starts;
    OnTick();
    // A tick that stopped or restarted the timer has set it up already.
    if (Active && Starts == starts) {
        Schedule.TickDone(Now());
        Arm();
    }
}

}  // namespace tavrix::screens

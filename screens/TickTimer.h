// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game tick's timer: fires on the fixed schedule, at most one tick per timer event. The tick
// may stop and start the timer itself (a cleared level does).

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>

#include "screens/TickSchedule.h"

namespace tavrix::screens {

class TTickTimer {
public:
    explicit TTickTimer(std::function<void()> onTick);

    void Start();
    void Stop();
    bool IsActive() const { return Active; }

private:
    void OnTimeout();
    void Arm();
    TTickSchedule::TDuration Now() const;

    std::function<void()> OnTick;
    QTimer Timer;
    QElapsedTimer Clock;  // monotonic
    TTickSchedule Schedule;
    bool Active = false;
    uint64_t Starts = 0;
};

}  // namespace tavrix::screens

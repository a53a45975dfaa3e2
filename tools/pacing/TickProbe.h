// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Watches the game window's play field: every tick presents a new picture, which goes to the
// screen at once, so a present while the tick timer runs is the moment of a tick.

#include <cstdint>

#include "tools/pacing/TickLog.h"

namespace tavrix::screens {
class TForm3;
class TGameBox;
}  // namespace tavrix::screens

namespace tavrix::pacing {

class TTickProbe {
public:
    // Watches `game`'s play field for as long as the probe lives.
    explicit TTickProbe(screens::TForm3& game);
    ~TTickProbe();
    TTickProbe(const TTickProbe&) = delete;
    TTickProbe& operator=(const TTickProbe&) = delete;

    // Forgets what was seen: the next tick begins a run.
    void Clear();
    const TTickLog& Log() const { return Ticks; }

private:
    void OnPresent();
    // A cleared level or a lost life has stopped and restarted the tick timer since the last tick.
    bool TimerRestarted() const;

    screens::TForm3& Game;
    screens::TGameBox* Box;  // the play field
    TTickLog Ticks;
    int32_t LevelsPassed = 0;
    int32_t Lives = 0;
};

}  // namespace tavrix::pacing

// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/pacing/TickProbe.h"

#include "screens/GameBox.h"
#include "screens/UGame.h"

namespace tavrix::pacing {

TTickProbe::TTickProbe(screens::TForm3& game)
    : Game(game), Box(dynamic_cast<screens::TGameBox*>(game.findChild<QWidget*>(QStringLiteral("GameBox"))))
{
    Box->WatchPresents([this] { OnPresent(); });
}

TTickProbe::~TTickProbe()
{
    Box->WatchPresents({});
}

void TTickProbe::Clear()
{
    Ticks.Clear();
}

void TTickProbe::OnPresent()
{
    const auto now = TTickLog::TClock::now();
    // A picture presented while the game stands (a pause) is no tick.
    if (!Game.TickRunning())
        return;
    Ticks.Tick(now, TimerRestarted());
    LevelsPassed = Game.Game().State().LevelsPassed;
    Lives = Game.Game().State().Lives;
}

bool TTickProbe::TimerRestarted() const
{
    const core::TGameState& s = Game.Game().State();
    return s.LevelsPassed != LevelsPassed || s.Lives < Lives;
}

}  // namespace tavrix::pacing

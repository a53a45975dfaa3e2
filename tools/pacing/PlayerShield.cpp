// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/pacing/PlayerShield.h"

#include <QCoreApplication>
#include <QEvent>

#include "core/Rules.h"
#include "screens/UGame.h"

namespace tavrix::pacing {

TPlayerShield::TPlayerShield(screens::TForm3& game) : Game(game)
{
    // The tick timer is private to the window: watching every timer event reaches it too.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TPlayerShield::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Timer && Game.Game().InProgress())
        Game.Game().Arrange([](core::TGameState& s) { s.InvulnTicks = core::InvulnDuration; });
    return false;
}

}  // namespace tavrix::pacing

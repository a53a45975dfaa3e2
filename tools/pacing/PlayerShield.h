// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps the game going for as long as a measurement takes: before every timer event, and so
// between any two ticks, the player is made invulnerable again, so no guard ends a life.

#include <QObject>

namespace tavrix::screens {
class TForm3;
}  // namespace tavrix::screens

namespace tavrix::pacing {

class TPlayerShield : public QObject {
public:
    // Shields `game`'s player for as long as the shield lives.
    explicit TPlayerShield(screens::TForm3& game);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    screens::TForm3& Game;
};

}  // namespace tavrix::pacing

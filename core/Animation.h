// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sprites' animation and the player's look: the tick's last step before its picture.

#include "core/GameState.h"
#include "core/Mover.h"

namespace tavrix::core {

// One tick of a mover's animation.
void AdvanceAnimation(TMover& m);
// The player's look for this tick: invulnerable, normal, or blinking between them at the end of
// the invulnerability; the blinking moves on by a tick.
TPlayerLook AdvancePlayerLook(TGameState& state);
// What this tick's picture shows: the player's look and the frame of the player and of every
// active guard, in that order; then each of their animations moves on by a tick.
void AnimateSprites(TGameState& state);

}  // namespace tavrix::core

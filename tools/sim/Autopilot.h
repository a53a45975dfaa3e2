// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Steers the player toward the nearest coin, keeping clear of the guards where it can, as a
// simple-minded player at the arrow keys would.

#include "core/GameState.h"
#include "core/Random.h"

namespace tavrix::sim {

// The way to take from the player's target cell: the first step of a shortest path to the nearest
// coin (not the one on that cell) that keeps clear of the guards, or failing that of any shortest
// path; random among equally short ways. Keeps WantDir when no coin can be reached.
core::TDirection SteerToNearestCoin(const core::TGameState& state, core::TRandom& random);

}  // namespace tavrix::sim

// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Placing a mover and moving it through a maze.

#include "core/Levels.h"
#include "core/Mover.h"
#include "core/Random.h"

namespace tavrix::core {

void PlaceMover(TMover& m);
bool StandsOnTarget(const TMover& m);
void PickRandomDir(TMover& m, TRandom& random);
void PickRandomWantDir(TMover& m, TRandom& random);
// Arrival at the target cell: take the requested turn if open, else go on, else turn at random.
void StepMover(TMover& m, const TPlayGrid& grid, TRandom& random);
void GlideMover(TMover& m);

}  // namespace tavrix::core
